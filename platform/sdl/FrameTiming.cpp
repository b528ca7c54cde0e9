/*
 * Measures each frame in beginFrame and sleeps between frames in waitForNextFrame, with due times
 * from nextFrameDue. The first beginFrame has to come before the first wait, because it sets the
 * lastFrameDue_ that the timeline starts from. The real clock paces the sleep even when a manual
 * clock gives the step.
 */
#include "platform/sdl/FrameTiming.h"

#include "platform/time/ManualClock.h"

namespace platform {

FrameTiming::FrameTiming(ManualClock* fixedStepClock, bool sleeps, std::unique_ptr<FrameClock> realTime)
    : fixedStepClock_(fixedStepClock),
      sleeps_(sleeps),
      realTime_(std::move(realTime)),
      frameStart_(realTime_->now()) {}

double FrameTiming::beginFrame() {
    TimePoint now = realTime_->now();
    std::chrono::duration<double> measured = now - frameStart_;
    frameStart_ = now;
    if (++frames_ == 1) {
        lastFrameDue_ = now;
    }
    if (!fixedStepClock_) {
        return measured.count();
    }
    // Whole milliseconds from the start, so the clock never drifts from frames / 60 s.
    std::int64_t target = frames_ * 1000 / kFixedStepRate;
    // Counted from zero the targets are 16, 33 and 50 ms, so the clock moves by 16, 17 and 17 ms.
    fixedStepClock_->advance(target - fixedStepClock_->nowMs());
    return 1.0 / kFixedStepRate;
}

void FrameTiming::waitForNextFrame(int framesPerSecond) {
    if (!sleeps_ || framesPerSecond <= 0) {
        return;
    }
    TimePoint due = nextFrameDue(framesPerSecond);
    TimePoint now = realTime_->now();
    // Later waits count from now, and the sleep below has nothing left to wait for.
    if (now - due > kLongStall) {
        timelineStart_ = now;
        periodsSinceStart_ = 0;
        due = now;
    }
    lastFrameDue_ = due;
    realTime_->sleepUntil(due);
}

FrameTiming::TimePoint FrameTiming::nextFrameDue(int framesPerSecond) {
    // The rate starts at 0 and callers pass a positive one, so the first call always starts a
    // timeline here.
    if (framesPerSecond != timelineRate_) {
        timelineStart_ = lastFrameDue_;
        timelineRate_ = framesPerSecond;
        periodsSinceStart_ = 0;
    }
    // At 60 a second the third period falls on 50,000,000 ns exactly; adding 16,666,666 three
    // times would lose 2 ns.
    ++periodsSinceStart_;
    // Counted from the timeline's start in whole nanoseconds, so no rounding adds up over the periods.
    std::chrono::nanoseconds sinceStart(periodsSinceStart_ * std::int64_t{1'000'000'000} / framesPerSecond);
    return timelineStart_ + std::chrono::duration_cast<TimePoint::duration>(sinceStart);
}

}  // namespace platform
