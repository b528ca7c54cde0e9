/*
 * Keeps frame timers and decides which of them an update counts. The owner calls beginUpdate(),
 * does its work, then calls advance(); a timer started between the two is flagged and sits out
 * that one advance. Stopped timers stay in the list while an advance walks it and are erased at
 * its end.
 */
#include "platform/time/FrameTimerList.h"

#include <algorithm>

namespace platform {

FrameTimerList::FrameTimerList() = default;
FrameTimerList::~FrameTimerList() = default;

FrameTimerList::Id FrameTimerList::start(double delay, FrameTimer::Callback callback, int repeats,
                                         double interval) {
    Id id = nextId_++;
    entries_.push_back(std::make_unique<Entry>(
        Entry{id, FrameTimer(delay, std::move(callback), repeats, interval), inUpdate_}));
    return id;
}

void FrameTimerList::cancel(Id id) {
    for (auto& entry : entries_) {
        if (entry->id == id) {
            entry->timer.stop();
        }
    }
    dropFinished();
}

void FrameTimerList::clear() {
    for (auto& entry : entries_) {
        entry->timer.stop();
    }
    dropFinished();
}

void FrameTimerList::beginUpdate() {
    // An update that never reached its advance leaves its timers to the next one.
    for (auto& entry : entries_) {
        // Otherwise a timer started in such an update would miss a second advance.
        entry->skipsThisAdvance = false;
    }
    inUpdate_ = true;
}

void FrameTimerList::advance(double elapsed) {
    if (advancing_) {
        return;
    }
    advancing_ = true;
    // Cleared before the callbacks run: a timer they start is already kept out by the count below,
    // and a flag would make it skip the next advance as well.
    inUpdate_ = false;
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The entry stays alive while its callback runs, whatever the callback does to the list.
        Entry& entry = *entries_[i];
        if (entry.skipsThisAdvance) {
            entry.skipsThisAdvance = false;
        } else {
            entry.timer.advance(elapsed);
        }
    }
    advancing_ = false;
    dropFinished();
}

std::size_t FrameTimerList::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->timer.finished(); }));
}

void FrameTimerList::dropFinished() {
    // A callback may cancel its own timer, and erasing the entry then would destroy the function
    // still running.
    if (!advancing_) {
        std::erase_if(entries_, [](const auto& e) { return e->timer.finished(); });
    }
}

}  // namespace platform
