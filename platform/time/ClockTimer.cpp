/*
 * Turns elapsed real time into listener calls. A timer registers with its scheduler on
 * construction and leaves it on destruction; in between the scheduler calls runDueTicks(), which
 * calls fire() for the ticks that are due. Since a listener may change or destroy the timer,
 * DispatchScope tracks each dispatch and reports destruction through a flag on fire()'s stack.
 */
#include "platform/time/ClockTimer.h"

#include <algorithm>

#include "platform/time/ClockTimerScheduler.h"

namespace platform {

ClockTimer::ClockTimer(ClockTimerScheduler& scheduler, std::int64_t delayMs, std::uint32_t repeatCount)
    : scheduler_(scheduler), delayMs_(std::max<std::int64_t>(delayMs, 0)), repeatCount_(repeatCount) {
    scheduler_.add(*this);
}

ClockTimer::~ClockTimer() {
    if (destroyedFlag_ != nullptr) {
        *destroyedFlag_ = true;
    }
    scheduler_.remove(*this);
}

void ClockTimer::start() {
    if (running_) {
        return;
    }
    running_ = true;
    nextDueMs_ = scheduler_.nowMs() + delayMs_;
}

void ClockTimer::stop() {
    running_ = false;
}

void ClockTimer::reset() {
    running_ = false;
    count_ = 0;
}

void ClockTimer::setDelayMs(std::int64_t delayMs) {
    delayMs_ = std::max<std::int64_t>(delayMs, 0);
}

ClockTimer::ListenerId ClockTimer::addTickListener(TickListener listener) {
    const ListenerId id = nextListenerId_++;
    // Each listener has its own allocation, so the one being called stays in place when it adds
    // another and the vector grows.
    listeners_.push_back(std::make_unique<Listener>(Listener{id, std::move(listener)}));
    return id;
}

void ClockTimer::removeTickListener(ListenerId id) {
    auto found = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& listener) {
        return listener->id == id && !listener->removed;
    });
    if (found == listeners_.end()) {
        return;
    }
    (*found)->removed = true;
    // During a dispatch the entry is only marked, since erasing it would shift the indexes fire()
    // walks by and destroy a function that may be running.
    if (dispatchDepth_ == 0) {
        dropRemovedListeners();
    }
}

void ClockTimer::dropRemovedListeners() {
    std::erase_if(listeners_, [](const auto& listener) { return listener->removed; });
}

void ClockTimer::runDueTicks(std::int64_t now) {
    // A timer of delay 0 ticks once per scheduler tick.
    if (delayMs_ == 0) {
        if (running_) {
            fire();
        }
        return;
    }
    for (int ticks = 0; running_ && now >= nextDueMs_; ++ticks) {
        // With a delay of 10, a due time of 10 and now at 1000, eight ticks run, the rest are
        // dropped and the next is due at 1010.
        if (ticks == kMaxCatchUpTicks) {
            nextDueMs_ = now + delayMs_;
            return;
        }
        // Moved on before the listeners run, so a due time set by a listener that resets and
        // starts the timer is not overwritten.
        nextDueMs_ += delayMs_;
        if (!fire()) {
            return;
        }
    }
}

bool ClockTimer::fire() {
    ++count_;
    if (repeatCount_ != 0 && count_ >= repeatCount_) {
        running_ = false;
    }
    bool destroyed = false;
    DispatchScope scope(*this, destroyed);
    // Listeners added during this dispatch lie beyond the count and wait for the next tick.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && !destroyed; ++i) {
        Listener& listener = *listeners_[i];
        if (!listener.removed) {
            listener.call();
        }
    }
    return !destroyed;
}

ClockTimer::DispatchScope::DispatchScope(ClockTimer& timer, bool& destroyed)
    : timer_(timer), destroyed_(destroyed), outerFlag_(timer.destroyedFlag_) {
    timer_.destroyedFlag_ = &destroyed_;
    ++timer_.dispatchDepth_;
}

// Also runs when a listener throws, so the timer stays usable.
ClockTimer::DispatchScope::~DispatchScope() {
    // The timer's members are gone here, so only the flag of an enclosing dispatch, if there is
    // one, is touched.
    if (destroyed_) {
        if (outerFlag_ != nullptr) {
            *outerFlag_ = true;
        }
        return;
    }
    timer_.destroyedFlag_ = outerFlag_;
    if (--timer_.dispatchDepth_ == 0) {
        timer_.dropRemovedListeners();
    }
}

}  // namespace platform
