/*
 * Steps a SheetSprite through small fixed updates and checks which frame it shows, where it is
 * drawn, and how its timers and effects run. One update call drives animation, timers and effects
 * alike, so the tests only differ in what they attach before stepping. Many of them cover
 * callbacks that change the sprite from within its own update, such as an end action that starts
 * another animation or clears the effects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/scene/SceneGroup.h"
#include "platform/scene/SheetSprite.h"
#include "platform/scene/SpriteBlink.h"
#include "platform/scene/SpriteFade.h"
#include "platform/scene/SpriteGrow.h"
#include "platform/scene/ViewCamera.h"
#include "platform/testing/RecordingRenderer.h"
#include "platform/testing/RecordingTexture.h"

namespace platform {
namespace {

using Kind = RecordingRenderer::Call::Kind;

// A sheet of 4 x 2 frames of 16 x 16 pixels: frames 0 to 7.
class SheetSpriteTest : public ::testing::Test {
  protected:
    SheetSpriteTest() { sprite.loadSheet(&sheet, 16, 16); }

    // Advances in frames of 1/128 s, a step that adds up without rounding.
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest whole number of frames, so run(0.125) makes exactly 16
        // updates.
        for (int i = 0; i < static_cast<int>(seconds * 128 + 0.5); ++i) sprite.update(kFrame);
    }
    static constexpr double kFrame = 1.0 / 128;

    // Declared before the sprite, which is given its address, so the texture outlives it.
    RecordingTexture sheet{64, 32};
    SheetSprite sprite;
};

TEST_F(SheetSpriteTest, FramesAreCutRowByRowAndTheHitboxTakesTheFrameSize) {
    EXPECT_EQ(sprite.frameCount(), 8);
    EXPECT_FLOAT_EQ(sprite.width, 16);
    EXPECT_FLOAT_EQ(sprite.height, 16);
    RecordingRenderer renderer;
    ViewCamera camera(800, 480);
    sprite.showFrame(6);
    sprite.draw(renderer, camera);
    ASSERT_EQ(renderer.calls().size(), 1u);
    // With four frames to a row, frame 6 is column 2 of row 1, so its picture starts at 2 * 16 =
    // 32 across and 16 down.
    EXPECT_FLOAT_EQ(renderer.calls()[0].source.x, 32);
    EXPECT_FLOAT_EQ(renderer.calls()[0].source.y, 16);
}

TEST_F(SheetSpriteTest, ALoopedAnimationShowsItsSecondEntryFirstAndStepsOncePerPeriod) {
    sprite.addAnimation("walk", {4, 5, 6}, 8, true);
    sprite.play("walk");
    EXPECT_EQ(sprite.frame(), 5);
    struct Step {
        double after;
        int frame;
    };
    // At rate 8 an entry lasts 0.125 s. The first half period still shows 5, the second completes
    // it and brings 6, and then the loop goes back to 4, the entry that play() skipped.
    for (Step step : {Step{0.0625, 5}, Step{0.0625, 6}, Step{0.125, 4}, Step{0.125, 5}, Step{0.125, 6}}) {
        run(step.after);
        EXPECT_EQ(sprite.frame(), step.frame);
    }
}

TEST_F(SheetSpriteTest, ANonLoopedAnimationStaysOnItsLastEntryAndRunsItsEndActionAtEveryLaterStep) {
    int ends = 0;
    sprite.addAnimation("die", {1, 2, 3}, 8, false, [&] { ++ends; });
    sprite.play("die");
    // play() already shows the second entry, 2, so one period is enough to reach the last one and
    // run the end action.
    run(0.125);
    EXPECT_EQ(sprite.frame(), 3);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(sprite.animationAtEnd());
    run(0.25);
    EXPECT_EQ(sprite.frame(), 3);
    // Two more periods have passed, and each ran the end action again. An action that must happen
    // only once has to guard against this itself.
    EXPECT_EQ(ends, 3);
}

TEST_F(SheetSpriteTest, RatesBelowOneCountAsFifteen) {
    for (double rate : {0.0, 0.5, -3.0}) {
        SheetSprite s;
        s.loadSheet(&sheet, 16, 16);
        s.addAnimation("a", {0, 1, 2}, rate, true);
        s.play("a");
        // One millisecond short of 1/15 s the second entry is still shown; the next update goes
        // one millisecond past it and brings the third.
        s.update(1.0 / 15 - 0.001);
        EXPECT_EQ(s.frame(), 1) << rate;
        s.update(0.002);
        EXPECT_EQ(s.frame(), 2) << rate;
    }
}

TEST_F(SheetSpriteTest, RequestingTheCurrentAnimationLetsItRunOnUnlessARestartIsAsked) {
    sprite.addAnimation("walk", {4, 5, 6, 7}, 8, true);
    sprite.addAnimation("once", {0, 1, 2}, 8, false);
    sprite.play("walk");
    run(0.125);
    sprite.play("walk");
    EXPECT_EQ(sprite.frame(), 6);
    sprite.play("walk", true);
    EXPECT_EQ(sprite.frame(), 5);

    sprite.play("once");
    run(0.5);
    sprite.play("once");  // finished, and still not restarted
    // A restart would show 1, the second entry; the finished animation stays on 2 instead.
    EXPECT_EQ(sprite.frame(), 2);
}

TEST_F(SheetSpriteTest, ShowingASingleFrameStopsTheAnimation) {
    sprite.addAnimation("walk", {4, 5, 6}, 10, true);
    sprite.play("walk");
    sprite.showFrame(2);
    run(0.5);
    EXPECT_EQ(sprite.frame(), 2);
    // Showing a single frame also clears the current name, which is why play("walk") below counts
    // as a new request and starts again at 5.
    EXPECT_TRUE(sprite.animation().empty());
    sprite.play("walk");  // after a single frame the same name starts again
    EXPECT_EQ(sprite.frame(), 5);
}

TEST_F(SheetSpriteTest, AnEndActionMayStartTheNextAnimation) {
    sprite.addAnimation("start", {0, 1}, 8, false, [&] { sprite.play("end"); });
    sprite.addAnimation("end", {4, 5, 6}, 8, false);
    sprite.play("start");
    // The second entry of "start" is also its last, so the first step after play() already runs
    // the end action. "end" then shows its own second entry, 5, at once, and the step in progress
    // must not move it on.
    run(0.125);
    EXPECT_EQ(sprite.animation(), "end");
    EXPECT_EQ(sprite.frame(), 5);
}

TEST_F(SheetSpriteTest, FramesBeyondTheSheetAndMissingTexturesDrawNothing) {
    RecordingRenderer renderer;
    ViewCamera camera(800, 480);
    sprite.showFrame(99);
    sprite.draw(renderer, camera);
    SheetSprite blank;
    // Without a texture the sprite still takes the frame size as its hitbox, so code that relies
    // on its size keeps working.
    blank.loadSheet(nullptr, 16, 16);
    blank.draw(renderer, camera);
    EXPECT_TRUE(renderer.calls().empty());
    EXPECT_FLOAT_EQ(blank.width, 16);
}

TEST_F(SheetSpriteTest, DrawingAppliesOffsetScaleAboutTheOriginScrollFactorAndZoom) {
    ViewCamera camera(800, 480);
    camera.setZoom(2);
    camera.setScroll({10, 20});
    sprite.placeAt(100, 50);
    sprite.offset = {6, 4};
    sprite.scale = {2, 2};
    sprite.origin = {8, 8};
    sprite.flipX = true;
    struct Case {
        Point scrollFactor;
        bool zoomed;
        Rect expected;
    };
    // Picture top-left (94, 46), scaled by 2 about (8, 8): (86, 38), 32 x 32 in the world.
    for (Case c : {Case{{1, 1}, true, {152, 36, 64, 64}}, Case{{0, 0}, true, {172, 76, 64, 64}},
                   Case{{0, 0}, false, {86, 38, 32, 32}}}) {
        RecordingRenderer renderer;
        sprite.scrollFactor = c.scrollFactor;
        sprite.zoomed = c.zoomed;
        sprite.draw(renderer, camera);
        ASSERT_EQ(renderer.calls().size(), 1u);
        const Rect& target = renderer.calls()[0].target;
        EXPECT_FLOAT_EQ(target.x, c.expected.x);
        EXPECT_FLOAT_EQ(target.y, c.expected.y);
        EXPECT_FLOAT_EQ(target.w, c.expected.w);
        EXPECT_FLOAT_EQ(target.h, c.expected.h);
        EXPECT_TRUE(renderer.calls()[0].style.flipX);
    }
}

TEST_F(SheetSpriteTest, TimersAdvanceWithTheSpritesUpdates) {
    int fired = 0;
    sprite.timers().start(0.5, [&] { ++fired; });
    // 0.5 s are 64 steps: after 63 the timer is silent, and the next one fires it.
    run(0.5 - kFrame);
    EXPECT_EQ(fired, 0);
    run(kFrame);
    EXPECT_EQ(fired, 1);
}

// The stick button's case: each frame the owner sets an alpha, then the blink has its say.
TEST_F(SheetSpriteTest, BlinkSwapsZeroAndTheStartingAlphaAndRestoresItBeforeItsEndAction) {
    sprite.alpha = 0.3f;
    bool ended = false;
    // The starting alpha of 0.3 has to be taken when the effect is added, since the owner has
    // already set 0 by the first update.
    sprite.addEffect(std::make_unique<SpriteBlink>(5 * kFrame, [&] {
        ended = true;
        sprite.alpha = 0;
    }));
    struct Frame {
        float ownerAlpha;
        float shown;
    };
    // The blink looks at the alpha the owner has just set: 0 turns into the starting 0.3, anything
    // else into 0.
    for (Frame f : {Frame{0, 0.3f}, Frame{1, 0}, Frame{0.3f, 0}, Frame{0, 0.3f}}) {
        sprite.alpha = f.ownerAlpha;
        sprite.update(kFrame);
        EXPECT_FLOAT_EQ(sprite.alpha, f.shown);
        EXPECT_FALSE(ended);
    }
    sprite.alpha = 1;
    sprite.update(kFrame);
    EXPECT_TRUE(ended);
    // The 0 comes from the end action. If the blink restored the starting alpha after that action,
    // 0.3 would remain.
    EXPECT_FLOAT_EQ(sprite.alpha, 0);
    EXPECT_FALSE(sprite.hasEffects());
}

TEST_F(SheetSpriteTest, GrowAndFadeMoveLinearlyToTheirTargetsThenRunTheirEndActionOnce) {
    int grown = 0;
    int faded = 0;
    sprite.scale = {0.1f, 0.1f};
    sprite.alpha = 0;
    sprite.addEffect(std::make_unique<SpriteGrow>(1.0, Point{1, 2}, [&] { ++grown; }));
    sprite.addEffect(std::make_unique<SpriteFade>(0.5, 1.0f, [&] { ++faded; }));
    run(0.25);
    // A quarter of the way from 0.1 to 1 is 0.1 + 0.9 * 0.25 = 0.325, and from 0.1 to 2 it is
    // 0.575. The fade lasts half as long and so is half done.
    EXPECT_NEAR(sprite.scale.x, 0.325f, 1e-4);
    EXPECT_NEAR(sprite.scale.y, 0.575f, 1e-4);
    EXPECT_NEAR(sprite.alpha, 0.5f, 1e-4);
    // Runs past the end of both effects, which must stop exactly on their targets and not run
    // their end actions again.
    run(1.0);
    EXPECT_FLOAT_EQ(sprite.scale.x, 1);
    EXPECT_FLOAT_EQ(sprite.scale.y, 2);
    EXPECT_FLOAT_EQ(sprite.alpha, 1);
    EXPECT_EQ(grown, 1);
    EXPECT_EQ(faded, 1);
}

TEST_F(SheetSpriteTest, AnEffectsEndActionMayClearTheEffectsOrStartANewOne) {
    sprite.addEffect(std::make_unique<SpriteFade>(kFrame, 0.5f, [&] {
        sprite.clearEffects();
        sprite.addEffect(std::make_unique<SpriteGrow>(kFrame, Point{3, 3}));
    }));
    sprite.update(kFrame);
    // The new effect must survive the removal of the finished one. It is also not advanced in the
    // update that added it, or its single frame would already be over.
    EXPECT_TRUE(sprite.hasEffects());
    sprite.update(kFrame);
    EXPECT_FLOAT_EQ(sprite.scale.x, 3);
    EXPECT_FALSE(sprite.hasEffects());
}

// A sprite that, like the level's entities, does its own work and then the sprite's update.
class StartsATimerInItsFirstUpdate : public SheetSprite {
  public:
    explicit StartsATimerInItsFirstUpdate(int& firedInUpdate) : firedInUpdate_(firedInUpdate) {}
    void update(double elapsed) override {
        if (++updates_ == 1) {
            // Started before the base update in the same call. The callback notes the number of
            // the update it fires in.
            timers().start(2 * kStep, [this] { firedInUpdate_ = updates_; });
        }
        SheetSprite::update(elapsed);
    }
    static constexpr double kStep = 1.0 / 128;

  private:
    int& firedInUpdate_;
    int updates_ = 0;
};

TEST(SheetSpriteTimers, ATimerStartedInTheSpritesUpdateInItsGroupCountsFromItsNextUpdate) {
    int firedInUpdate = 0;
    SceneGroup group;
    group.add(std::make_unique<StartsATimerInItsFirstUpdate>(firedInUpdate));
    for (int i = 0; i < 4; ++i) group.update(StartsATimerInItsFirstUpdate::kStep);
    // Updates 2 and 3 make up the two steps; the update that started the timer does not count.
    EXPECT_EQ(firedInUpdate, 3);
}

}  // namespace
}  // namespace platform
