#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ScriptedGameRun.h"

namespace e2e {
namespace {

// Where things stand on the screen at one window size, in screen pixels, from the menu frame's
// group position and the screens' layout tables.
struct Layout {
    int width;
    int height;
    int menuButtonX;  // the centres of the menu's five buttons, top to bottom
    int firstMenuButtonY;
    double menuButtonStep;
    Spot exit;       // the centre of the exit button
    Area firstRow;   // the ranking's first row, its number and its value
    int rowStep;     // from one ranking row to the next
    Area storeLogo;  // the book page's store logo

    Spot menuButton(int index) const {
        return {menuButtonX, static_cast<int>(std::lround(firstMenuButtonY + menuButtonStep * index))};
    }
    Area row(int position) const {
        return {firstRow.x, firstRow.y + rowStep * (position - 1), firstRow.width, firstRow.height};
    }
    // Beside the menu's frame, where no button of any front-end screen lies.
    Spot emptySpot() const { return {20, height / 2}; }
};

void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.width << "x" << layout.height;
}

// The menu's buttons in their order.
enum MenuButton { kPlay, kRanking, kStory, kCredits, kBook };

// The splash lasts 3 s and fades out in 0.5 s; the menu's buttons act once their entrance of 3 s
// has ended. Every frame lasts 1/60 s.
constexpr int kMenuReadyFrame = 395;
// A menu button's fade-out to the chosen screen takes 1 s; the exit button changes screens at once,
// on its release two frames after the press.
constexpr int kFadeFrames = 62;
constexpr int kMenuEntranceFrames = 180;

// Shares of pixels that tell pictures apart; far from the measures of either side.
constexpr double kSamePicture = 0.002;
constexpr double kOtherScreen = 0.05;

bool isRoleOrange(Rgb colour) {
    return colour.r > 230 && colour.g > 150 && colour.g < 215 && colour.b < 60;
}

class FrontEndTourTest : public ::testing::TestWithParam<Layout> {
  protected:
    void SetUp() override { ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG); }
    void TearDown() override { IMG_Quit(); }

    // Every screenshot of the run, checked for its size.
    static std::map<std::string, Screenshot> shotsOf(const ScriptedGameRun& run,
                                                     const std::vector<std::string>& names,
                                                     const Layout& layout) {
        std::map<std::string, Screenshot> shots;
        for (const std::string& name : names) {
            Screenshot shot = run.shot(name);
            EXPECT_TRUE(shot.valid()) << name;
            EXPECT_EQ(shot.width(), layout.width) << name;
            EXPECT_EQ(shot.height(), layout.height) << name;
            shots.emplace(name, std::move(shot));
        }
        return shots;
    }
};

