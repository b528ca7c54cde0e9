/*
 * Checks FadeTransition on a real engine by stepping time in frames of 0.05 s. Each test begins
 * with one "menu" screen that owns the transition, then reads the top of the stack, the camera's
 * fade and the list of screens the factory made. Together these show when the replacement happens,
 * and whether it happens at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Screen.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/ViewCamera.h"
#include "src/States/FadeTransition.h"
#include "tests/platform/scene/EngineRig.h"

namespace {

// A screen that knows its name.
class Named : public platform::Screen {
  public:
    explicit Named(std::string name) : name(std::move(name)) {}
    std::string name;
};

class FadeTransitionTest : public ::testing::Test {
  protected:
    FadeTransitionTest() { owner_ = &rig_.engine.screens().push(std::make_unique<Named>("menu")); }

    platform::Engine::ScreenFactory screenNamed(std::string name) {
        // The name is captured by copy because the factory runs long after this call returns. It
        // is logged when the screen is made, not when requested, so an empty made_ means no
        // transition reached its replacement.
        return [this, name] {
            made_.push_back(name);
            return std::make_unique<Named>(name);
        };
    }
    std::string top() { return static_cast<Named*>(rig_.engine.screens().top())->name; }
    void run(double seconds) {
        // The small tolerance absorbs rounding in the repeated sum, which could otherwise add a
        // frame: run(0.45) is meant to take exactly nine.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            rig_.engine.frame(0.05);
        }
    }
    platform::ViewCamera& camera() { return rig_.engine.camera(); }

    platform::testing::EngineRig rig_;
    // Owned by the screen stack, so it must not be used once "menu" has been replaced.
    platform::Screen* owner_ = nullptr;
    std::vector<std::string> made_;
};

TEST_F(FadeTransitionTest, ReplacesTheScreenOnceBlackThenFadesIn) {
    int before = 0;
    FadeTransition::start(*owner_, {.fadeOutSeconds = 0.5,
                                    .fadeInSeconds = 1.0,
                                    .target = screenNamed("levels"),
                                    .beforeReplace = [&before] { ++before; }});
    // 0.45 s of a 0.5 s fade-out: nearly black, but the menu must still be there. The next two
    // frames cross the end.
    run(0.45);
    EXPECT_EQ(top(), "menu");
    EXPECT_GT(camera().fadeAlpha(), 0.8f);
    run(0.1);
    EXPECT_EQ(top(), "levels");
    EXPECT_EQ(before, 1);
    EXPECT_EQ(rig_.engine.screens().size(), 1u);
    run(0.5);
    // Half of the one-second fade-in has passed; the tolerance allows for one frame, 0.05, either
    // way.
    EXPECT_NEAR(camera().fadeAlpha(), 0.5f, 0.06f);
    run(0.55);
    EXPECT_FALSE(camera().fading());
}

TEST_F(FadeTransitionTest, OnlyTheLastRequestedTransitionHappens) {
    FadeTransition::start(
        *owner_,
        {.fadeOutSeconds = 1, .fadeInSeconds = 1, .target = screenNamed("first"), .beforeReplace = {}});
    run(0.7);
    FadeTransition::start(
        *owner_,
        {.fadeOutSeconds = 1, .fadeInSeconds = 1, .target = screenNamed("second"), .beforeReplace = {}});
    // 1.65 s after the first request, well past its own end, yet only 0.95 s into the second.
    run(0.95);
    EXPECT_EQ(top(), "menu");  // a full new second of fade-out
    run(0.1);
    EXPECT_EQ(top(), "second");
    EXPECT_EQ(made_, std::vector<std::string>{"second"});
    // Long enough for the second fade-in to finish and for a leftover first request to show
    // itself.
    run(2);
    EXPECT_EQ(made_.size(), 1u);
}

TEST_F(FadeTransitionTest, WaitsUntilTheScreenIsOnTopAgain) {
    FadeTransition::start(
        *owner_,
        {.fadeOutSeconds = 0.5, .fadeInSeconds = 0.5, .target = screenNamed("levels"), .beforeReplace = {}});
    platform::Screen& cover = rig_.engine.screens().push(std::make_unique<Named>("popup"));
    // Three times the fade-out: the screen stays black and the replacement waits for as long as
    // the owner is covered.
    run(1.5);
    EXPECT_EQ(top(), "popup");
    EXPECT_EQ(rig_.engine.screens().size(), 2u);
    EXPECT_FLOAT_EQ(camera().fadeAlpha(), 1);

    rig_.engine.screens().remove(cover);
    // One frame is enough, as the fade-out is already over; the fade-in only begins now.
    run(0.05);
    EXPECT_EQ(top(), "levels");
    EXPECT_EQ(rig_.engine.screens().size(), 1u);
    EXPECT_TRUE(camera().fading());
}

TEST_F(FadeTransitionTest, ScreenLeftMeanwhileOnlyLiftsTheCover) {
    FadeTransition::start(
        *owner_,
        {.fadeOutSeconds = 0.5, .fadeInSeconds = 0.5, .target = screenNamed("levels"), .beforeReplace = {}});
    run(0.2);
    // The owner leaves the stack 0.2 s into the fade-out, so at black there is nothing left to
    // replace.
    rig_.engine.screens().replace(std::make_unique<Named>("elsewhere"));
    run(0.4);
    EXPECT_EQ(top(), "elsewhere");
    // 1.2 s in all, past both half-second fades, so the cover must be fully lifted.
    run(0.6);
    EXPECT_EQ(top(), "elsewhere");
    EXPECT_TRUE(made_.empty());
    EXPECT_FALSE(camera().fading());
    EXPECT_FLOAT_EQ(camera().fadeAlpha(), 0);
}

}  // namespace
