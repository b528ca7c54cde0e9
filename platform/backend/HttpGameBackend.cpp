#include "platform/backend/HttpGameBackend.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <iostream>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/app/MainThreadQueue.h"

namespace platform {

namespace {

constexpr std::size_t kMaxAnswerBytes = 1 << 20;

struct Answer {
    bool delivered = false;  // the exchange completed with a 2xx status
    std::string body;
    std::string failure;  // why not, when not delivered
};

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Percent-encodes everything but the unreserved characters, for a path segment or a query value.
std::string escapeComponent(const std::string& text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string escaped;
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += kDigits[c >> 4];
            escaped += kDigits[c & 0x0f];
        }
    }
    return escaped;
}

// A header value must not be able to start another header.
bool isHeaderSafe(const std::string& value) {
    for (unsigned char c : value) {
        if (c < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

bool isLoopbackIpv4(const std::string& host) {
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

std::string withoutTrailingSlashes(std::string url) {
    while (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    return url;
}

std::optional<int> scoreValue(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? std::optional<int>(static_cast<int>(number))
                   : std::nullopt;
    }
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
                   ? std::optional<int>(static_cast<int>(number))
                   : std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::vector<ScoreEntry>> parseScores(const std::string& body) {
    auto document = nlohmann::json::parse(body, nullptr, false);
    if (!document.is_array()) {
        return std::nullopt;
    }
    std::vector<ScoreEntry> entries;
    for (const auto& item : document) {
        if (!item.is_object() || !item.contains("player") || !item["player"].is_string() ||
            !item.contains("value")) {
            return std::nullopt;
        }
        auto value = scoreValue(item["value"]);
        if (!value) {
            return std::nullopt;
        }
        entries.push_back({item["player"].get<std::string>(), *value});
    }
    return entries;
}

nlohmann::json propertiesJson(const GameBackend::Properties& properties) {
    auto object = nlohmann::json::object();
    for (const auto& [name, value] : properties) {
        std::visit([&, &name = name](const auto& held) { object[name] = held; }, value);
    }
    return object;
}

}  // namespace

struct HttpGameBackend::Request {
    bool post = true;
    std::string path;
    std::string body;
    std::string gameId;
    std::string gameKey;
    // Runs on the worker when the exchange is over, unless the backend is being destroyed.
    std::function<void(const Answer&)> onAnswer;
};

struct HttpGameBackend::Worker {
    explicit Worker(Options options) : options_(std::move(options)) {
        options_.baseUrl = withoutTrailingSlashes(options_.baseUrl);
        thread_ = std::thread([this] { run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void enqueue(Request request) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(request));
        }
        wake_.notify_one();
    }

    void log(const std::string& line) const {
        if (options_.log) {
            options_.log(line);
        } else {
            std::cerr << line << '\n';
        }
    }

  private:
    void run() {
        CURL* curl = curl_easy_init();
        while (auto request = next()) {
            Answer answer = curl != nullptr ? exchange(curl, *request) : Answer{false, {}, "no HTTP client"};
            if (stopping_) {
                break;
            }
            if (!answer.delivered) {
                log("backend: " + std::string(request->post ? "POST " : "GET ") + request->path +
                    " failed: " + answer.failure);
            }
            if (request->onAnswer) {
                request->onAnswer(answer);
            }
        }
        if (curl != nullptr) {
            curl_easy_cleanup(curl);
        }
    }

    std::optional<Request> next() {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            return std::nullopt;
        }
        Request request = std::move(queue_.front());
        queue_.pop_front();
        return request;
    }

    static std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
        auto* body = static_cast<std::string*>(target);
        std::size_t bytes = size * count;
        if (body->size() + bytes > kMaxAnswerBytes) {
            return 0;  // makes the transfer fail
        }
        body->append(data, bytes);
        return bytes;
    }

    static int progress(void* worker, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Worker*>(worker)->stopping_ ? 1 : 0;
    }

    curl_slist* headersFor(const Request& request) const {
        curl_slist* headers = curl_slist_append(nullptr, "Accept: application/json");
        if (request.post) {
            headers = curl_slist_append(headers, "Content-Type: application/json");
        }
        if (isHeaderSafe(request.gameId)) {
            headers = curl_slist_append(headers, ("X-Game-Id: " + request.gameId).c_str());
        }
        if (isHeaderSafe(request.gameKey)) {
            headers = curl_slist_append(headers, ("X-Game-Key: " + request.gameKey).c_str());
        }
        return headers;
    }

    Answer exchange(CURL* curl, const Request& request) {
        curl_easy_reset(curl);
        std::string url = options_.baseUrl + request.path;
        Answer answer;
        char error[CURL_ERROR_SIZE] = {};
        curl_slist* headers = headersFor(request);
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.timeout.count()));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Worker::collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Worker::progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        if (request.post) {
            // A fresh connection: libcurl silently resends a request whose reused connection died, and a
            // post must never arrive twice.
            curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        }

        CURLcode result = curl_easy_perform(curl);
        curl_slist_free_all(headers);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK) {
            answer.failure = error[0] != '\0' ? error : curl_easy_strerror(result);
        } else if (status < 200 || status > 299) {
            answer.failure = "HTTP " + std::to_string(status);
        } else {
            answer.delivered = true;
        }
        return answer;
    }

    Options options_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> queue_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

