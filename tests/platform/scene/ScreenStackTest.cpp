/*
 * Runs a whole engine on test doubles and checks how its screen stack creates, updates, draws and
 * disposes screens, together with focus loss, timers, tweens and touches. JournalScreen notes its
 * life in a journal and paints one fill whose red value identifies it, so the renderer's calls
 * give the draw order. A push creates the screen at once, while a popped screen lives until the
 * end of the next frame. Tests therefore call frame() before they look for a disposal. Many clear
 * the journal after the setup, to compare only what the step under test wrote.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Lifecycle.h"
#include "platform/scene/FocusPause.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Screen.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/TweenRunner.h"
#include "platform/scene/ViewCamera.h"
#include "tests/platform/scene/EngineRig.h"

namespace platform {
namespace {

using testing::EngineRig;
using Kind = RecordingRenderer::Call::Kind;

// A screen that writes what happens to it into a shared journal and draws one fill of its own
// colour, so the draw order can be read back from the renderer.
class JournalScreen : public Screen {
  public:
    JournalScreen(std::string name, std::vector<std::string>& journal, std::uint8_t shade = 0)
        : name_(std::move(name)), journal_(journal), shade_(shade) {}
    ~JournalScreen() override { journal_.push_back(name_ + " freed"); }

    void create() override {
        journal_.push_back(name_ + " create");
        if (onCreate) onCreate(*this);
    }
    void update(double elapsed) override {
        journal_.push_back(name_ + " update");
        // The hook runs before the base update. The timer test further down depends on this order,
        // since its timer is started before the screen advances its timers in the same call.
        if (onUpdate) onUpdate(*this);
        Screen::update(elapsed);
    }
    // Does not call the base class, so members added to a JournalScreen are not painted and each
    // draw leaves exactly one fill.
    void draw(Renderer& renderer) override { renderer.fillRect({0, 0, 1, 1}, Color{shade_, 0, 0, 255}); }
    void destroy() override { journal_.push_back(name_ + " destroy"); }
    void dispose() override {
        journal_.push_back(name_ + " dispose");
        Screen::dispose();
    }

    std::function<void(JournalScreen&)> onCreate;
    std::function<void(JournalScreen&)> onUpdate;

  private:
    std::string name_;
    std::vector<std::string>& journal_;
    std::uint8_t shade_;
};

class ScreenStackTest : public ::testing::Test {
  protected:
    JournalScreen& push(const std::string& name, std::uint8_t shade = 0) {
        // The cast is valid because the object pushed is the JournalScreen made right here. The
        // stack owns it, so the reference must not be used after the screen has been popped and
        // disposed.
        return static_cast<JournalScreen&>(
            stack().push(std::make_unique<JournalScreen>(name, journal, shade)));
    }
    ScreenStack& stack() { return rig.engine.screens(); }
    std::vector<std::uint8_t> drawnShades() const {
        std::vector<std::uint8_t> shades;
        // Collects every recorded fill, so a fade or a pause cover would show up among the shades
        // too.
        for (const auto& call : rig.renderer.callsOf(Kind::Fill)) {
            shades.push_back(call.color.r);
        }
        return shades;
    }
    bool journalHas(const std::string& entry) const {
        return std::find(journal.begin(), journal.end(), entry) != journal.end();
    }

    // Declared before the rig, and so destroyed after it: screens still on the stack write to the
    // journal while the engine is taken down.
    std::vector<std::string> journal;
    EngineRig rig;
};

TEST_F(ScreenStackTest, PushCreatesAtOnceWithTheEngineReachable) {
    Engine* seen = nullptr;
    auto screen = std::make_unique<JournalScreen>("a", journal);
    screen->onCreate = [&](JournalScreen& s) { seen = &s.engine(); };
    EXPECT_FALSE(screen->pushed());
    // Asking for the engine before the push throws, so a screen can use it from create() onwards
    // but not in its constructor.
    EXPECT_THROW(screen->engine(), std::logic_error);
    stack().push(std::move(screen));
    EXPECT_EQ(journal, std::vector<std::string>{"a create"});
    EXPECT_EQ(seen, &rig.engine);
}

TEST_F(ScreenStackTest, CoveredScreensAreFrozenUnlessTheyAskToBeUpdated) {
    JournalScreen& bottom = push("bottom");
    push("middle");
    push("top");
    bottom.updateWhenCovered = true;
    journal.clear();
    rig.engine.frame(0.016);
    // "middle" is missing because it is covered and did not ask for updates. The updates run from
    // the bottom to the top.
    EXPECT_EQ(journal, (std::vector<std::string>{"bottom update", "top update"}));
}

TEST_F(ScreenStackTest, CoveredScreensAreDrawnBottomUpOnlyWhenTheyKeepDrawWhenCovered) {
    push("level", 1);
    JournalScreen& menu = push("menu", 2);
    push("popup", 3);
    menu.drawWhenCovered = false;
    rig.engine.frame(0.016);
    // The covered level is drawn by default and only the menu, which switched this off, is left
    // out.
    EXPECT_EQ(drawnShades(), (std::vector<std::uint8_t>{1, 3}));
}

TEST_F(ScreenStackTest, PoppedScreensAreDisposedAfterTheFrameAndNeverDestroyed) {
    push("level");
    JournalScreen& popup = push("popup", 9);
    // The screen pops itself while its own update is running, so it must stay alive until that
    // call has returned. Disposal therefore waits for the end of the frame.
    popup.onUpdate = [&](JournalScreen&) { stack().pop(); };
    journal.clear();
    rig.engine.frame(0.016);
    // The level gets no update in this frame, although the pop uncovers it.
    EXPECT_EQ(journal, (std::vector<std::string>{"popup update", "popup dispose", "popup freed"}));
    EXPECT_FALSE(journalHas("popup destroy"));
    EXPECT_EQ(drawnShades(), std::vector<std::uint8_t>{0});  // the popped screen is no longer drawn
    EXPECT_EQ(stack().size(), 1u);
}

TEST_F(ScreenStackTest, AScreenTheGameDisposedItselfIsNotDisposedAgain) {
    JournalScreen& level = push("level");
    JournalScreen& results = push("results");
    results.onUpdate = [&](JournalScreen&) {
        // The level is disposed by hand while still on the stack; replace() then takes it off, and
        // the stack must not dispose it a second time. "results", which was only popped, is still
        // disposed by the stack.
        level.dispose();
        stack().pop();
        stack().replace(std::make_unique<JournalScreen>("title", journal));
    };
    journal.clear();
    rig.engine.frame(0.016);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "level dispose"), 1);
    EXPECT_TRUE(journalHas("results dispose"));
    ASSERT_EQ(stack().size(), 1u);
    EXPECT_EQ(stack().top()->pushed(), true);
}

TEST_F(ScreenStackTest, ReplacePopsThenPushes) {
    push("select");
    journal.clear();
    stack().replace(std::make_unique<JournalScreen>("level", journal));
    // No "select dispose" yet: outside a frame the old screen waits for the next frame to be
    // disposed.
    EXPECT_EQ(journal, std::vector<std::string>{"level create"});
    EXPECT_EQ(stack().size(), 1u);
    rig.engine.frame(0.016);
    EXPECT_TRUE(journalHas("select dispose"));
}

TEST_F(ScreenStackTest, AScreenPushedDuringTheTopUpdateIsUpdatedInTheSameFrame) {
    JournalScreen& level = push("level");
    level.onUpdate = [&](JournalScreen& self) {
        self.onUpdate = nullptr;
        push("help");
    };
    journal.clear();
    rig.engine.frame(0.016);
    // The pushed screen is created inside the level's update and then gets its own, so it does not
    // lose a frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"level update", "help create", "help update"}));
}

TEST_F(ScreenStackTest, PushAndPopReleaseThePointerButTheLaterLiftStillCountsAsARelease) {
    push("level");
    Pointer& pointer = rig.engine.pointer();
    rig.engine.handleTouch({TouchEvent::Phase::Down, 0, 5, 5});
    ASSERT_TRUE(pointer.down());
    push("popup");
    EXPECT_FALSE(pointer.down());
    EXPECT_FALSE(pointer.pressed());

    rig.engine.handleTouch({TouchEvent::Phase::Down, 1, 6, 6});
    // The pop lets go of finger 1 just as the push let go of finger 0. Unlike after
    // Pointer::forgetTouches(), the later lift of finger 0 is still reported as a release.
    stack().pop();
    EXPECT_FALSE(pointer.down());
    rig.engine.handleTouch({TouchEvent::Phase::Up, 0, 7, 7});
    EXPECT_TRUE(pointer.released());
}

TEST_F(ScreenStackTest, EngineStartPushesTheFirstScreen) {
    // Outlives the rig declared after it, whose screen writes here when it is freed.
    std::vector<std::string> log;
    EngineRig started({}, [&] { return std::make_unique<JournalScreen>("title", log); });
    started.engine.start();
    EXPECT_EQ(log, std::vector<std::string>{"title create"});
    EXPECT_EQ(started.engine.screens().size(), 1u);
}

TEST_F(ScreenStackTest, FrameClearsToTheOpaqueClearColourAndDrawsTheFadeOnTop) {
    push("level", 1);
    rig.engine.setClearColor({0, 0, 0, 191});
    rig.engine.camera().fadeOut(0.2, {0, 0, 0, 255});
    rig.engine.frame(0.1);
    const auto& calls = rig.renderer.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, Kind::Clear);
    // The clear colour was set with alpha 191, but the frame is cleared with full opacity.
    EXPECT_EQ(calls[0].color.a, 255);
    EXPECT_EQ(calls[1].color.r, 1);  // the screen
    EXPECT_EQ(calls[2].kind, Kind::Fill);
    EXPECT_NEAR(calls[2].color.a, 128, 1);  // half-way through the fade
}

TEST_F(ScreenStackTest, AStallCountsAsATenthOfASecond) {
    auto& level = push("level");
    SceneObject& mover = level.add(std::make_unique<SceneObject>());
    mover.velocity = {100, 0};
    rig.engine.frame(5.0);
    // The 5 s count as 0.1 s, so the object moves 100 * 0.1 = 10. A negative time moves it neither
    // on nor back.
    EXPECT_FLOAT_EQ(mover.x, 10.0f);
    rig.engine.frame(-1.0);
    EXPECT_FLOAT_EQ(mover.x, 10.0f);
}

TEST_F(ScreenStackTest, FocusLossPushesThePauseAndReturnRemovesItWhereverItLies) {
    push("level");
    rig.engine.setFrameRate(60);
    rig.engine.handleTouch({TouchEvent::Phase::Down, 0, 5, 5});
    rig.lifecycle.emit(Lifecycle::Event::Deactivate);
    EXPECT_FALSE(rig.engine.focused());
    EXPECT_FALSE(rig.engine.pointer().down());
    // Without focus the engine runs at 20, but the rate that was set stays readable as 60.
    EXPECT_EQ(rig.engine.effectiveFrameRate(), 20);
    EXPECT_EQ(rig.engine.frameRate(), 60);
    ASSERT_EQ(stack().size(), 2u);
    EXPECT_NE(dynamic_cast<FocusPause*>(stack().top()), nullptr);

    rig.lifecycle.emit(Lifecycle::Event::Exiting);  // already paused: no second pause screen
    EXPECT_EQ(stack().size(), 2u);
    push("popup");  // something that came on top meanwhile stays

    rig.lifecycle.emit(Lifecycle::Event::Activate);
    EXPECT_TRUE(rig.engine.focused());
    EXPECT_EQ(rig.engine.effectiveFrameRate(), 60);
    ASSERT_EQ(stack().size(), 2u);
    // The stack was level, pause, popup. The pause is taken out of the middle, so the popup moves
    // down to index 1.
    EXPECT_EQ(dynamic_cast<FocusPause*>(&stack().at(1)), nullptr);
    rig.engine.frame(0.016);  // the removed pause screen is disposed without harm
}

TEST_F(ScreenStackTest, ReturnOfFocusGoesBackToTheStartRateWhateverTheScreenAsked) {
    push("menu");
    rig.engine.setFrameRate(30);
    rig.lifecycle.emit(Lifecycle::Event::Deactivate);
    EXPECT_EQ(rig.engine.effectiveFrameRate(), 20);
    rig.lifecycle.emit(Lifecycle::Event::Activate);
    EXPECT_EQ(rig.engine.frameRate(), 60);
    EXPECT_EQ(rig.engine.effectiveFrameRate(), 60);
    rig.engine.setFrameRate(30);  // the next screen's own rate holds again
    EXPECT_EQ(rig.engine.effectiveFrameRate(), 30);
}

TEST_F(ScreenStackTest, ATimerStartedInTheScreensUpdateCountsFromItsNextUpdate) {
    // A power of two, so the steps add up exactly and the frame in which the timer fires does not
    // depend on rounding.
    constexpr double kStep = 1.0 / 128;
    JournalScreen& level = push("level");
    int frame = 0;
    int firedInFrame = 0;
    level.onUpdate = [&](JournalScreen& screen) {
        if (frame == 1) {
            screen.timers().start(2 * kStep, [&] { firedInFrame = frame; });
        }
    };
    for (frame = 1; frame <= 4; ++frame) rig.engine.frame(kStep);
    // Started in frame 1, the timer counts frames 2 and 3. If the rest of the first update counted
    // as well, it would fire in frame 2.
    EXPECT_EQ(firedInFrame, 3);
}

TEST_F(ScreenStackTest, FocusPauseDimsTheScreenAndFreezesTheScreensBelow) {
    push("level", 1);
    rig.lifecycle.emit(Lifecycle::Event::Deactivate);
    journal.clear();
    rig.engine.frame(0.05);
    // The covered level is not updated but still drawn: its own fill comes first, then the pause's
    // cover across the full 800 width.
    EXPECT_TRUE(journal.empty());
    auto fills = rig.renderer.callsOf(Kind::Fill);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[1].color.a, FocusPause::kCover.a);
    EXPECT_FLOAT_EQ(fills[1].target.w, 800.0f);
}

TEST_F(ScreenStackTest, AScreensTimersStandStillWhileItIsCovered) {
    JournalScreen& splash = push("splash");
    int fired = 0;
    splash.timers().start(0.25, [&] { ++fired; });
    rig.engine.frame(0.1);
    push("popup");
    for (int i = 0; i < 5; ++i) rig.engine.frame(0.1);
    // Only the first 0.1 s has counted; the five covered frames add nothing. The two frames after
    // the pop bring it to 0.2 and then 0.3, which passes 0.25.
    EXPECT_EQ(fired, 0);
    stack().pop();
    rig.engine.frame(0.1);
    EXPECT_EQ(fired, 0);
    rig.engine.frame(0.1);
    EXPECT_EQ(fired, 1);
}

TEST_F(ScreenStackTest, TweensRunWhileTheirScreenIsCovered) {
    JournalScreen& results = push("results");
    SceneObject& mark = results.add(std::make_unique<SceneObject>());
    rig.engine.tweens().to(mark, 1.0, {.alpha = 0.0f});
    push("popup");
    rig.engine.frame(0.1);
    // Eleven frames in all, 1.1 s for a tween of 1 s, so rounding in the sum of the 0.1 steps
    // cannot leave it just short of its end.
    for (int i = 0; i < 10; ++i) rig.engine.frame(0.1);
    EXPECT_FLOAT_EQ(mark.alpha, 0.0f);
}

}  // namespace
}  // namespace platform
