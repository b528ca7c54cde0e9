#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/backend/Uuid.h"
#include "tests/platform/backend/ChildProcess.h"
#include "tests/platform/backend/ClientUnderTest.h"
#include "tests/platform/backend/ParseInstance.h"
#include "tests/platform/backend/ParseStack.h"
#include "tests/platform/backend/ServerTest.h"

// The per-client limits, on instances of their own with the game's limits (the fixture's instance
// has them lifted) that count in databases of the fixture's Redis no other instance uses, emptied
// first so that an earlier run's counts are gone.
namespace {

using testing_backend::ChildProcess;
using testing_backend::ClientUnderTest;
using testing_backend::ParseInstance;
using testing_backend::ParseStack;

constexpr long kTooManyRequests = 429;
// The limit rules count in this database and the four after it.
constexpr int kFirstDatabase = 8;
constexpr int kRules = 5;

class RateLimitTest : public testing_backend::ServerTest {
  protected:
    void SetUp() override {
        ServerTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        for (int database = kFirstDatabase; database < kFirstDatabase + kRules; ++database) {
            ASSERT_TRUE(redisCli({"-n", std::to_string(database), "flushdb"}))
                << "redis-cli flushdb " << database;
        }
    }

    // Runs redis-cli on the fixture's Redis; whether it succeeded.
    bool redisCli(const std::vector<std::string>& words) {
        std::vector<std::string> command = {"redis-cli", "-h", "127.0.0.1", "-p",
                                            std::to_string(stack_->port("REDIS_PORT"))};
        command.insert(command.end(), words.begin(), words.end());
        ChildProcess cli(command, {"REDISCLI_AUTH=" + stack_->secret("REDIS_PASSWORD")}, "/dev/null");
        cli.closeInputAndWait(5000);
        return cli.exitCode() == 0;
    }

    // An instance with the game's limits counting in the test's databases; none, with the reason
    // reported, when it does not start.
    std::unique_ptr<ParseInstance> instance() {
        const std::string redis = "redis://:" + stack_->secret("REDIS_PASSWORD") +
                                  "@127.0.0.1:" + std::to_string(stack_->port("REDIS_PORT")) + "/" +
                                  std::to_string(kFirstDatabase);
        try {
            return std::make_unique<ParseInstance>(
                *stack_,
                std::vector<std::string>{"PARSE_REDIS_URL=" + redis, "PARSE_SCORE_POSTS_PER_MINUTE=30",
                                         "PARSE_READS_PER_MINUTE=60", "PARSE_WRITES_PER_MINUTE=60"});
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            return nullptr;
        }
    }

    nlohmann::json score(const std::string& player) {
        return {
            {"board", "tesoros"}, {"player", player}, {"value", 1}, {"postId", platform::Uuid::random(ids_)}};
    }
    // A loopback address of its own for each use, as a distinct client.
    std::string address() {
        return "127." + std::to_string(1 + ids_() % 254) + "." + std::to_string(ids_() % 256) + "." +
               std::to_string(2 + ids_() % 253);
    }

    std::mt19937_64 ids_{std::random_device{}()};
};

// Posts from this machine without a forwarding header count too (a TLS terminator on the host lifts
// nothing), the two instances add up one count, and an instance that restarts keeps it.
TEST_F(RateLimitTest, TwoInstancesOnOneRedisShareOneLimitThatOutlivesARestart) {
    std::unique_ptr<ParseInstance> first = instance();
    std::unique_ptr<ParseInstance> second = instance();
    ASSERT_TRUE(first && second);
    const std::string player = ClientUnderTest::uniqueName("shared");
    for (int post = 1; post <= 30; ++post) {
        const ParseInstance& through = post % 2 == 0 ? *first : *second;
        ASSERT_EQ(stack_->send("classes/Score", score(player).dump(), {}, through.url()).first, 201)
            << "post " << post;
    }
    for (const ParseInstance* through : {first.get(), second.get()}) {
        auto [status, answer] = stack_->send("classes/Score", score(player).dump(), {}, through->url());
        EXPECT_EQ(status, kTooManyRequests);
        EXPECT_EQ(answer.value("error", ""), "Too many score posts, try again later.");
    }
    first.reset();
    first = instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(stack_->send("classes/Score", score(player).dump(), {}, first->url()).first, kTooManyRequests);
    EXPECT_EQ(stack_->send("classes/Score", score(player).dump(), address(), first->url()).first, 201);
    EXPECT_EQ(stack_->find("classes/Score", {{"player", player}}).size(), 31u);
}

// Every client route has its limit per client and minute; another client still gets through.
TEST_F(RateLimitTest, EveryClientRouteIsLimitedPerClient) {
    std::unique_ptr<ParseInstance> server = instance();
    ASSERT_TRUE(server);
    const std::string device = ClientUnderTest::uniqueName("limited");
    struct Case {
        const char* what;
        std::string target;
        std::string body;
        int allowed;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"score reads", "classes/Score?limit=1", "", 60, "Too many score reads, try again later."},
        {"log lines", "classes/LogLine",
         nlohmann::json{{"text", "Juego detenido"}, {"device", device}, {"version", "1.0"}}.dump(), 60,
         "Too many log lines, try again later."},
        {"events", "events/Tesoros", R"({"dimensions":{"item":"Jarron"}})", 60,
         "Too many events, try again later."},
        {"player saves", "installations",
         nlohmann::json{{"installationId", platform::Uuid::random(ids_)},
                        {"deviceType", "other"},
                        {"appIdentifier", ParseStack::gameId()},
                        {"appVersion", "1.0"}}
             .dump(),
         60, "Too many player saves, try again later."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string client = address();
        for (int request = 1; request <= c.allowed; ++request) {
            const long status = stack_->send(c.target, c.body, client, server->url()).first;
            ASSERT_TRUE(status == 200 || status == 201) << "request " << request << ": " << status;
        }
        auto [status, answer] = stack_->send(c.target, c.body, client, server->url());
        EXPECT_EQ(status, kTooManyRequests);
        EXPECT_EQ(answer.value("error", ""), c.message);
        const long other = stack_->send(c.target, c.body, address(), server->url()).first;
        EXPECT_TRUE(other == 200 || other == 201) << other;
    }
}

// Without its Redis an instance still answers at once, its limits not counted; they count again
// once Redis is back.
TEST_F(RateLimitTest, WhileRedisIsDownRequestsAreAnsweredAndTheLimitsComeBackWithIt) {
    std::unique_ptr<ParseInstance> server = instance();
    ASSERT_TRUE(server);
    const std::string client = address();
    ASSERT_EQ(stack_->send("classes/Score?limit=1", "", client, server->url()).first, 200);
    redisCli({"shutdown", "nosave"});
    ASSERT_FALSE(redisCli({"ping"})) << "Redis did not stop";
    for (int request = 1; request <= 3; ++request) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(stack_->send("classes/Score?limit=1", "", client, server->url()).first, 200);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    }
    ChildProcess redis({"redis-server", stack_->folder() + "/redis.conf"}, {}, "/dev/null");
    redis.closeInputAndWait(5000);
    ASSERT_TRUE(redisCli({"ping"})) << "Redis did not start again";

    int answered = 0;
    while (answered < 100 && stack_->send("classes/Score?limit=1", "", client, server->url()).first == 200) {
        ++answered;
    }
    EXPECT_EQ(answered, 60);
}

}  // namespace
