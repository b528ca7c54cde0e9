#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "platform/sdl/FrameTiming.h"
#include "platform/time/FrameClock.h"

namespace platform {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Time that moves only by the loop's work and its sleeps; every sleep wakes a little late, by
// lateness after lateness in turn.
class LateWakingClock : public FrameClock {
  public:
    explicit LateWakingClock(std::vector<microseconds> lateness) : lateness_(std::move(lateness)) {}

    TimePoint now() const override { return now_; }
    void sleepUntil(TimePoint moment) override {
        now_ = std::max(now_, moment) + lateness_[sleeps_++ % lateness_.size()];
    }
    void work(microseconds spent) { now_ += spent; }
    std::chrono::duration<double> sinceStart() const { return now_ - TimePoint{}; }

  private:
    TimePoint now_{};
    std::vector<microseconds> lateness_;
    std::size_t sleeps_ = 0;
};

struct Loop {
    explicit Loop(std::vector<microseconds> lateness) {
        auto owned = std::make_unique<LateWakingClock>(std::move(lateness));
        clock = owned.get();
        timing = std::make_unique<FrameTiming>(nullptr, true, std::move(owned));
    }

    // Frames begun at the rate until the clock reaches the end, each frame's work taking `work`
    // (or `slowWork` on the frame numbered `slowFrame`); gives the frames begun, the sum of their
    // seconds and the clock's time since the start when the last one began.
    struct Run {
        int frames = 0;
        double elapsed = 0;
        double lastBegin = 0;
    };
    Run runFor(seconds length, int framesPerSecond, microseconds work, int slowFrame = -1,
               microseconds slowWork = {}) {
        Run run;
        const auto end = clock->sinceStart() + length;
        while (clock->sinceStart() < end) {
            run.elapsed += timing->beginFrame();
            run.lastBegin = clock->sinceStart().count();
            ++run.frames;
            clock->work(run.frames == slowFrame ? slowWork : work);
            timing->waitForNextFrame(framesPerSecond);
        }
        return run;
    }

    LateWakingClock* clock;
    std::unique_ptr<FrameTiming> timing;
};

// Over ten seconds the loop keeps the rate exactly, however late its sleeps wake and however long
// its frames work, as long as a frame's work and wake-up fit in its period.
TEST(FrameTimingTest, LateWakeUpsDoNotLowerTheRate) {
    struct Case {
        int framesPerSecond;
        std::vector<microseconds> lateness;
        microseconds work;
    };
    const Case cases[] = {
        {60, {microseconds(1100)}, microseconds(2000)},
        {60, {microseconds(300), microseconds(2500), microseconds(0), microseconds(900)}, microseconds(9000)},
        {30, {microseconds(1100)}, microseconds(2000)},
        {30, {microseconds(4000), microseconds(200)}, microseconds(20000)},
        {20, {microseconds(1500)}, microseconds(1000)},
    };
    for (const Case& c : cases) {
        Loop loop(c.lateness);
        Loop::Run run = loop.runFor(seconds(10), c.framesPerSecond, c.work);
        EXPECT_EQ(run.frames, 10 * c.framesPerSecond) << c.framesPerSecond << " a second";
        EXPECT_NEAR(run.elapsed, run.lastBegin, 1e-9) << "each frame is given the time it took";
    }
}

// A frame that overruns by less than the stall limit is made up by the frames after it, which start
// at once until the timeline is met again.
TEST(FrameTimingTest, AShortOverrunIsMadeUp) {
    Loop loop({microseconds(700)});
    Loop::Run run = loop.runFor(seconds(10), 60, microseconds(3000), 100, milliseconds(60));
    EXPECT_EQ(run.frames, 600);
}

// After a long stall the loop does not race through the frames it missed: it takes up its rate
// again from the end of the stall.
TEST(FrameTimingTest, ALongStallStartsANewTimeline) {
    Loop loop({microseconds(500)});
    loop.runFor(seconds(1), 60, microseconds(2000));
    loop.timing->beginFrame();
    loop.clock->work(milliseconds(900));
    loop.timing->waitForNextFrame(60);
    loop.timing->beginFrame();
    const auto afterStall = loop.clock->sinceStart();
    loop.clock->work(microseconds(2000));
    loop.timing->waitForNextFrame(60);
    loop.timing->beginFrame();
    EXPECT_NEAR((loop.clock->sinceStart() - afterStall).count(), 1.0 / 60, 1e-6)
        << "the frame after the stall comes one period after it";

    Loop::Run run = loop.runFor(seconds(10), 60, microseconds(2000));
    EXPECT_EQ(run.frames, 600);
}

// Going from the level's 60 to the menus' 30 and back keeps each rate exactly.
TEST(FrameTimingTest, ARateChangeKeepsTheNewRate) {
    Loop loop({microseconds(1200)});
    EXPECT_EQ(loop.runFor(seconds(10), 60, microseconds(2000)).frames, 600);
    EXPECT_EQ(loop.runFor(seconds(10), 30, microseconds(2000)).frames, 300);
    EXPECT_EQ(loop.runFor(seconds(10), 60, microseconds(2000)).frames, 600);
}

// A loop that does not sleep (a headless fixed-step run) never waits.
TEST(FrameTimingTest, WithoutSleepingTheLoopNeverWaits) {
    auto owned = std::make_unique<LateWakingClock>(std::vector<microseconds>{microseconds(1000)});
    LateWakingClock* clock = owned.get();
    FrameTiming timing(nullptr, false, std::move(owned));
    timing.beginFrame();
    clock->work(microseconds(100));
    timing.waitForNextFrame(60);
    EXPECT_NEAR(clock->sinceStart().count(), 0.0001, 1e-9);
}

}  // namespace
}  // namespace platform
