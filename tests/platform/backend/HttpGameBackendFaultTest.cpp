#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/backend/ClientUnderTest.h"
#include "tests/platform/backend/FaultProxy.h"
#include "tests/platform/backend/ParseStack.h"
#include "tests/platform/backend/ServerTest.h"

// The client when the network or the server fails, between it and the real Parse Server of the
// CTest fixture. Every call must return at once whatever the fault.
namespace {

using namespace std::chrono_literals;
using testing_backend::ClientUnderTest;
using testing_backend::FaultProxy;
using testing_backend::ParseStack;
using Mode = FaultProxy::Mode;

constexpr auto kCallBound = 50ms;  // far above a queued call, far below any network exchange

// "http://127.0.0.1:PORT/parse" split into its port and mount.
std::pair<int, std::string> portAndMount(const std::string& url) {
    auto colon = url.rfind(':');
    auto slash = url.find('/', colon);
    return {std::stoi(url.substr(colon + 1, slash - colon - 1)), url.substr(slash)};
}

class HttpGameBackendFaultTest : public testing_backend::ServerTest {
  protected:
    void SetUp() override {
        ServerTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        auto [port, mount] = portAndMount(stack_->url());
        mount_ = mount;
        proxy_ = std::make_unique<FaultProxy>("127.0.0.1", port);
    }

    std::unique_ptr<ClientUnderTest> client(platform::HttpGameBackend::Options options) {
        return std::make_unique<ClientUnderTest>(std::move(options), stack_->gameKey());
    }
    platform::HttpGameBackend::Options throughProxy() {
        return ClientUnderTest::options(proxy_->url(mount_), "aa:bb");
    }

    std::string mount_;
    std::unique_ptr<FaultProxy> proxy_;
};

TEST_F(HttpGameBackendFaultTest, AScorePostWhoseAnswerIsLostIsTriedAgainAndCountedOnce) {
    auto game = client(throughProxy());
    const std::string player = ClientUnderTest::uniqueName("lost-answer");
    proxy_->setMode(Mode::DropReply, 2);

    auto start = std::chrono::steady_clock::now();
    game->backend().submitScore("tesoros", 4, player);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kCallBound);
    // Requests go out in call order: this read is answered once the post is done.
    auto read = game->read("tesoros");
    ASSERT_TRUE(read.entries) << read.failure.value_or("no answer");

    EXPECT_EQ(stack_->find("classes/Score", {{"player", player}}).size(), 1u);
    EXPECT_GE(proxy_->connectionsSeen(), 3);  // two lost answers, then the server's "duplicate"
    auto lines = game->logLines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return line.find("trying again") != std::string::npos; }),
        2);
}

std::string reply(int status) {
    return "HTTP/1.1 " + std::to_string(status) +
           " Failed\r\nContent-Type: application/json\r\nContent-Length: 35\r\nConnection: close\r\n\r\n"
           "{\"code\":1,\"error\":\"it went wrong\"}\n";
}

std::vector<std::string> pausesLogged(const std::vector<std::string>& lines) {
    std::vector<std::string> pauses;
    for (const std::string& line : lines) {
        auto at = line.find("trying again in ");
        if (at != std::string::npos) {
            pauses.push_back(line.substr(at + 16));
        }
    }
    return pauses;
}

