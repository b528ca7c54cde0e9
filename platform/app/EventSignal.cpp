/*
 * Runs listeners in place while letting them add, remove or dispatch again. An entry removed
 * during a dispatch is only marked, and the outermost dispatch erases it once dispatching_ is back
 * at 0.
 */
#include "platform/app/EventSignal.h"

#include <algorithm>

namespace platform {

EventSignal::Id EventSignal::add(Listener listener) {
    Id id = nextId_++;
    entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(listener)}));
    return id;
}

void EventSignal::remove(Id id) {
    for (auto& entry : entries_) {
        if (entry->id == id) {
            entry->removed = true;
        }
    }
    if (dispatching_ == 0) {
        std::erase_if(entries_, [](const auto& e) { return e->removed; });
    }
}

void EventSignal::removeAll() {
    for (auto& entry : entries_) {
        entry->removed = true;
    }
    if (dispatching_ == 0) {
        entries_.clear();
    }
}

void EventSignal::dispatch(const std::string& message) {
    ++dispatching_;
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the heap object, not the vector slot, so it stays valid when a listener adds
        // another and entries_ reallocates.
        Entry& entry = *entries_[i];
        if (!entry.removed) {
            entry.listener(message);
        }
    }
    if (--dispatching_ == 0) {
        std::erase_if(entries_, [](const auto& e) { return e->removed; });
    }
}

std::size_t EventSignal::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->removed; }));
}

}  // namespace platform
