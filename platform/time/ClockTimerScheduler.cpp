/*
 * Walks the registered timers and lets each run its due ticks against a single reading of the
 * clock. The timers are not owned: they add and remove themselves, possibly from a listener during
 * the walk. TickScope marks the walk and afterwards clears the slots emptied by removals.
 */
#include "platform/time/ClockTimerScheduler.h"

#include <algorithm>

#include "platform/time/Clock.h"
#include "platform/time/ClockTimer.h"

namespace platform {

ClockTimerScheduler::ClockTimerScheduler(const Clock& clock) : clock_(clock) {}

std::int64_t ClockTimerScheduler::nowMs() const {
    return clock_.nowMs();
}

void ClockTimerScheduler::add(ClockTimer& timer) {
    timers_.push_back(&timer);
}

void ClockTimerScheduler::remove(ClockTimer& timer) {
    auto found = std::find(timers_.begin(), timers_.end(), &timer);
    if (found == timers_.end()) {
        return;
    }
    // While ticking the slot is only emptied, so the walk in tick() keeps its place.
    if (ticking_) {
        *found = nullptr;
    } else {
        timers_.erase(found);
    }
}

void ClockTimerScheduler::tick() {
    // A listener that calls tick() again gets nothing, as the outer walk is still using the list.
    if (ticking_) {
        return;
    }
    TickScope scope(*this);
    const std::int64_t now = clock_.nowMs();
    // Indexes, not iterators, since a timer created by a listener may reallocate the list.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (timers_[i] != nullptr) {
            timers_[i]->runDueTicks(now);
        }
    }
}

ClockTimerScheduler::TickScope::TickScope(ClockTimerScheduler& scheduler) : scheduler_(scheduler) {
    scheduler_.ticking_ = true;
}

// Also runs when a tick listener throws.
ClockTimerScheduler::TickScope::~TickScope() {
    std::erase(scheduler_.timers_, nullptr);
    scheduler_.ticking_ = false;
}

}  // namespace platform
