/*
 * Turns every backend call into a BackendRequest, with a JSON body for posts or an escaped query
 * for score reads, and hands it to one HttpWorker that sends it on its own thread. start() has to
 * come first, since the game identifier and version are copied into bodies when a call is made,
 * not when it is sent. A post's outcome reaches only the log. A score read carries an onDone that
 * parses the answer on the worker thread and posts the caller's callback to the main-thread queue.
 */
#include "platform/backend/HttpGameBackend.h"

#include <arpa/inet.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "platform/app/MainThreadQueue.h"
#include "platform/backend/BackendRequest.h"
#include "platform/backend/CurlLibrary.h"
#include "platform/backend/HttpWorker.h"
#include "platform/backend/ParseReply.h"
#include "platform/backend/Uuid.h"

namespace platform {

namespace {

// Used twice, as the limit in the query and as the row count given to ParseReply::scores.
constexpr std::size_t kRankingRows = 10;
constexpr const char* kAllTime = "allTime";
constexpr const char* kDeviceType = "other";

// Percent-encodes everything but the unreserved characters, for a path segment or a query value.
std::string escapeComponent(const std::string& text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string escaped;
    // The bytes must be unsigned: a negative char would give a negative index into kDigits. A
    // space (0x20) becomes "%20", and a two-byte UTF-8 letter C3 A9 becomes "%C3%A9".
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

// Takes the whole 127.x.x.x block. inet_pton fills the address in network order, so ntohl has to
// come before the shift: 0x7F000001 >> 24 is 127. A host name is no dotted address and gives
// false.
bool isLoopbackIpv4(const std::string& host) {
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

// Parse's analytics dimensions are texts.
nlohmann::json dimensionsOf(const GameBackend::Properties& properties) {
    auto dimensions = nlohmann::json::object();
    for (const auto& [name, value] : properties) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            dimensions[name] = *text;
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            dimensions[name] = *flag ? "true" : "false";
        } else {
            dimensions[name] = std::to_string(std::get<int>(value));
        }
    }
    return dimensions;
}

// Sorts by falling value, and equal values by creation time, so the earlier score ranks higher.
// The filter is JSON inside a query value and is escaped whole: {"board":"top"} goes out as
// %7B%22board%22%3A%22top%22%7D.
std::string rankingQuery(const std::string& leaderboard) {
    return "/classes/Score?where=" + escapeComponent(nlohmann::json{{"board", leaderboard}}.dump()) +
           "&order=" + escapeComponent("-value,createdAt") + "&limit=" + std::to_string(kRankingRows) +
           "&keys=" + escapeComponent("player,value");
}

// dump() throws on text that is not valid UTF-8, so the strings passed to the backend's calls must
// be UTF-8.
BackendRequest post(BackendRequest::Kind kind, std::string path, const nlohmann::json& body) {
    BackendRequest request;
    request.kind = kind;
    request.path = std::move(path);
    request.body = body.dump();
    return request;
}

// deviceId and readDeadline are not passed on: they are used up here, in the bodies and in each
// read's deadline.
HttpWorker::Options workerOptions(const HttpGameBackend::Options& options) {
    HttpWorker::Options worker;
    worker.baseUrl = options.baseUrl;
    worker.timeout = options.timeout;
    worker.connectTimeout = options.connectTimeout;
    worker.exitGrace = options.exitGrace;
    worker.queueCapacity = options.queueCapacity;
    worker.firstRetryPause = options.firstRetryPause;
    worker.longestRetryPause = options.longestRetryPause;
    worker.log = options.log;
    return worker;
}

}  // namespace

// The worker's settings come from options_, as the parameter has been moved from by then; this
// relies on options_ being declared before worker_. Being declared last, worker_ is also destroyed
// first, and its thread ends while the other members still exist.
HttpGameBackend::HttpGameBackend(MainThreadQueue& mainThread, std::shared_ptr<const CurlLibrary> curl,
                                 Options options)
    : mainThread_(mainThread),
      options_(std::move(options)),
      postIds_(std::random_device{}()),
      worker_(std::make_unique<HttpWorker>(std::move(curl), workerOptions(options_))) {}

// Defined here because HttpWorker is only forward-declared in the header and unique_ptr needs the
// full type to delete it.
HttpGameBackend::~HttpGameBackend() = default;

void HttpGameBackend::start(const std::string& gameId, const std::string& gameKey,
                            const std::string& version) {
    gameId_ = gameId;
    version_ = version;
    // A refused value is still stored; the worker leaves its header out of each exchange.
    if (!worker_->setCredentials(gameId, gameKey)) {
        worker_->log("backend: the game identifier or key holds control characters and is not sent");
    }
}

void HttpGameBackend::logInfo(const std::string& text) {
    worker_->enqueue(post(BackendRequest::Kind::LogLine, "/classes/LogLine",
                          {{"text", text}, {"device", options_.deviceId}, {"version", version_}}));
}

void HttpGameBackend::savePlayer() {
    // With an empty identifier, every unnamed device would get the same installationId and
    // overwrite one shared record.
    if (options_.deviceId.empty()) {
        if (!warnedNoDevice_) {
            worker_->log("backend: no device identifier, so no player record to save");
            warnedNoDevice_ = true;
        }
        return;
    }
    worker_->enqueue(post(BackendRequest::Kind::PlayerSave, "/installations",
                          {{"installationId", installationIdFor(gameId_, options_.deviceId)},
                           {"deviceType", kDeviceType},
                           {"appIdentifier", gameId_},
                           {"appVersion", version_}}));
}

void HttpGameBackend::logEvent(const std::string& name, const Properties& properties) {
    // Escaping keeps the name a single path segment: "a/b" gives "/events/a%2Fb".
    worker_->enqueue(post(BackendRequest::Kind::Event, "/events/" + escapeComponent(name),
                          {{"dimensions", dimensionsOf(properties)}}));
}

void HttpGameBackend::submitScore(const std::string& leaderboard, int value, const std::string& playerName) {
    // The post id is drawn once, here, and becomes part of the body, so the worker's repeats all
    // carry the same one. The generator has no lock, so calls must not overlap on several threads.
    worker_->enqueue(post(BackendRequest::Kind::Score, "/classes/Score",
                          {{"board", leaderboard},
                           {"player", playerName},
                           {"value", value},
                           {"postId", Uuid::random(postIds_)}}));
}

void HttpGameBackend::fetchScores(const std::string& leaderboard, const std::string& timeScope,
                                  ScoresCallback onSuccess, FailureCallback onFailure) {
    if (timeScope != kAllTime) {
        // Even this immediate refusal goes through the queue, so the callback never runs inside
        // fetchScores().
        postFailure(std::move(onFailure), "unknown time scope \"" + timeScope + "\"");
        return;
    }
    BackendRequest request;
    request.kind = BackendRequest::Kind::Read;
    request.path = rankingQuery(leaderboard);
    // The time spent waiting in the queue counts too, since the deadline is fixed at the call.
    request.deadline = BackendRequest::Clock::now() + options_.readDeadline;
    // The callback captures the queue itself and not this object. The queue must outlive the
    // worker.
    MainThreadQueue& mainThread = mainThread_;
    request.onDone = [&mainThread, onSuccess = std::move(onSuccess),
                      onFailure = std::move(onFailure)](const BackendOutcome& outcome) {
        // A failed request and an unreadable body both end as nullopt and share the failure branch
        // below.
        auto entries = outcome.delivered ? ParseReply::scores(outcome.body, kRankingRows) : std::nullopt;
        if (entries) {
            // onSuccess is copied, as captures are const in a lambda that is not mutable; the
            // entries, a local, can be moved.
            mainThread.post([onSuccess, entries = std::move(*entries)] {
                if (onSuccess) {
                    onSuccess(entries);
                }
            });
            return;
        }
        std::string message = outcome.delivered ? "malformed scores answer" : outcome.failure;
        mainThread.post([onFailure, message] {
            if (onFailure) {
                onFailure(message);
            }
        });
    };
    worker_->enqueue(std::move(request));
}

void HttpGameBackend::postFailure(FailureCallback onFailure, std::string message) {
    mainThread_.post([onFailure = std::move(onFailure), message = std::move(message)] {
        if (onFailure) {
            onFailure(message);
        }
    });
}

bool HttpGameBackend::isSecureAddress(const CurlLibrary& curl, const std::string& url) {
    CURLU* parsed = curl.url();
    bool secure = false;
    // Flags of 0 let libcurl guess nothing, so an address without a scheme fails here and secure
    // stays false.
    if (parsed != nullptr && curl.urlSet(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl.urlGet(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl.urlGet(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            std::string schemeText = scheme;
            std::string hostText = host;
            // libcurl returns an IPv6 host with its brackets, hence "[::1]". https passes with any
            // host, http just with one of these.
            bool loopback = hostText == "localhost" || hostText == "[::1]" || isLoopbackIpv4(hostText);
            secure = schemeText == "https" || (schemeText == "http" && loopback);
        }
        // libcurl allocated both texts, so they go back through its own free function; the strings
        // above hold copies.
        curl.freeMemory(scheme);
        curl.freeMemory(host);
    }
    curl.urlCleanup(parsed);
    return secure;
}

std::string HttpGameBackend::installationIdFor(const std::string& gameId, const std::string& deviceId) {
    // The line break keeps the two parts apart: without it, "ab" with "c" and "a" with "bc" would
    // both be "abc" and share an identifier.
    return Uuid::fromName(gameId + "\n" + deviceId);
}

}  // namespace platform
