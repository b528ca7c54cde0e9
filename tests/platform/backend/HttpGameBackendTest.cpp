#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/HttpGameBackend.h"
#include "platform/app/MainThreadQueue.h"

namespace {

using namespace std::chrono_literals;
using platform::HttpGameBackend;
using platform::ScoreEntry;

constexpr const char* kKey = "Zq8Wm3Lt7Rv2Xn5B";

struct Received {
    std::string method;
    std::string target;
    std::string body;
    std::string gameId;
    std::string gameKey;
};

// A service on 127.0.0.1 that records what it gets. "/v1/scores/slow" answers only when released
// (or after ten seconds), "/v1/scores/broken" and "/v1/log" answer 500.
class LoopbackService {
  public:
    LoopbackService() {
        auto record = [this](const httplib::Request& request) {
            std::lock_guard lock(mutex_);
            received_.push_back({request.method, request.target, request.body,
                                 request.get_header_value("X-Game-Id"),
                                 request.get_header_value("X-Game-Key")});
            changed_.notify_all();
        };
        server_.Post("/v1/log", [record](const httplib::Request& request, httplib::Response& response) {
            record(request);
            response.status = 500;
        });
        server_.Post(R"(/v1/(start|save|event))",
                     [record](const httplib::Request& request, httplib::Response&) { record(request); });
        server_.Post(R"(/v1/scores/(.*))",
                     [this, record](const httplib::Request& request, httplib::Response&) {
                         record(request);
                         if (request.matches[1] == "slow") {
                             waitForRelease();
                         }
                     });
        server_.Get(R"(/v1/scores/(.*))", [this, record](const httplib::Request& request,
                                                         httplib::Response& response) {
            record(request);
            std::string board = request.matches[1];
            if (board == "broken") {
                response.status = 500;
            } else if (board == "slow") {
                waitForRelease();
                response.set_content("[]", "application/json");
            } else if (board == "garbage") {
                response.set_content("<html>", "text/html");
            } else if (board == "huge") {
                response.set_content(R"([{"player":"a","value":99999999999}])", "application/json");
            } else if (board == "nameless") {
                response.set_content(R"([{"value":5}])", "application/json");
            } else {
                response.set_content(R"([{"player":"cc:dd","value":900},{"player":"","value":0},)"
                                     R"({"player":"aa:bb","value":300}])",
                                     "application/json");
            }
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }

    ~LoopbackService() {
        release();
        server_.stop();
        thread_.join();
    }

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

    // Waits (at most five seconds) until `count` requests have arrived.
    std::vector<Received> waitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 5s, [&] { return received_.size() >= count; });
        return received_;
    }

  private:
    void waitForRelease() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 10s, [&] { return released_; });
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Received> received_;
    bool released_ = false;
};

class HttpGameBackendTest : public ::testing::Test {
  protected:
    std::unique_ptr<HttpGameBackend> makeBackend(std::chrono::milliseconds timeout = 5000ms) {
        HttpGameBackend::Options options;
        options.baseUrl = service.baseUrl() + "/";
        options.timeout = timeout;
        options.log = [this](const std::string& line) {
            std::lock_guard lock(logMutex);
            logLines.push_back(line);
        };
        return std::make_unique<HttpGameBackend>(mainThread, std::move(options));
    }

    struct Outcome {
        std::optional<std::vector<ScoreEntry>> entries;
        std::optional<std::string> failure;
        int callbacks = 0;
    };

    // Drains the main-thread queue until the read has been answered (at most five seconds).
    Outcome fetch(HttpGameBackend& backend, const std::string& board) {
        Outcome outcome;
        backend.fetchScores(
            board, "allTime",
            [&](const std::vector<ScoreEntry>& entries) {
                outcome.entries = entries;
                ++outcome.callbacks;
            },
            [&](const std::string& message) {
                outcome.failure = message;
                ++outcome.callbacks;
            });
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (outcome.callbacks == 0 && std::chrono::steady_clock::now() < deadline) {
            mainThread.drain();
            std::this_thread::sleep_for(5ms);
        }
        mainThread.drain();
        return outcome;
    }

    std::vector<std::string> logged() {
        std::lock_guard lock(logMutex);
        return logLines;
    }

    LoopbackService service;
    platform::MainThreadQueue mainThread;
    std::mutex logMutex;
    std::vector<std::string> logLines;
};

TEST_F(HttpGameBackendTest, PostsEachCallAsJsonInCallOrder) {
    auto backend = makeBackend();
    backend->start("com_norvendi_ralvoria", kKey, "1.0");
    backend->submitScore("clasificacion", 250, "aa:bb:cc:dd:ee:ff");
    backend->logEvent("Tesoros", {{"item", std::string("Hacha")}, {"encontrado", true}, {"n", 3}});
    backend->savePlayer();
    backend->submitScore("tesoros y más", 7, "");

    auto received = service.waitFor(5);
    ASSERT_EQ(received.size(), 5u);
    EXPECT_EQ(received[0].target, "/v1/start");
    EXPECT_EQ(nlohmann::json::parse(received[0].body),
              (nlohmann::json{{"game", "com_norvendi_ralvoria"}, {"version", "1.0"}}));
    EXPECT_EQ(received[1].target, "/v1/scores/clasificacion");
    EXPECT_EQ(nlohmann::json::parse(received[1].body),
              (nlohmann::json{{"player", "aa:bb:cc:dd:ee:ff"}, {"value", 250}}));
    EXPECT_EQ(received[2].target, "/v1/event");
    EXPECT_EQ(nlohmann::json::parse(received[2].body),
              (nlohmann::json{{"name", "Tesoros"},
                              {"properties", {{"item", "Hacha"}, {"encontrado", true}, {"n", 3}}}}));
    EXPECT_EQ(received[3].target, "/v1/save");
    EXPECT_EQ(received[4].target, "/v1/scores/tesoros%20y%20m%C3%A1s");
    for (const auto& request : received) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.gameId, "com_norvendi_ralvoria");
        EXPECT_EQ(request.gameKey, kKey);
    }
}

