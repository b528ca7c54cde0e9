#pragma once

#include <functional>

namespace platform {

// A timer counted in its owner's update time: it advances only when the owner is updated. It fires
// first after `delay` seconds, then every `interval` seconds (the delay when 0), `repeats` times in
// all (0: without end).
class FrameTimer {
  public:
    using Callback = std::function<void()>;

    FrameTimer(double delay, Callback callback, int repeats = 1, double interval = 0);

    // Fires once for every period that ended within the elapsed time, as long as it runs.
    void advance(double elapsed);
    void stop() { finished_ = true; }
    bool finished() const { return finished_; }
    int fired() const { return fired_; }

  private:
    double untilNext_;
    double interval_;
    int repeats_;
    int fired_ = 0;
    bool finished_ = false;
    Callback callback_;
};

}  // namespace platform
