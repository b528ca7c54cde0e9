/*
 * Checks a button's clicks, animation frames, label and hit area on a bare engine, without the
 * game's Main. The fixture pushes an empty screen, adds one button to it and counts clicks through
 * a callback. Touches are only handed to the engine, and the button answers in the frame that
 * follows, so press() and release() each run one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/text/GlyphFont.h"
#include "platform/text/GlyphText.h"
#include "platform/scene/SceneGroup.h"
#include "platform/scene/Screen.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/ViewCamera.h"
#include "src/ui/LabelButton.h"
#include "tests/platform/scene/EngineRig.h"

namespace {

using platform::TouchEvent;

// A button of 100 x 40 at (50, 60) on a screen of its own.
class LabelButtonTest : public ::testing::Test {
  protected:
    LabelButtonTest() {
        rig_.engine.screens().push(std::make_unique<platform::Screen>());
        auto button = std::make_unique<LabelButton>(rig_.engine.pointer(), 50, 60, nullptr, 100, 40);
        button->onClick([this] { ++clicks_; });
        // The screen owns the button from here on; button_ is a plain pointer that lasts as long
        // as that screen.
        button_ = &screen().add(std::move(button));
    }

    platform::Screen& screen() { return *rig_.engine.screens().top(); }
    void touch(TouchEvent::Phase phase, float x, float y) { rig_.engine.handleTouch({phase, 0, x, y}); }
    void frame() { rig_.engine.frame(1.0 / 30); }
    void press(float x, float y) {
        touch(TouchEvent::Phase::Down, x, y);
        frame();
    }
    void release(float x, float y) {
        touch(TouchEvent::Phase::Up, x, y);
        frame();
    }

    platform::testing::EngineRig rig_;
    LabelButton* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(LabelButtonTest, FiresOnTheReleaseOverItWhereverThePressBegan) {
    struct Case {
        const char* name;
        platform::Point pressAt;
        platform::Point releaseAt;
        int clicks;
    };
    // The hit area runs from (50, 60) up to, but not including, (150, 100). That is why a release
    // at (50, 60) counts and one at (150, 100) does not.
    const std::vector<Case> cases = {
        {"press and release on it", {60, 70}, {140, 90}, 1},
        {"press beside, release on it", {10, 10}, {100, 80}, 1},
        {"press on it, release beside", {60, 70}, {200, 80}, 0},
        {"right and bottom edges lie outside", {60, 70}, {150, 100}, 0},
        {"top-left corner lies inside", {10, 10}, {50, 60}, 1},
    };
    for (const Case& c : cases) {
        clicks_ = 0;
        press(c.pressAt.x, c.pressAt.y);
        EXPECT_EQ(clicks_, 0) << c.name;
        // The move and the release arrive in the same frame, so the button is judged at the
        // release point without having been updated there before.
        touch(TouchEvent::Phase::Move, c.releaseAt.x, c.releaseAt.y);
        release(c.releaseAt.x, c.releaseAt.y);
        EXPECT_EQ(clicks_, c.clicks) << c.name;
    }
}

TEST_F(LabelButtonTest, CanFireOnThePressInstead) {
    // The second argument, false, moves the click from release to press. The new callback takes
    // the place of the fixture's one; if both stayed, the release would raise the count to 2.
    button_->onClick([this] { ++clicks_; }, false);
    press(60, 70);
    EXPECT_EQ(clicks_, 1);
    frame();  // held: no new press
    release(60, 70);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(LabelButtonTest, ShowsDownWhileHeldAndHoverAfterTheRelease) {
    platform::FakeFontRasterizer rasterizer;
    platform::GlyphFont font(rig_.renderer, rasterizer, std::vector<std::uint8_t>{1}, 20, U"ab");
    // The vertical offset comes before the horizontal one: 12 puts the label at y 60 + 12 = 72,
    // and 3 puts it at x 50 + 3 = 53.
    button_->text("ab", &font, 12, 3);
    frame();
    EXPECT_EQ(button_->animation(), "idle");
    EXPECT_EQ(button_->frame(), 0);
    EXPECT_EQ(button_->label()->y, 72);

    press(60, 70);
    // The sheet's frames are 0 for idle, 1 for hover and 2 for down. While down, the label sinks
    // by one pixel, from 72 to 73, and returns on release.
    EXPECT_EQ(button_->frame(), 2);
    EXPECT_EQ(button_->pressedOffset(), 1);
    EXPECT_EQ(button_->label()->y, 73);
    EXPECT_EQ(button_->label()->x, 53);

    release(60, 70);
    frame();
    EXPECT_EQ(button_->frame(), 1);
    EXPECT_EQ(button_->label()->y, 72);

    // Held down and slid off the button: idle again.
    press(60, 70);
    touch(TouchEvent::Phase::Move, 300, 300);
    frame();
    EXPECT_EQ(button_->frame(), 0);
    EXPECT_EQ(button_->pressedOffset(), 0);
}

TEST_F(LabelButtonTest, LabelIsMadeOnlyByText) {
    EXPECT_EQ(button_->texto, "");
    EXPECT_EQ(button_->label(), nullptr);
    // Even an empty string creates the label, and text() returns the button itself so that calls
    // can be chained.
    LabelButton& chained = button_->text("");
    EXPECT_EQ(&chained, button_);
    ASSERT_NE(button_->label(), nullptr);
    EXPECT_EQ(button_->label()->text(), "");
    button_->text("Un tesoro", nullptr, 500, 500);
    EXPECT_EQ(button_->texto, "Un tesoro");
    // Other code keeps its own data in texto.
    button_->texto = "dato";
    EXPECT_EQ(button_->texto, "dato");
}

TEST_F(LabelButtonTest, HitBoxGrowsWithScaleAndMovesWithItsGroup) {
    auto group = std::make_unique<platform::SceneGroup>(200, 100);
    auto inner = std::make_unique<LabelButton>(rig_.engine.pointer(), 10, 20, nullptr, 100, 40);
    LabelButton& scaled = group->add(std::move(inner));
    scaled.scale = {2, 1.5f};
    // Adding 10 tells this button's click apart from the fixture button's, which adds 1.
    scaled.onClick([this] { clicks_ += 10; });
    screen().add(std::move(group));

    // The group's position is added to the button's, 200 + 10 and 100 + 20, and the size is
    // multiplied by the scale, 100 * 2 and 40 * 1.5. Unscaled, the area would end at (310, 160),
    // short of the touch at (405, 175).
    platform::Rect area = scaled.hitArea();
    EXPECT_FLOAT_EQ(area.x, 210);
    EXPECT_FLOAT_EQ(area.y, 120);
    EXPECT_FLOAT_EQ(area.w, 200);
    EXPECT_FLOAT_EQ(area.h, 60);

    press(405, 175);  // inside only because of the scale
    release(405, 175);
    EXPECT_EQ(clicks_, 10);
}

TEST_F(LabelButtonTest, FixedButtonIsHitAtTheViewPosition) {
    rig_.engine.camera().setZoom(2);
    rig_.engine.camera().setScroll({1000, 1000});
    // With a scroll factor of 0 the camera's scroll is ignored and only its zoom counts: the touch
    // at (120, 140) divided by 2 is (60, 70), inside the button.
    button_->scrollFactor = {0, 0};
    press(120, 140);  // view position (60, 70)
    release(120, 140);
    EXPECT_EQ(clicks_, 1);

    button_->scrollFactor = {1, 1};  // now hit in the world, where (60, 70) lies far away
    press(120, 140);
    release(120, 140);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(LabelButtonTest, CallbackMayReplaceItsOwnScreen) {
    button_->onClick([this] {
        ++clicks_;
        // The replaced screen owns the button whose callback is running, so button_ must not be
        // used after this. The callback captures the fixture, which outlives both.
        rig_.engine.screens().replace(std::make_unique<platform::Screen>());
    });
    press(60, 70);
    release(60, 70);
    frame();
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(rig_.engine.screens().size(), 1u);
}

}  // namespace
