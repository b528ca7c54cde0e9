#pragma once

#include <thread>

#include "platform/time/FrameClock.h"

namespace platform {

// The machine's steady clock and the thread's own sleep, for the window build.
class SteadyFrameClock : public FrameClock {
  public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
    void sleepUntil(TimePoint moment) override { std::this_thread::sleep_until(moment); }
};

}  // namespace platform
