/*
 * Turns touch events into calls to registered listeners and derives taps by remembering which
 * fingers are down. Because a listener can add or remove others, or feed in another touch, removal
 * during a dispatch only marks the entry, and the outermost dispatch erases the marked ones when
 * it ends.
 */
#include "platform/scene/StageTouch.h"

#include <algorithm>

namespace platform {

StageTouch::Id StageTouch::on(Kind kind, Listener listener) {
    Id id = nextId_++;
    entries_.push_back(std::make_unique<Entry>(Entry{id, kind, std::move(listener)}));
    return id;
}

void StageTouch::remove(Id id) {
    for (auto& entry : entries_) {
        if (entry->id == id) {
            entry->removed = true;
        }
    }
    if (dispatching_ == 0) {
        std::erase_if(entries_, [](const auto& e) { return e->removed; });
    }
}

void StageTouch::handle(const TouchEvent& touch) {
    switch (touch.phase) {
        case TouchEvent::Phase::Down:
            // A repeated Down must not list the finger twice, as Up erases a single entry.
            if (std::find(fingersDown_.begin(), fingersDown_.end(), touch.finger) == fingersDown_.end()) {
                fingersDown_.push_back(touch.finger);
            }
            dispatch(Kind::Begin, touch);
            break;
        case TouchEvent::Phase::Move:
            dispatch(Kind::Move, touch);
            break;
        case TouchEvent::Phase::Up: {
            auto found = std::find(fingersDown_.begin(), fingersDown_.end(), touch.finger);
            // Settled before the End listeners run; an Up with no known Down brings End but no
            // Tap.
            bool tracked = found != fingersDown_.end();
            if (tracked) {
                fingersDown_.erase(found);
            }
            dispatch(Kind::End, touch);
            if (tracked) {
                dispatch(Kind::Tap, touch);
            }
            break;
        }
    }
}

void StageTouch::forgetTouches() {
    fingersDown_.clear();
}

void StageTouch::dispatch(Kind kind, const TouchEvent& touch) {
    ++dispatching_;
    // Fixed here so that listeners added during the walk first hear the next dispatch; after End,
    // that may be the same touch's Tap.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.removed && entry.kind == kind) {
            entry.listener(touch);
        }
    }
    if (--dispatching_ == 0) {
        std::erase_if(entries_, [](const auto& e) { return e->removed; });
    }
}

std::size_t StageTouch::listenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->removed; }));
}

}  // namespace platform
