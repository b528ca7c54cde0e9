#include "platform/time/FrameTimer.h"

#include <utility>

namespace platform {
namespace {

// What is left of a period after frame lengths were taken from it can differ from the exact value
// by rounding: two seconds less 120 frames of 1/60 s leaves 2e-15 s. Such a remainder is due now,
// not a frame later.
constexpr double kRoundingLeftover = 1e-9;

}  // namespace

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
    while (!finished_ && untilNext_ <= kRoundingLeftover) {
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
