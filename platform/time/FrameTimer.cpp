#include "platform/time/FrameTimer.h"

#include <utility>

namespace platform {

FrameTimer::FrameTimer(double delay, Callback callback, int repeats, double interval)
    : untilNext_(delay),
      interval_(interval > 0 ? interval : delay),
      repeats_(repeats),
      callback_(std::move(callback)) {}

void FrameTimer::advance(double elapsed) {
    if (finished_) {
        return;
    }
    untilNext_ -= elapsed;
    bool periodless = interval_ <= 0;
    while (!finished_ && untilNext_ <= 0) {
        ++fired_;
        finished_ = repeats_ > 0 && fired_ >= repeats_;
        // Without a period the timer fires at most once per advance.
        untilNext_ = periodless ? 0 : untilNext_ + interval_;
        if (callback_) {
            callback_();
        }
        if (periodless) {
            break;
        }
    }
}

}  // namespace platform
