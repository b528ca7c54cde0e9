#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

class ManualClock;

// The time of the frame loop. In real time each frame gets the seconds measured since the one
// before and the loop sleeps to keep the engine's rate. With a fixed step every frame lasts 1/60 s
// and the manual clock (the ClockTimers' time) moves with the frames, so a run repeats exactly.
class FrameTiming {
  public:
    static constexpr int kFixedStepRate = 60;

    // A null clock measures real time. Sleeping off keeps the loop running flat out.
    FrameTiming(ManualClock* fixedStepClock, bool sleeps);

    // Starts the next frame and gives its elapsed seconds.
    double beginFrame();
    // Waits out the rest of the current frame at the given rate.
    void waitForNextFrame(int framesPerSecond) const;

  private:
    using Steady = std::chrono::steady_clock;

    ManualClock* fixedStepClock_;
    bool sleeps_;
    std::int64_t frames_ = 0;
    Steady::time_point frameStart_ = Steady::now();
};

}  // namespace platform
