/*
 * Plays the story screen in a test rig and checks its chapter pictures, its music and how it gives
 * way to the menu. A ScreenRig supplies screen stack, audio and time, and StoryClock turns moments
 * of the schedule into runs of that rig. The schedule stands still under a covering screen while a
 * fade already begun goes on, so the tests with a cover count the two times apart. Once the menu
 * has taken over, the reference from open must not be used again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/scene/SheetSprite.h"
#include "src/States/pages/HistoriaState.h"
#include "src/States/menus/OptionsState.h"
#include "tests/States/pages/ScreenRig.h"

namespace {

using pages_test::ScreenRig;

constexpr float kExitX = 76;  // the exit button's middle at SCALE_FACTOR 1
constexpr float kExitY = 451;

// Runs the rig on to the given time since the story opened.
class StoryClock {
  public:
    explicit StoryClock(ScreenRig& rig) : rig_(rig) {}
    // Takes absolute times and runs the difference. Times must not go backwards, and a direct
    // rig.run in between would leave now_ behind.
    void runTo(double seconds) {
        rig_.run(seconds - now_);
        now_ = seconds;
    }

  private:
    ScreenRig& rig_;
    double now_ = 0;
};

TEST(Story, OpensOnChapterOneWithTheEndMusic) {
    ScreenRig rig(960, 640, 2);
    auto& story = rig.open<HistoriaState>();

    EXPECT_FALSE(rig.playing("musica"));
    ASSERT_TRUE(rig.playing("musicafinal1"));
    EXPECT_DOUBLE_EQ(rig.audio.playbacksOf("musicafinal1").back()->volume, 2);

    std::vector<platform::SceneObject*> paintOrder;
    story.members().forEachMember([&](platform::SceneObject& member) { paintOrder.push_back(&member); });
    ASSERT_GE(paintOrder.size(), 7u);
    for (int chapter = 1; chapter <= 7; ++chapter) {
        // Chapter 1 sits at index 6 and chapter 7 at index 0, so an earlier chapter covers the
        // later ones and its fade uncovers the next.
        EXPECT_EQ(paintOrder[static_cast<std::size_t>(7 - chapter)], &story.Cap(chapter)) << chapter;
        // Pictures of 1136 pixels centred on a screen of 960.
        EXPECT_FLOAT_EQ(story.Cap(chapter).x, -88);
        EXPECT_FLOAT_EQ(story.Cap(chapter).y, 0);
    }
}

TEST(Story, ChaptersFadeAwayOneAfterTheOtherOnTheirSchedule) {
    ScreenRig rig(800, 480, 1);
    auto& story = rig.open<HistoriaState>();
    StoryClock clock(rig);
    struct Window {
        double from;
        double to;
    };
    // Chapter 1 starts after the 1 s start timer and its own 5 s wait. Fades last 2 s; the pause
    // before the next is 3 s, but 4 s before chapter 5 and 2 s before chapter 7.
    const Window windows[] = {{6, 8}, {11, 13}, {16, 18}, {21, 23}, {27, 29}, {32, 34}, {36, 38}};

    for (int chapter = 1; chapter <= 7; ++chapter) {
        const Window& window = windows[chapter - 1];
        clock.runTo(window.from - 0.2);
        EXPECT_FLOAT_EQ(story.Cap(chapter).alpha, 1) << chapter;
        EXPECT_FLOAT_EQ(story.Cap(chapter).y, 0) << chapter;
        // The end of the last fade hands over to the menu, so at 38.2 s there would be no story
        // left to look at.
        if (chapter == 7) {
            break;
        }
        clock.runTo(window.to + 0.2);
        EXPECT_FLOAT_EQ(story.Cap(chapter).alpha, 0) << chapter;
        EXPECT_FLOAT_EQ(story.Cap(chapter).y, 1) << chapter;
        EXPECT_FLOAT_EQ(story.Cap(chapter + 1).alpha, 1) << chapter;
    }
    clock.runTo(37);
    EXPECT_GT(story.Cap(7).alpha, 0);
    EXPECT_LT(story.Cap(7).alpha, 1);
}

TEST(Story, WatchedToTheEndTheMenuTakesOverWithTheMenuMusic) {
    ScreenRig rig(800, 480, 1);
    auto& story = rig.open<HistoriaState>();
    StoryClock clock(rig);

    clock.runTo(37.8);
    EXPECT_EQ(rig.top(), &story);
    clock.runTo(38.3);
    EXPECT_EQ(rig.depth(), 1u);
    EXPECT_NE(dynamic_cast<OptionsState*>(rig.top()), nullptr);
    EXPECT_FALSE(rig.playing("musicafinal1"));
    ASSERT_TRUE(rig.playing("musica"));
    EXPECT_DOUBLE_EQ(rig.audio.playbacksOf("musica").back()->volume, 0.75);
}

class StoryLeftEarly : public ::testing::TestWithParam<double> {};

TEST_P(StoryLeftEarly, ReturnsToTheMenuAndCancelsWhatHasNotRun) {
    ScreenRig rig(800, 480, 1);
    rig.open<HistoriaState>();
    StoryClock clock(rig);
    clock.runTo(GetParam());
    rig.tap(kExitX, kExitY);

    platform::Screen* menu = rig.top();
    EXPECT_NE(dynamic_cast<OptionsState*>(menu), nullptr);
    EXPECT_EQ(rig.depth(), 1u);
    EXPECT_FALSE(rig.playing("musicafinal1"));
    ASSERT_TRUE(rig.playing("musica"));
    // Leaving by the button starts the menu music at 2, unlike the 0.75 after the full story.
    EXPECT_DOUBLE_EQ(rig.audio.playbacksOf("musica").back()->volume, 2);
    std::size_t musicStarts = rig.audio.playbacksOf("musica").size();
    std::size_t storyMusicStarts = rig.audio.playbacksOf("musicafinal1").size();

    // 40 s outlast the whole 38 s schedule; a step left pending would show as a second menu or
    // another start of either music.
    rig.run(40);
    EXPECT_EQ(rig.top(), menu);
    EXPECT_EQ(rig.depth(), 1u);
    EXPECT_EQ(rig.audio.playbacksOf("musica").size(), musicStarts);
    EXPECT_TRUE(rig.playing("musica"));
    EXPECT_EQ(rig.audio.playbacksOf("musicafinal1").size(), storyMusicStarts);
}

// Before the schedule starts, and while the last chapter fades.
INSTANTIATE_TEST_SUITE_P(Moments, StoryLeftEarly, ::testing::Values(0.5, 37.0));

TEST(Story, TheScheduleCountsOnlyTimeOnTopButTheFadesRunOnWhileCovered) {
    ScreenRig rig(800, 480, 1);
    auto& story = rig.open<HistoriaState>();
    rig.run(0.5);
    rig.engine.screens().push(std::make_unique<platform::Screen>());
    rig.run(3);
    rig.engine.screens().pop();

    // Half a second of the start timer is left, then chapter 1 waits 5 s.
    rig.run(5.3);
    // 0.5 + 5.3 = 5.8 s on top, just short of the 6 s at which chapter 1 fades; counting the 3
    // covered seconds would give 8.8.
    EXPECT_FLOAT_EQ(story.Cap(1).alpha, 1);
    rig.run(0.5);
    EXPECT_LT(story.Cap(1).alpha, 1);

    rig.engine.screens().push(std::make_unique<platform::Screen>());
    // The fade has run 0.3 s of its 2, so the 2 covered seconds are enough to finish it.
    rig.run(2);
    EXPECT_FLOAT_EQ(story.Cap(1).alpha, 0);
}

TEST(Story, AnEndWhileCoveredWaitsForTheStoryToBeOnTop) {
    ScreenRig rig(800, 480, 1);
    rig.open<HistoriaState>();
    StoryClock clock(rig);
    clock.runTo(37);
    platform::Screen& cover = rig.engine.screens().push(std::make_unique<platform::Screen>());
    // The last fade ends at 38 s under the cover, yet story and music stay until the cover is
    // gone.
    clock.runTo(39);
    EXPECT_EQ(rig.top(), &cover);
    EXPECT_EQ(rig.depth(), 2u);
    EXPECT_TRUE(rig.playing("musicafinal1"));

    rig.engine.screens().pop();
    rig.run(0.1);
    EXPECT_EQ(rig.depth(), 1u);
    EXPECT_NE(dynamic_cast<OptionsState*>(rig.top()), nullptr);
    EXPECT_TRUE(rig.playing("musica"));
}

}  // namespace
