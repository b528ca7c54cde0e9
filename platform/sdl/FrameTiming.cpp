#include "platform/sdl/FrameTiming.h"

#include <thread>

#include "platform/time/ManualClock.h"

namespace platform {

FrameTiming::FrameTiming(ManualClock* fixedStepClock, bool sleeps)
    : fixedStepClock_(fixedStepClock), sleeps_(sleeps) {}

double FrameTiming::beginFrame() {
    Steady::time_point now = Steady::now();
    std::chrono::duration<double> measured = now - frameStart_;
    frameStart_ = now;
    ++frames_;
    if (!fixedStepClock_) {
        return measured.count();
    }
    // Whole milliseconds from the start, so the clock never drifts from frames / 60 s.
    std::int64_t target = frames_ * 1000 / kFixedStepRate;
    fixedStepClock_->advance(target - fixedStepClock_->nowMs());
    return 1.0 / kFixedStepRate;
}

void FrameTiming::waitForNextFrame(int framesPerSecond) const {
    if (!sleeps_ || framesPerSecond <= 0) {
        return;
    }
    auto period =
        std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    std::this_thread::sleep_until(frameStart_ + period);
}

}  // namespace platform