TEST_F(HttpGameBackendTest, ScoreReadAnswersOnTheMainThreadInTheServicesOrder) {
    auto backend = makeBackend();
    backend->start("com_norvendi_ralvoria", kKey, "1.0");
    auto outcome = fetch(*backend, "clasificacion");

    EXPECT_EQ(outcome.callbacks, 1);
    ASSERT_TRUE(outcome.entries.has_value());
    ASSERT_EQ(outcome.entries->size(), 3u);
    EXPECT_EQ((*outcome.entries)[0].playerName, "cc:dd");
    EXPECT_EQ((*outcome.entries)[0].value, 900);
    EXPECT_EQ((*outcome.entries)[1].value, 0);
    EXPECT_EQ((*outcome.entries)[2].playerName, "aa:bb");
    auto received = service.waitFor(2);
    EXPECT_EQ(received.back().method, "GET");
    EXPECT_EQ(received.back().target, "/v1/scores/clasificacion?scope=allTime");
    EXPECT_EQ(received.back().gameKey, kKey);
}

TEST_F(HttpGameBackendTest, EveryFaultyReadRunsTheFailureCallbackOnce) {
    struct Case {
        std::string board;
        std::string failureContains;
    };
    const std::vector<Case> cases = {
        {"broken", "HTTP 500"},    {"garbage", "malformed"}, {"huge", "malformed"},
        {"nameless", "malformed"}, {"slow", "timed out"},
    };
    auto backend = makeBackend(300ms);
    for (const auto& c : cases) {
        auto outcome = fetch(*backend, c.board);
        EXPECT_EQ(outcome.callbacks, 1) << c.board;
        EXPECT_FALSE(outcome.entries.has_value()) << c.board;
        ASSERT_TRUE(outcome.failure.has_value()) << c.board;
        EXPECT_NE(outcome.failure->find(c.failureContains), std::string::npos)
            << c.board << ": " << *outcome.failure;
    }
    service.release();
}

TEST_F(HttpGameBackendTest, UnreachableServiceFailsTheRead) {
    HttpGameBackend::Options options;
    options.baseUrl = "http://127.0.0.1:1";
    options.timeout = 2000ms;
    options.log = [](const std::string&) {};
    HttpGameBackend backend(mainThread, std::move(options));
    auto outcome = fetch(backend, "clasificacion");
    EXPECT_EQ(outcome.callbacks, 1);
    EXPECT_TRUE(outcome.failure.has_value());
}

TEST_F(HttpGameBackendTest, ScorePostThatTimesOutIsNeverSentAgain) {
    auto backend = makeBackend(300ms);
    backend->submitScore("slow", 500, "aa:bb");
    backend->submitScore("clasificacion", 1, "aa:bb");
    // Requests go out one after the other: once this read is answered, the posts are settled.
    auto outcome = fetch(*backend, "clasificacion");
    service.release();

    ASSERT_TRUE(outcome.entries.has_value());
    auto received = service.waitFor(3);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].target, "/v1/scores/slow");
    EXPECT_EQ(received[1].target, "/v1/scores/clasificacion");
    EXPECT_EQ(received[2].method, "GET");
}

TEST_F(HttpGameBackendTest, KeyTravelsOnlyInTheHeaderNeverInTheLog) {
    auto backend = makeBackend(300ms);
    backend->start("com_norvendi_ralvoria", kKey, "1.0");
    backend->logInfo("Juego detenido");  // answered 500: logged
    fetch(*backend, "broken");
    fetch(*backend, "slow");
    service.release();

    auto lines = logged();
    ASSERT_GE(lines.size(), 3u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    }
    for (const auto& request : service.waitFor(4)) {
        EXPECT_EQ(request.gameKey, kKey);
        EXPECT_EQ(request.body.find(kKey), std::string::npos);
        EXPECT_EQ(request.target.find(kKey), std::string::npos);
    }
}

TEST_F(HttpGameBackendTest, KeyThatCouldForgeHeadersIsNotSent) {
    auto backend = makeBackend();
    backend->start("com_norvendi_ralvoria", "abc\r\nX-Admin: yes", "1.0");
    auto received = service.waitFor(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].gameKey, "");
    auto lines = logged();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find("abc"), std::string::npos);
}

TEST_F(HttpGameBackendTest, DestroyingCutsARunningReadAndPostsNothing) {
    auto backend = makeBackend(5000ms);
    bool answered = false;
    backend->fetchScores(
        "slow", "allTime", [&](const std::vector<ScoreEntry>&) { answered = true; },
        [&](const std::string&) { answered = true; });
    service.waitFor(1);
    auto before = std::chrono::steady_clock::now();
    backend.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s) << "the running read was waited for, not cut";
    mainThread.drain();
    EXPECT_FALSE(answered);
}

TEST(HttpGameBackendAddress, KeyGoesOnlyToHttpsOrThisMachine) {
    struct Case {
        const char* url;
        bool secure;
    };
    const Case cases[] = {
        {"https://scores.norvendi.es/api", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.5.0.1", true},
        {"http://localhost:9000/base", true},
        {"http://[::1]:9000", true},
        {"http://scores.norvendi.es", false},
        {"http://127.evil.example", false},
        {"http://10.0.0.1", false},
        {"ftp://127.0.0.1", false},
        {"not an address", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HttpGameBackend::isSecureAddress(c.url), c.secure) << c.url;
    }
}

}  // namespace
