#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/backend/HttpGameBackend.h"
#include "platform/backend/SystemNetworkInterfaces.h"
#include "tests/e2e/QuayDrowning.h"
#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ScriptedGameRun.h"
#include "tests/platform/backend/ClientUnderTest.h"
#include "tests/platform/backend/ParseStack.h"
#include "tests/platform/backend/ServerTest.h"

// The real game pointed at the Parse Server of its own CTest fixture: a first run plays the level until
// the boy drowns and its results screen posts the score; a second run's ranking screen shows the server's
// rows, best first, this device's in red; a trip to the background as the run ends
// still sends its log line and the player's save.
namespace e2e {
namespace {

using testing_backend::ClientUnderTest;
using testing_backend::ParseStack;

// At 1136 x 640: the menu's ranking button, the ranking's first row (its number and value) and the
// step to the next row.
constexpr Spot kRankingButton{566, 265};
constexpr Area kFirstRow{513, 175, 120, 30};
constexpr int kRowStep = 34;
// The menu's buttons act from this frame; the ranking's fade-in and its rows are over 6 s later.
constexpr int kMenuReadyFrame = 395;
constexpr int kRankingShownFrame = kMenuReadyFrame + 5 + 62 + 306;

Area row(int position) {
    return {kFirstRow.x, kFirstRow.y + kRowStep * (position - 1), kFirstRow.width, kFirstRow.height};
}

bool isRed(Rgb colour) {
    return colour.r > 180 && colour.g < 90 && colour.b < 90;
}

using OnlineRankingRun = testing_backend::ServerTest;

TEST_F(OnlineRankingRun, ALostLevelPostsItsScoreAndTheRankingShowsItInRedAmongTheServersRows) {
    ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG);
    const std::unique_ptr<ParseStack>& stack = stack_;
    // The game names this device by its first hardware address, as here.
    const auto device = platform::SystemNetworkInterfaces().firstHardwareAddress();
    ASSERT_TRUE(device) << "this machine has no network interface with a hardware address";
    {
        ClientUnderTest scores(ClientUnderTest::options(stack->url(), *device), stack->gameKey());
        scores.backend().submitScore("clasificacion", 12500, "otro-jugador");
        scores.backend().submitScore("clasificacion", 900, *device);
        scores.backend().submitScore("clasificacion", 300, "tercero");
        scores.backend().submitScore("tesoros", 99999, *device);
    }

    setenv("RALVORIA_BACKEND_URL", stack->url().c_str(), 1);
    setenv("RALVORIA_GAME_KEY", stack->gameKey().c_str(), 1);
    {
        ScriptedGameRun lost("lost_level", 1136, 640);
        drownTheBoy(lost);
        ASSERT_EQ(lost.run(kResultsShownFrame), 0) << lost.output();
        EXPECT_EQ(lost.output().find("backend:"), std::string::npos) << lost.output();
    }
    // No coin picked up on the way: the results screen posts 0, beside the device's 900. The ranking
    // keeps that entry's fourth place but shows no row for a score of 0.
    const auto posted =
        stack->find("classes/Score", {{"board", "clasificacion"}, {"player", *device}, {"value", 0}});
    EXPECT_EQ(posted.size(), 1u) << "the results screen posted no score of 0, or more than one";

    ScriptedGameRun run("online_ranking", 1136, 640);
    // The server's rows must be in before the screenshot: the frames up to it take real time.
    run.drawEveryFrame();
    run.tap(kMenuReadyFrame + 5, kRankingButton);
    run.screenshot(kRankingShownFrame, "ranking");
    // Sent to the background just before the run ends: the log line and the save it queues must
    // still go out while the process closes.
    run.deactivate(kRankingShownFrame + 1);
    ASSERT_EQ(run.run(kRankingShownFrame + 2), 0) << run.output();
    EXPECT_EQ(run.output().find("backend:"), std::string::npos) << run.output();

    EXPECT_EQ(stack->find("classes/LogLine", {{"device", *device}, {"text", "Juego detenido"}}).size(), 1u);
    const std::string installation =
        platform::HttpGameBackend::installationIdFor(ParseStack::gameId(), *device);
    EXPECT_EQ(stack->find("installations", {{"installationId", installation}}).size(), 1u);

    Screenshot ranking = run.shot("ranking");
    ASSERT_TRUE(ranking.valid());
    for (int position : {1, 3}) {
        EXPECT_GT(ranking.share(row(position), isNearWhite), 0.05) << "row " << position;
        EXPECT_LT(ranking.share(row(position), isRed), 0.01) << "row " << position;
    }
    EXPECT_GT(ranking.share(row(2), isRed), 0.05);
    EXPECT_LT(ranking.share(row(4), isNearWhite) + ranking.share(row(4), isRed), 0.01);
    IMG_Quit();
}

}  // namespace
}  // namespace e2e
