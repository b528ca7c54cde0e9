/*
 * Tests timers against a clock moved by hand, so no real time passes. The fixture builds the
 * scheduler on that clock, and a test moves both through one helper. The registry of timers is
 * static and outlasts a test, so timers are locals whose destruction takes them out of it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/time/ClockTimerScheduler.h"
#include "platform/time/ManualClock.h"
#include "src/KOVL/timer/XTimer.h"

namespace {

using kovl::XTimer;

class XTimerTest : public ::testing::Test {
  protected:
    // The clock moves first, so that the tick already finds timers due at the new time.
    void advance(std::int64_t ms) {
        clock.advance(ms);
        scheduler.tick();
    }

    platform::ManualClock clock;
    platform::ClockTimerScheduler scheduler{clock};
};

TEST_F(XTimerTest, TimersThatAreNotPersistentAreRegisteredInTheOrderMadeWhileTheyLive) {
    // Would fail if an earlier test had left a timer registered.
    ASSERT_TRUE(XTimer::TIMERS.empty());
    XTimer first(scheduler, 10);
    XTimer kept(scheduler, 10, 0, true);
    {
        XTimer second(scheduler, 10, 3);
        EXPECT_EQ(XTimer::TIMERS, (std::vector<XTimer*>{&first, &second}));
        EXPECT_TRUE(kept.persistent());
    }
    EXPECT_EQ(XTimer::TIMERS, std::vector<XTimer*>{&first});
}

TEST_F(XTimerTest, TheSameListenerIsRecordedOnceAndItsRemovalDropsIt) {
    XTimer timer(scheduler, 10);
    int ticks = 0;
    int owner = 0;
    const auto id = timer.addTickListener(&owner, [&] { ++ticks; });
    // Recorded once, the first listener stays: the tick below adds 1 + 1 + 1 = 3, where a
    // replacement would give 102.
    EXPECT_EQ(timer.addTickListener(&owner, [&] { ticks += 100; }), id);
    timer.addTickListener([&] { ++ticks; });
    timer.addTickListener([&] { ++ticks; });
    EXPECT_EQ(timer.listenerCount(), 3u);
    timer.start();
    advance(10);
    EXPECT_EQ(ticks, 3);
    timer.removeTickListener(&owner);
    timer.removeTickListener(&owner);  // nothing recorded under it any more
    EXPECT_EQ(timer.listenerCount(), 2u);
    advance(10);
    EXPECT_EQ(ticks, 5);
    timer.removeListeners();
    EXPECT_EQ(timer.listenerCount(), 0u);
    advance(10);
    EXPECT_EQ(ticks, 5);
    // The timer itself counts on without listeners: three advances of 10 make three.
    EXPECT_EQ(timer.currentCount(), 3u);
}

TEST_F(XTimerTest, ClearAllAndStopAllReachEveryRegisteredTimerButNoPersistentOne) {
    struct Case {
        const char* name;
        void (*call)();
        bool listenersKept;
    };
    for (const Case& c :
         {Case{"clearAll", &XTimer::clearAll, false}, Case{"stopAll", &XTimer::stopAll, true}}) {
        XTimer registered(scheduler, 10);
        XTimer persistent(scheduler, 10, 0, true);
        int ticks = 0;
        registered.addTickListener([&] { ++ticks; });
        persistent.addTickListener([&] { ++ticks; });
        registered.start();
        persistent.start();
        c.call();
        EXPECT_FALSE(registered.running()) << c.name;
        EXPECT_EQ(registered.listenerCount(), c.listenersKept ? 1u : 0u) << c.name;
        EXPECT_TRUE(persistent.running()) << c.name;
        EXPECT_EQ(persistent.listenerCount(), 1u) << c.name;
        advance(10);
        EXPECT_EQ(ticks, 1) << c.name;
        registered.start();
        advance(10);
        // The persistent timer adds its second tick; the restarted one adds another if its
        // listener survived.
        EXPECT_EQ(ticks, c.listenersKept ? 3 : 2) << c.name;
    }
}

}  // namespace
