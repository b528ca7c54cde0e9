#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/SystemNetworkInterfaces.h"
#include "tests/e2e/QuayDrowning.h"
#include "tests/e2e/ScriptedGameRun.h"
#include "tests/platform/backend/FaultProxy.h"
#include "tests/platform/backend/ParseStack.h"
#include "tests/platform/backend/ServerTest.h"

// The real game's results screen posts its two scores while PostgreSQL is down; the database comes
// back while the game still runs, and each score is then stored exactly once. The game reaches the
// server through a pass-through proxy that counts its tries.
namespace e2e {
namespace {

using testing_backend::FaultProxy;
using testing_backend::ParseStack;

// Far more frames than the run needs: the test ends the game (as a window's close would) once the
// scores are in.
constexpr int kFrameBound = kResultsShownFrame + 50'000'000;

using OnlineOutageRun = testing_backend::ServerTest;

TEST_F(OnlineOutageRun, ScoresPostedWhileTheDatabaseIsDownArriveOnceWhenItIsBack) {
    const std::unique_ptr<ParseStack>& stack = stack_;
    const auto device = platform::SystemNetworkInterfaces().firstHardwareAddress();
    ASSERT_TRUE(device) << "this machine has no network interface with a hardware address";
    stack->remove("classes/Score", {{"player", *device}});
    FaultProxy proxy("127.0.0.1", stack->port("PARSE_PORT"));
    setenv("RALVORIA_BACKEND_URL", proxy.url("/parse").c_str(), 1);
    setenv("RALVORIA_GAME_KEY", stack->gameKey().c_str(), 1);

    stack->script("stop-postgres");
    bool databaseBack = false;
    bool ended = false;
    std::string failure;
    GameProcess::Options how;
    how.watchEvery = std::chrono::milliseconds(200);
    how.watch = [&](pid_t game) {
        try {
            // The first score has been tried three times (each try a connection of its own).
            if (!databaseBack && proxy.connectionsSeen() >= 3) {
                stack->script("start-postgres");
                databaseBack = true;
            }
            if (databaseBack && !ended && stack->find("classes/Score", {{"player", *device}}).size() >= 2) {
                kill(game, SIGTERM);
                ended = true;
            }
        } catch (const std::exception& error) {
            failure = error.what();
            kill(game, SIGKILL);
        }
    };
    ScriptedGameRun run("outage", 1136, 640);
    drownTheBoy(run);
    const int exitCode = run.run(kFrameBound, how);
    stack->script("start-postgres");
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_TRUE(databaseBack) << "the game made no three tries while the database was down\n" << run.output();
    EXPECT_TRUE(ended) << run.output();
    EXPECT_EQ(exitCode, 0) << run.output();

    for (const char* board : {"clasificacion", "tesoros"}) {
        EXPECT_EQ(stack->find("classes/Score", {{"board", board}, {"player", *device}}).size(), 1u) << board;
    }
    EXPECT_NE(run.output().find("HTTP 500"), std::string::npos) << run.output();
}

}  // namespace
}  // namespace e2e
