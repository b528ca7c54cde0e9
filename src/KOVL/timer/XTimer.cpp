/*
 * Records the id of each listener added to the timer, so that removeListeners() can detach them
 * all before a pooled timer is used again.
 */
#include "src/KOVL/timer/XTimer.h"

#include <algorithm>

namespace kovl {

XTimer::XTimer(platform::ClockTimerScheduler& scheduler, std::int64_t delayMs, std::uint32_t repeatCount)
    : ClockTimer(scheduler, delayMs, repeatCount) {}

XTimer::ListenerId XTimer::addTickListener(TickListener listener) {
    const ListenerId id = ClockTimer::addTickListener(std::move(listener));
    listeners_.push_back(id);
    return id;
}

void XTimer::removeTickListener(ListenerId id) {
    ClockTimer::removeTickListener(id);
    if (auto found = std::find(listeners_.begin(), listeners_.end(), id); found != listeners_.end()) {
        listeners_.erase(found);
    }
}

void XTimer::removeListeners() {
    // Calls the base class directly, as the override would erase from listeners_ during this loop.
    for (ListenerId id : listeners_) {
        ClockTimer::removeTickListener(id);
    }
    listeners_.clear();
}

}  // namespace kovl