HttpGameBackend::HttpGameBackend(MainThreadQueue& mainThread, Options options) : mainThread_(mainThread) {
    initialiseCurlOnce();
    worker_ = std::make_unique<Worker>(std::move(options));
}

HttpGameBackend::~HttpGameBackend() = default;

void HttpGameBackend::start(const std::string& gameId, const std::string& gameKey,
                            const std::string& version) {
    gameId_ = gameId;
    gameKey_ = gameKey;
    version_ = version;
    if (!isHeaderSafe(gameId_) || !isHeaderSafe(gameKey_)) {
        worker_->log("backend: the game identifier or key holds control characters and is not sent");
    }
    post("/v1/start", nlohmann::json{{"game", gameId_}, {"version", version_}}.dump());
}

void HttpGameBackend::logInfo(const std::string& text) {
    post("/v1/log", nlohmann::json{{"text", text}}.dump());
}

void HttpGameBackend::savePlayer() {
    post("/v1/save", nlohmann::json{{"game", gameId_}, {"version", version_}}.dump());
}

void HttpGameBackend::logEvent(const std::string& name, const Properties& properties) {
    post("/v1/event", nlohmann::json{{"name", name}, {"properties", propertiesJson(properties)}}.dump());
}

void HttpGameBackend::submitScore(const std::string& leaderboard, int value, const std::string& playerName) {
    post("/v1/scores/" + escapeComponent(leaderboard),
         nlohmann::json{{"player", playerName}, {"value", value}}.dump());
}

void HttpGameBackend::fetchScores(const std::string& leaderboard, const std::string& timeScope,
                                  ScoresCallback onSuccess, FailureCallback onFailure) {
    Request request{
        false,    "/v1/scores/" + escapeComponent(leaderboard) + "?scope=" + escapeComponent(timeScope),
        {},       gameId_,
        gameKey_, {}};
    MainThreadQueue& mainThread = mainThread_;
    request.onAnswer = [&mainThread, onSuccess = std::move(onSuccess),
                        onFailure = std::move(onFailure)](const Answer& answer) {
        auto entries = answer.delivered ? parseScores(answer.body) : std::nullopt;
        if (entries) {
            mainThread.post([onSuccess, entries = std::move(*entries)] {
                if (onSuccess) {
                    onSuccess(entries);
                }
            });
            return;
        }
        std::string message = answer.delivered ? "malformed scores answer" : answer.failure;
        mainThread.post([onFailure, message] {
            if (onFailure) {
                onFailure(message);
            }
        });
    };
    worker_->enqueue(std::move(request));
}

void HttpGameBackend::post(const std::string& path, std::string body) {
    worker_->enqueue(Request{true, path, std::move(body), gameId_, gameKey_, {}});
}

bool HttpGameBackend::isSecureAddress(const std::string& url) {
    CURLU* parsed = curl_url();
    bool secure = false;
    if (parsed != nullptr && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            std::string schemeText = scheme;
            std::string hostText = host;
            bool loopback = hostText == "localhost" || hostText == "[::1]" || isLoopbackIpv4(hostText);
            secure = schemeText == "https" || (schemeText == "http" && loopback);
        }
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(parsed);
    return secure;
}

}  // namespace platform