// A server that failed (its database down behind it) or asks for a pause is tried again, and so
// is one that cannot be reached, the pause doubling up to its cap, until the post is stored.
TEST_F(HttpGameBackendFaultTest, AScorePostIsTriedAgainAfterServerErrorsAndMissingAnswersUntilStored) {
    struct Case {
        const char* name;
        Mode mode;
        int status;
        int connections;
        std::vector<std::string> pauses;
    };
    const std::vector<Case> cases = {
        {"500 six times",
         Mode::FixedReply,
         500,
         6,
         {"100 ms", "200 ms", "400 ms", "400 ms", "400 ms", "400 ms"}},
        {"503", Mode::FixedReply, 503, 1, {"100 ms"}},
        {"429", Mode::FixedReply, 429, 2, {"100 ms", "200 ms"}},
        {"server stopped", Mode::Down, 0, 1, {"100 ms"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto options = throughProxy();
        options.longestRetryPause = 400ms;
        auto game = client(options);
        const std::string player = ClientUnderTest::uniqueName("retried");
        proxy_->setFixedReply(reply(c.status));
        proxy_->setMode(c.mode, c.connections);
        game->backend().submitScore("tesoros", 5, player);
        if (c.mode == Mode::Down) {
            // Back once the first try has failed.
            while (pausesLogged(game->logLines()).empty()) {
                std::this_thread::sleep_for(5ms);
            }
            proxy_->setMode(Mode::Forward);
        }
        auto read = game->read("tesoros");
        ASSERT_TRUE(read.entries) << read.failure.value_or("no answer");
        EXPECT_EQ(stack_->find("classes/Score", {{"player", player}}).size(), 1u);
        auto pauses = pausesLogged(game->logLines());
        EXPECT_EQ(pauses, c.pauses);
    }
}

// Every fault ends the read in one failure within the client's timeout, and the next read goes
// through once the server is reachable again.
TEST_F(HttpGameBackendFaultTest, AFailedReadAnswersOnceInTimeAndTheNextOneGoesThrough) {
    struct Case {
        const char* name;
        Mode mode;
        std::string reply;
        const char* failure;
    };
    const std::vector<Case> cases = {
        // Refused, or reset when the listener closes under a connection not yet accepted.
        {"server stopped", Mode::Down, "", ""},
        {"accepts and never answers", Mode::Hang, "", "timed out"},
        {"answers 500", Mode::FixedReply,
         "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 21\r\nConnection: close\r\n\r\n"
         "{\"error\":\"it broke\"}\n",
         "HTTP 500"},
        {"answers garbage", Mode::FixedReply,
         "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 9\r\nConnection: close\r\n\r\n"
         "not json!",
         "malformed scores answer"},
        {"answers no HTTP", Mode::FixedReply, "SSH-2.0-OpenSSH_9.2\r\n", ""},
    };
    auto options = throughProxy();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = client(options);
        proxy_->setFixedReply(c.reply);
        proxy_->setMode(c.mode);
        auto failed = game->read("clasificacion");
        EXPECT_LT(failed.callTook, kCallBound);
        EXPECT_EQ(failed.answers, 1);
        ASSERT_TRUE(failed.failure);
        EXPECT_NE(failed.failure->find(c.failure), std::string::npos) << *failed.failure;
        EXPECT_LE(failed.answerTook, options.readDeadline + 500ms);

        proxy_->setMode(Mode::Forward);
        auto next = game->read("clasificacion");
        EXPECT_TRUE(next.entries) << next.failure.value_or("no answer");
        EXPECT_EQ(next.answers, 1);
    }
}

TEST_F(HttpGameBackendFaultTest, AReadDoesNotWaitOutAPostThatHangs) {
    auto options = throughProxy();
    options.timeout = 10000ms;
    options.readDeadline = 1500ms;
    auto game = client(options);
    proxy_->setMode(Mode::Hang);
    game->backend().logInfo("Juego detenido");

    auto read = game->read("clasificacion");
    EXPECT_LT(read.callTook, kCallBound);
    ASSERT_TRUE(read.failure);
    EXPECT_GE(read.answerTook, 1400ms);
    EXPECT_LT(read.answerTook, 2500ms);
    EXPECT_LT(game->close(), options.exitGrace + 500ms);
}

TEST_F(HttpGameBackendFaultTest, QueuedPostsGoOutWithinTheExitGrace) {
    const std::string device = ClientUnderTest::uniqueName("exit");
    auto options = ClientUnderTest::options(proxy_->url(mount_), device);
    auto game = client(options);
    game->backend().logInfo("Juego detenido");
    game->backend().savePlayer();
    EXPECT_LT(game->close(), options.exitGrace);
    EXPECT_EQ(stack_->find("classes/LogLine", {{"device", device}}).size(), 1u);

    auto hung = client(options);
    proxy_->setMode(Mode::Hang);
    hung->backend().logInfo("Juego detenido");
    hung->backend().savePlayer();
    auto closing = hung->close();
    EXPECT_GE(closing, options.exitGrace - 100ms);
    EXPECT_LT(closing, options.exitGrace + 500ms);
}

}  // namespace
