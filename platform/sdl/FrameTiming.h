#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/time/FrameClock.h"
#include "platform/time/SteadyFrameClock.h"

namespace platform {

class ManualClock;

// The time of the frame loop. In real time each frame gets the seconds measured since the one
// before, and the loop sleeps to keep the engine's rate on a fixed timeline: each frame is due one
// period after the one before was due, not one period after it began, so a sleep that wakes late
// costs nothing over time. A frame more than kLongStall behind its time starts a new timeline from
// now instead of running the missed frames back to back. With a fixed step every frame lasts 1/60 s
// and the manual clock (the ClockTimers' time) moves with the frames, so a run repeats exactly.
class FrameTiming {
  public:
    static constexpr int kFixedStepRate = 60;
    static constexpr std::chrono::milliseconds kLongStall{100};

    // A null fixed-step clock measures real time on the frame clock. Sleeping off keeps the loop
    // running flat out.
    FrameTiming(ManualClock* fixedStepClock, bool sleeps,
                std::unique_ptr<FrameClock> realTime = std::make_unique<SteadyFrameClock>());

    // Starts the next frame and gives its elapsed seconds.
    double beginFrame();
    // Waits until the next frame is due at the given rate.
    void waitForNextFrame(int framesPerSecond);

  private:
    using TimePoint = FrameClock::TimePoint;

    // When the next frame is due at that rate, the timeline started again when it changed.
    TimePoint nextFrameDue(int framesPerSecond);

    ManualClock* fixedStepClock_;
    bool sleeps_;
    std::unique_ptr<FrameClock> realTime_;
    std::int64_t frames_ = 0;
    TimePoint frameStart_;
    // The timeline: the frame due at its start, its rate and the periods counted since.
    TimePoint timelineStart_;
    int timelineRate_ = 0;
    std::int64_t periodsSinceStart_ = 0;
    TimePoint lastFrameDue_;
};

}  // namespace platform