// Menu, ranking with a preloaded board, back; a trip to the background and back over the menu, the
// pop-up closed by one touch; credits, back; book page, back; story, back. Every return lands on a
// new menu, which shows exactly as the first one did.
TEST_P(FrontEndTourTest, MenuScreensAndATripToTheBackground) {
    const Layout& layout = GetParam();
    ScriptedGameRun run("tour", layout.width, layout.height);
    // Ranked best first: 12500, 900, 300 on rows 1 to 3; the 0 uses up position 4 without a row.
    run.scores("ana 900\nluis 0\nmarta 300\npepe 12500\n");
    run.screenshot(kMenuReadyFrame, "menu");

    int frame = kMenuReadyFrame + 5;
    run.tap(frame, layout.menuButton(kRanking));
    // The title picture is the last to arrive, 5 s after the ranking opens.
    frame += kFadeFrames + 306;
    run.screenshot(frame, "ranking");
    auto leaveBy = [&](int pressFrame, const std::string& screen) {
        run.tap(pressFrame, layout.exit);
        run.screenshot(pressFrame + 7, "fresh_menu_after_" + screen);
        return pressFrame + 2;  // the frame the new menu is made in
    };
    int menuMade = leaveBy(frame + 5, "ranking");

    // Over the new menu: the engine's pause covers the pop-up while out of focus; on return the
    // pop-up waits for a touch.
    run.deactivate(menuMade + 13);
    run.screenshot(menuMade + 18, "paused");
    run.activate(menuMade + 23);
    run.screenshot(menuMade + 53, "popup");
    run.tap(menuMade + 63, layout.emptySpot());
    frame = menuMade + kMenuEntranceFrames + 3;
    run.screenshot(frame, "menu_after_popup");

    run.tap(frame + 5, layout.menuButton(kCredits));
    frame += 5 + kFadeFrames + 141;  // the credit lines and the thanks are in after 2.2 s
    run.screenshot(frame, "credits");
    menuMade = leaveBy(frame + 5, "credits");
    frame = menuMade + kMenuEntranceFrames + 3;
    run.screenshot(frame, "menu_after_credits");

    run.tap(frame + 2, layout.menuButton(kBook));
    frame += 2 + kFadeFrames + 306;  // the store logo has faded in after 5 s
    run.screenshot(frame, "book");
    menuMade = leaveBy(frame + 5, "book");
    frame = menuMade + kMenuEntranceFrames + 3;
    run.screenshot(frame, "menu_after_book");

    run.tap(frame + 2, layout.menuButton(kStory));
    frame += 2 + kFadeFrames + 76;  // the story's own fade-in is over after 1 s
    run.screenshot(frame, "story");
    menuMade = leaveBy(frame + 5, "story");

    ASSERT_EQ(run.run(menuMade + 5), 0) << run.output();
    auto shots =
        shotsOf(run,
                {"menu", "ranking", "fresh_menu_after_ranking", "paused", "popup", "menu_after_popup",
                 "credits", "fresh_menu_after_credits", "menu_after_credits", "book", "fresh_menu_after_book",
                 "menu_after_book", "story", "fresh_menu_after_story"},
                layout);
    const Screenshot& menu = shots.at("menu");
    const Area whole = menu.whole();

    for (const char* screen : {"ranking", "credits", "book", "story"}) {
        EXPECT_GT(shots.at(screen).differingShare(menu, whole), kOtherScreen) << screen;
    }
    for (const char* again : {"menu_after_popup", "menu_after_credits", "menu_after_book"}) {
        EXPECT_LT(shots.at(again).differingShare(menu, whole), kSamePicture) << again;
    }
    const Screenshot& fresh = shots.at("fresh_menu_after_ranking");
    for (const char* again :
         {"fresh_menu_after_credits", "fresh_menu_after_book", "fresh_menu_after_story"}) {
        EXPECT_LT(shots.at(again).differingShare(fresh, whole), kSamePicture) << again;
    }

    const Screenshot& ranking = shots.at("ranking");
    for (int position = 1; position <= 3; ++position) {
        EXPECT_GT(ranking.share(layout.row(position), isNearWhite), 0.05) << "row " << position;
    }
    EXPECT_LT(ranking.share(layout.row(4), isNearWhite), 0.01);

    EXPECT_GT(shots.at("paused").share(whole, isNearBlack), 0.99);
    // The message box stands on the black clear colour alone, centred on the window.
    const Screenshot& popup = shots.at("popup");
    EXPECT_GT(popup.share(whole, isNearBlack), 0.6);
    EXPECT_LT(popup.share({layout.width / 2 - 180, layout.height / 2 - 50, 360, 100}, isNearBlack), 0.2);

    const Area creditLines{0, layout.height / 3, layout.width, layout.height / 6};
    EXPECT_GT(shots.at("credits").share(creditLines, isRoleOrange), 0.01);
    EXPECT_LT(menu.share(creditLines, isRoleOrange), 0.001);

    EXPECT_GT(shots.at("book").share(layout.storeLogo, isBlueish), 0.25);
    EXPECT_LT(menu.share(layout.storeLogo, isBlueish), 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, FrontEndTourTest,
    ::testing::Values(
        Layout{800, 480, 401, 154, 46.15, {76, 451}, {365, 146, 100, 24}, 25, {461, 367, 145, 46}},
        Layout{1136, 640, 566, 193, 71.95, {86, 601}, {513, 175, 120, 30}, 34, {579, 588, 242, 77}},
        Layout{2048, 1536, 714, 289, 101.95, {184, 1462}, {895, 266, 150, 36}, 45, {983, 727, 291, 92}}),
    [](const auto& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

// The story at the smallest size, watched to its end: its seven chapters fade one after the other
// for about 38 s, and then the menu takes its place by itself.
TEST(FrontEndStoryTest, PlaysToItsEndAndReturnsToTheMenu) {
    ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG);
    const Layout layout{800, 480, 401, 154, 46.15, {76, 451}, {}, 0, {}};
    ScriptedGameRun run("story", layout.width, layout.height);
    run.screenshot(kMenuReadyFrame, "menu");
    run.tap(kMenuReadyFrame + 5, layout.menuButton(kStory));
    const int storyMade = kMenuReadyFrame + 7 + 60;
    // Leaves the pointer beside every menu button, for the menu after the story to match the first.
    run.tap(storyMade + 60, layout.emptySpot());
    run.screenshot(storyMade + 90, "story");
    run.screenshot(storyMade + 37 * 60 + 20, "last_chapter");
    const int menuAgainReady = storyMade + 38 * 60 + kMenuEntranceFrames + 20;
    run.screenshot(menuAgainReady, "menu_after_story");
    ASSERT_EQ(run.run(menuAgainReady), 0) << run.output();

    Screenshot menu = run.shot("menu");
    Screenshot story = run.shot("story");
    Screenshot lastChapter = run.shot("last_chapter");
    Screenshot menuAgain = run.shot("menu_after_story");
    ASSERT_TRUE(menu.valid() && story.valid() && lastChapter.valid() && menuAgain.valid());
    EXPECT_GT(story.differingShare(menu, menu.whole()), kOtherScreen);
    EXPECT_GT(lastChapter.differingShare(menu, menu.whole()), kOtherScreen);
    EXPECT_GT(lastChapter.differingShare(story, menu.whole()), kOtherScreen);
    EXPECT_LT(menuAgain.differingShare(menu, menu.whole()), kSamePicture);
    IMG_Quit();
}

}  // namespace
}  // namespace e2e
