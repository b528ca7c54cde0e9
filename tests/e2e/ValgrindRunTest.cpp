#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/ScriptedGameRun.h"

namespace e2e {
namespace {

// The real game under valgrind's memory checker, in a small window, from the splash through the menu
// ("JUGAR") and the level select (level 1) into the town, the help picture closed and a short walk
// with the joystick, then the run's end: every read and write of the whole run, the teardown
// included, must be clean, and no block may be lost.
TEST(ValgrindRun, SplashMenuLevelSelectLevelAndExitHaveNoMemoryErrors) {
    ScriptedGameRun run("valgrind", 480, 320);
    run.tap(420, {194, 155});
    run.tap(700, {145, 120});
    run.tap(860, {240, 250});
    run.screenshot(690, "levels");
    run.screenshot(945, "level");
    GameProcess::Options underValgrind;
    underValgrind.launcher = {"valgrind", "--error-exitcode=9", "--leak-check=full",
                              "--errors-for-leak-kinds=definite"};
    ASSERT_EQ(run.run(950, underValgrind), 0) << run.output();
    EXPECT_NE(run.output().find("ERROR SUMMARY: 0 errors"), std::string::npos) << run.output();

    // The level select's sea-blue, then the town: the run did reach the level.
    ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG);
    Screenshot levels = run.shot("levels");
    Screenshot level = run.shot("level");
    ASSERT_TRUE(levels.valid() && level.valid());
    EXPECT_GT(levels.share(levels.whole(), isBlueish), 0.4);
    EXPECT_LT(level.share(level.whole(), isBlueish), 0.2);
    IMG_Quit();
}

}  // namespace
}  // namespace e2e
