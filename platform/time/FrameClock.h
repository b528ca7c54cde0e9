#pragma once

#include <chrono>

namespace platform {

// The real time a frame loop is paced by: the moment now, and a sleep until a moment, which may
// wake late but never early.
class FrameClock {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~FrameClock() = default;
    virtual TimePoint now() const = 0;
    virtual void sleepUntil(TimePoint moment) = 0;
};

}  // namespace platform
