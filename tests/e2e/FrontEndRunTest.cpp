#include <SDL_image.h>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ScriptedGameRun.h"

namespace e2e {
namespace {

// The screen-pixel centres of the menu's play button and of the exit button at one window size.
struct Screen {
    int width;
    int height;
    Spot play;
    Spot exit;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.width << "x" << screen.height;
}

class FrontEndRunTest : public ::testing::TestWithParam<Screen> {
  protected:
    void SetUp() override { ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG); }
    void TearDown() override { IMG_Quit(); }
};

// Splash (3 s and a half-second fade), menu (its buttons act 3 s after it appears), the play button,
// a second of fade, the level select (its level buttons after 3 s), the exit button, the menu again.
TEST_P(FrontEndRunTest, SplashMenuLevelSelectAndBack) {
    const Screen& screen = GetParam();
    ScriptedGameRun run("levels", screen.width, screen.height);
    run.tap(420, screen.play);
    run.tap(720, screen.exit);
    const std::vector<std::string> shots = {"splash", "menu", "levels", "menu_again"};
    run.screenshot(120, "splash");
    run.screenshot(410, "menu");
    run.screenshot(700, "levels");
    run.screenshot(900, "menu_again");
    ASSERT_EQ(run.run(900), 0) << run.output();

    // The level select's sea-blue background, against the parchment and wood of the menus.
    std::map<std::string, double> blue;
    for (const std::string& name : shots) {
        Screenshot picture = run.shot(name);
        ASSERT_TRUE(picture.valid()) << name;
        EXPECT_EQ(picture.width(), screen.width);
        EXPECT_EQ(picture.height(), screen.height);
        blue[name] = picture.share(picture.whole(), isBlueish);
    }
    EXPECT_LT(blue["menu"], 0.3);
    EXPECT_GT(blue["levels"], 0.6);
    EXPECT_LT(blue["menu_again"], 0.3);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, FrontEndRunTest,
                         ::testing::Values(Screen{800, 480, {401, 154}, {76, 451}},
                                           Screen{1136, 640, {566, 193}, {86, 601}},
                                           Screen{2048, 1536, {714, 289}, {184, 1462}}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace e2e
