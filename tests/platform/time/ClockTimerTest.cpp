/*
 * Drives ClockTimer through a scheduler that reads a hand-moved clock, so the tests decide how
 * much time passes and none of them sleeps. Time reaches a timer in two steps: the clock moves,
 * then a scheduler tick lets due timers call their listeners. The cases cover repeat limits, stop
 * and reset, catching up after a long gap, a delay of zero, and listeners that change or destroy
 * timers, or throw, while being called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/time/ClockTimer.h"
#include "platform/time/ClockTimerScheduler.h"
#include "platform/time/ManualClock.h"

namespace {

class ClockTimerTest : public ::testing::Test {
  protected:
    void advance(std::int64_t ms) {
        clock.advance(ms);
        scheduler.tick();
    }

    // The scheduler is built from this clock, so the clock has to be declared first.
    platform::ManualClock clock;
    platform::ClockTimerScheduler scheduler{clock};
};

TEST_F(ClockTimerTest, TicksEveryDelayUntilItsRepeatCount) {
    struct Case {
        std::uint32_t repeat;
        int ticksAfterASecond;
    };
    for (const Case& timerCase : {Case{0, 10}, Case{3, 3}, Case{1, 1}}) {
        platform::ClockTimer timer(scheduler, 100, timerCase.repeat);
        int ticks = 0;
        timer.addTickListener([&] { ++ticks; });
        timer.start();
        advance(99);
        EXPECT_EQ(ticks, 0);
        // The first step of 1 ms completes the first 100 ms, and nine steps of 100 ms reach 1000
        // ms. Repeat 0 sets no limit, so it gives ten ticks and leaves the timer running.
        for (int i = 0; i < 10; ++i) {
            advance(i == 0 ? 1 : 100);
        }
        EXPECT_EQ(ticks, timerCase.ticksAfterASecond) << timerCase.repeat;
        EXPECT_EQ(timer.currentCount(), static_cast<std::uint32_t>(ticks));
        EXPECT_EQ(timer.running(), timerCase.repeat == 0);
    }
}

TEST_F(ClockTimerTest, StopKeepsTheCountAndResetClearsIt) {
    platform::ClockTimer timer(scheduler, 10);
    timer.start();
    advance(25);
    EXPECT_EQ(timer.currentCount(), 2u);
    timer.stop();
    advance(100);
    EXPECT_EQ(timer.currentCount(), 2u);
    timer.start();
    advance(10);
    EXPECT_EQ(timer.currentCount(), 3u);
    timer.reset();
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 0u);
}

TEST_F(ClockTimerTest, AStallReplaysOnlyAFewMissedTicks) {
    platform::ClockTimer timer(scheduler, 25);
    timer.start();
    advance(10'000);
    // Eight ticks make up for a stall at most, not the four hundred it covered.
    EXPECT_EQ(timer.currentCount(), 8u);
    const auto afterStall = timer.currentCount();
    // The stall leaves no backlog: of 400 periods 8 were replayed, the other 392 are dropped, and
    // the next period counts once.
    advance(25);
    EXPECT_EQ(timer.currentCount(), afterStall + 1);
}

TEST_F(ClockTimerTest, ADelayOfZeroTicksOncePerSchedulerTick) {
    platform::ClockTimer timer(scheduler, 0);
    timer.start();
    scheduler.tick();
    scheduler.tick();
    EXPECT_EQ(timer.currentCount(), 2u);
}

TEST_F(ClockTimerTest, ListenersMayRemoveThemselvesDestroyTheTimerOrMakeNewOnes) {
    auto doomed = std::make_unique<platform::ClockTimer>(scheduler, 10);
    platform::ClockTimer survivor(scheduler, 10);
    std::unique_ptr<platform::ClockTimer> made;
    std::vector<int> calls;
    platform::ClockTimer::ListenerId once = 0;
    // The listener captures once by reference, because its id is known only after this call
    // returns.
    once = survivor.addTickListener([&] {
        calls.push_back(1);
        survivor.removeTickListener(once);
    });
    survivor.addTickListener([&] {
        calls.push_back(2);
        if (!made) {
            made = std::make_unique<platform::ClockTimer>(scheduler, 10);
            made->addTickListener([&] { calls.push_back(3); });
            made->start();
        }
    });
    // This destroys the timer while it is calling its listeners, so the next one, which would
    // record 99, must not run.
    doomed->addTickListener([&] { doomed.reset(); });
    doomed->addTickListener([&] { calls.push_back(99); });
    doomed->start();
    survivor.start();
    advance(10);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // The timer made during the tick at 10 ms is first due at 20 ms, so its 3 appears only now.
    advance(10);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2, 3}));
}

TEST_F(ClockTimerTest, AThrowingListenerLeavesTheTimerUsable) {
    platform::ClockTimer timer(scheduler, 10);
    bool fail = true;
    int ticks = 0;
    timer.addTickListener([&] {
        ++ticks;
        if (fail) {
            fail = false;
            throw std::runtime_error("listener failed");
        }
    });
    timer.start();
    EXPECT_THROW(advance(10), std::runtime_error);
    advance(10);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
