/*
 * Drives frame timers and tweens by hand and checks on which frame their callbacks run and which
 * values the scene objects then hold. The advanceFor overloads turn a length in seconds into whole
 * frames of kFrame, while a few tests call advance directly to take one long step or frames of
 * 1/60 s. Callbacks capture the test's locals by reference and write their results there, so those
 * locals must still exist whenever a timer or tween is advanced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Tween.h"
#include "platform/scene/TweenRunner.h"
#include "platform/time/FrameTimerList.h"

namespace platform {
namespace {

// A power of two, so sums of frames are exact in binary: 0.5 s is exactly 32 frames, and a check
// one frame earlier stands at 31/64 with no rounding to blur the edge.
constexpr double kFrame = 1.0 / 64;

void advanceFor(FrameTimerList& timers, double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame: 0.25 s gives 16 frames and 0.5 -
    // kFrame gives 31. A length under half a frame advances nothing.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) timers.advance(kFrame);
}

void advanceFor(TweenRunner& tweens, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) tweens.advance(kFrame);
}

TEST(FrameTimerTest, FiresAfterItsDelayThenEveryIntervalUpToItsRepeats) {
    struct Case {
        const char* name;
        double delay;
        int repeats;
        double interval;
        double after;
        int fired;
    };
    // An interval of 0 makes the delay the period too, and 0 repeats means no end: 0.25 s without
    // end fires 8 times in 2 s. With delay 0.5 and interval 1.5 the firings come at 0.5 and 2.0,
    // hence 2 by then; in 20 s there would be room for 14, but the repeats stop it at 5.
    const Case cases[] = {
        {"one shot, just before", 0.5, 1, 0, 0.5 - kFrame, 0},
        {"one shot, at its delay", 0.5, 1, 0, 0.5, 1},
        {"one shot, long after", 0.5, 1, 0, 5, 1},
        {"delay then interval", 0.5, 5, 1.5, 2.0, 2},
        {"delay then interval, capped", 0.5, 5, 1.5, 20, 5},
        {"endless", 0.25, 0, 0, 2, 8},
    };
    for (const Case& c : cases) {
        FrameTimerList timers;
        int fired = 0;
        timers.start(
            c.delay, [&] { ++fired; }, c.repeats, c.interval);
        advanceFor(timers, c.after);
        EXPECT_EQ(fired, c.fired) << c.name;
    }
}

TEST(FrameTimerTest, AtSixtyFramesASecondATimerFiresOnTheFrameItsDelayEnds) {
    // Frames of 1/60 s do not add up exactly: rounding must not cost a frame.
    for (double delay : {0.2, 0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 6.0, 10.0}) {
        // No callback is given, so the timer has to count its firings in fired() even when there
        // is nothing to call.
        FrameTimer timer(delay, nullptr);
        const int expected = static_cast<int>(delay * 60 + 0.5);
        int frames = 0;
        // The longest delay needs 600 frames, so the limit of 1000 only ends the loop for a timer
        // that fails to fire.
        while (timer.fired() == 0 && frames < 1000) {
            timer.advance(1.0 / 60);
            ++frames;
        }
        EXPECT_EQ(frames, expected) << delay;
    }
}

TEST(FrameTimerTest, ALongStepFiresEveryPeriodItCovered) {
    FrameTimerList timers;
    int fired = 0;
    timers.start(
        0.1, [&] { ++fired; }, 0);
    // Periods end at 0.1, 0.2 and 0.3, all inside this single step, so the callback runs three
    // times in one advance.
    timers.advance(0.35);
    EXPECT_EQ(fired, 3);
}

TEST(FrameTimerTest, CallbacksMayStartAndCancelTimersAndFinishedOnesAreDropped) {
    FrameTimerList timers;
    std::vector<int> order;
    // Due at 0.5 but cancelled by the other timer at 0.25, so 99 must not show up in the order.
    FrameTimerList::Id doomed = timers.start(0.5, [&] { order.push_back(99); });
    timers.start(0.25, [&] {
        order.push_back(1);
        timers.cancel(doomed);
        // The list grows while it is being advanced. The new timer is due 0.25 s after this
        // callback, not at once.
        timers.start(0.25, [&] { order.push_back(2); });
    });
    advanceFor(timers, 0.25);
    // The one-shot timer has fired and gone and the doomed one is cancelled, which leaves just the
    // timer started by the callback.
    EXPECT_EQ(timers.size(), 1u);
    advanceFor(timers, 1.0);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(timers.size(), 0u);
}

TEST(FrameTimerTest, ClearingFromInsideACallbackIsSafe) {
    FrameTimerList timers;
    int fired = 0;
    // Both timers are due in the same step. Clearing in the first callback must also stop the
    // second, which is why fired stays at 1, and it removes the timer whose callback is still
    // running.
    timers.start(0.1, [&] {
        ++fired;
        timers.clear();
    });
    timers.start(0.1, [&] { ++fired; });
    timers.advance(0.2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timers.size(), 0u);
}

TEST(FrameTimerTest, ATimerCountsTheOwnersUpdatesAfterTheOneThatStartedIt) {
    // Each update of the owner: beginUpdate, the owner's own work, the timers' advance, then the rest
    // of the frame. A timer of two frames started in update 1 first counts update 2.
    enum class Start { BeforeUpdateOne, ByTheOwnersWork, AfterTheAdvance, InAnUpdateWithoutAdvance };
    struct Case {
        const char* name;
        Start start;
        int firesInUpdate;
    };
    const Case cases[] = {
        {"before the first update", Start::BeforeUpdateOne, 2},
        {"by the owner's own work", Start::ByTheOwnersWork, 3},
        {"later in the frame", Start::AfterTheAdvance, 3},
        {"in an update that never reached its advance", Start::InAnUpdateWithoutAdvance, 3},
    };
    for (const Case& c : cases) {
        FrameTimerList timers;
        int update = 0;
        // Stays 0 if the timer does not fire within the four updates, a value that no case
        // expects.
        int firedInUpdate = 0;
        // Called at each possible starting point, but starts the timer only at the one the case
        // names.
        auto startAt = [&](Start where) {
            if (c.start == where) {
                timers.start(2 * kFrame, [&] { firedInUpdate = update; });
            }
        };
        startAt(Start::BeforeUpdateOne);
        for (update = 1; update <= 4; ++update) {
            // Separates old timers from new ones: a timer started after this call does not count
            // the coming advance of the same update. Started before update 1, two frames end in
            // update 2; started by the owner's work in update 1, they end in update 3.
            timers.beginUpdate();
            if (update == 1) {
                startAt(Start::ByTheOwnersWork);
                startAt(Start::InAnUpdateWithoutAdvance);
            }
            // Update 1 has no advance in this case. The timer must still count update 2 in full,
            // so that the skipped advance is not made up for by ignoring the next one.
            if (update > 1 || c.start != Start::InAnUpdateWithoutAdvance) {
                timers.advance(kFrame);
            }
            if (update == 1) {
                startAt(Start::AfterTheAdvance);
            }
        }
        EXPECT_EQ(firedInUpdate, c.firesInUpdate) << c.name;
    }
}

TEST(TweenTest, ToStartsFromTheValuesAtTheEndOfItsDelayAndEasesOut) {
    TweenRunner tweens;
    SceneObject mark(0, 0);
    mark.alpha = 0;
    bool done = false;
    // The tween lasts 0.5 s after a delay of 0.25 s, so it ends 0.75 s from here, the sum of the
    // four advances below.
    tweens.to(mark, 0.5, {.x = 100.0f, .alpha = 1.0f}, 0.25, [&] { done = true; });
    advanceFor(tweens, 0.125);
    mark.x = 20;  // moved during the delay: the tween starts from here
    advanceFor(tweens, 0.125);
    EXPECT_FLOAT_EQ(mark.x, 20);
    advanceFor(tweens, 0.25);
    // Half of the duration has passed, and the way left from 20 to 100 is 80. Had the tween kept
    // the x of 0 from when it was made, this would be 100 * ease(0.5).
    EXPECT_FLOAT_EQ(mark.x, 20 + 80 * Tween::ease(0.5f));
    EXPECT_FLOAT_EQ(mark.alpha, Tween::ease(0.5f));
    // Being past the middle at half time is what easing out means; a linear curve would fail here.
    EXPECT_GT(Tween::ease(0.5f), 0.5f);
    EXPECT_FALSE(done);
    advanceFor(tweens, 0.25);
    EXPECT_FLOAT_EQ(mark.x, 100);
    EXPECT_FLOAT_EQ(mark.alpha, 1);
    EXPECT_TRUE(done);
    EXPECT_EQ(tweens.size(), 0u);
}

TEST(TweenTest, FromAppliesItsValuesAtOnceAndReturnsToTheObjectsOwn) {
    TweenRunner tweens;
    SceneObject button(40, 300);
    tweens.from(button, 1.0, {.y = -417.0f, .alpha = 0.0f}, 1.0);
    // Checked before any advance, so the values must be written by the call to from itself. The x,
    // which the call does not name, keeps its 40.
    EXPECT_FLOAT_EQ(button.y, -417);
    EXPECT_FLOAT_EQ(button.alpha, 0);  // invisible during its delay
    EXPECT_FLOAT_EQ(button.x, 40);
    advanceFor(tweens, 2.0);
    EXPECT_FLOAT_EQ(button.y, 300);
    EXPECT_FLOAT_EQ(button.alpha, 1);
}

TEST(TweenTest, ATweenEndsWithItsObjectWithoutItsCompletion) {
    TweenRunner tweens;
    bool completed = false;
    auto text = std::make_unique<SceneObject>();
    tweens.to(*text, 1.0, {.alpha = 0.0f}, 0, [&] { completed = true; });
    advanceFor(tweens, 0.5);
    // Half way through the tween. The advances that follow must drop it without touching the
    // destroyed object.
    text.reset();
    advanceFor(tweens, 1.0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.size(), 0u);
}

TEST(TweenTest, ACompletionMayDestroyTheObjectOrStartTheNextTween) {
    TweenRunner tweens;
    auto picture = std::make_unique<SceneObject>();
    SceneObject other;
    tweens.to(*picture, 0.25, {.x = 10.0f}, 0, [&] {
        // Runs inside the runner's advance: it destroys the object whose tween is just ending,
        // then adds a tween to the runner being advanced.
        picture.reset();
        tweens.to(other, 0.25, {.x = 5.0f});
    });
    advanceFor(tweens, 0.25);
    EXPECT_EQ(picture, nullptr);
    advanceFor(tweens, 0.25);
    EXPECT_FLOAT_EQ(other.x, 5);
}

TEST(TweenTest, AnObjectOutlivingItsRunnerIsSafe) {
    SceneObject survivor;
    {
        TweenRunner tweens;
        tweens.to(survivor, 1.0, {.x = 10.0f});
        tweens.advance(0.5);
    }
    SUCCEED();  // the survivor's destructor must not reach the gone runner
}

}  // namespace
}  // namespace platform
