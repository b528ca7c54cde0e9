#include "src/KOVL/timer/XTimer.h"

#include <algorithm>

namespace kovl {

XTimer::XTimer(platform::ClockTimerScheduler& scheduler, std::int64_t delayMs, std::uint32_t repeatCount,
               bool persistent)
    : ClockTimer(scheduler, delayMs, repeatCount), persistent_(persistent) {
    if (!persistent_) {
        registry().push_back(this);
    }
}

// A timer leaves the registry with its life, so the registry never holds a timer that is gone.
XTimer::~XTimer() {
    std::erase(registry(), this);
}

std::vector<XTimer*>& XTimer::registry() {
    static std::vector<XTimer*> timers;
    return timers;
}

const std::vector<XTimer*>& XTimer::TIMERS() {
    return registry();
}

XTimer::ListenerId XTimer::addTickListener(TickListener listener) {
    const ListenerId id = ClockTimer::addTickListener(std::move(listener));
    records_.push_back({nullptr, id});
    return id;
}

XTimer::ListenerId XTimer::addTickListener(const void* listener, TickListener call) {
    auto recorded = std::find_if(records_.begin(), records_.end(),
                                 [listener](const Record& record) { return record.listener == listener; });
    if (listener != nullptr && recorded != records_.end()) {
        return recorded->id;
    }
    const ListenerId id = ClockTimer::addTickListener(std::move(call));
    records_.push_back({listener, id});
    return id;
}

void XTimer::removeTickListener(ListenerId id) {
    ClockTimer::removeTickListener(id);
    if (auto found = std::find_if(records_.begin(), records_.end(),
                                  [id](const Record& record) { return record.id == id; });
        found != records_.end()) {
        records_.erase(found);
    }
}

void XTimer::removeTickListener(const void* listener) {
    if (listener == nullptr) {
        return;
    }
    auto found = std::find_if(records_.begin(), records_.end(),
                              [listener](const Record& record) { return record.listener == listener; });
    if (found != records_.end()) {
        removeTickListener(found->id);
    }
}

void XTimer::removeListeners() {
    for (const Record& record : records_) {
        ClockTimer::removeTickListener(record.id);
    }
    records_.clear();
}

void XTimer::clearAll() {
    for (XTimer* timer : registry()) {
        timer->removeListeners();
        timer->stop();
    }
}

void XTimer::stopAll() {
    for (XTimer* timer : registry()) {
        timer->stop();
    }
}

}  // namespace kovl
