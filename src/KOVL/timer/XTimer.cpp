#include "src/KOVL/timer/XTimer.h"

#include <algorithm>

namespace kovl {

std::vector<XTimer*> XTimer::registry_;
const std::vector<XTimer*>& XTimer::TIMERS = XTimer::registry_;

XTimer::XTimer(platform::ClockTimerScheduler& scheduler, std::int64_t delayMs, std::uint32_t repeatCount,
               bool persistent)
    : ClockTimer(scheduler, delayMs, repeatCount), persistent_(persistent) {
    if (!persistent_) {
        registry_.push_back(this);
    }
}

XTimer::~XTimer() {
    std::erase(registry_, this);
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
    for (XTimer* timer : registry_) {
        timer->removeListeners();
        timer->stop();
    }
}

void XTimer::stopAll() {
    for (XTimer* timer : registry_) {
        timer->stop();
    }
}

}  // namespace kovl
