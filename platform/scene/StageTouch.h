#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/TouchEvent.h"

namespace platform {

// Touch events on the whole screen, whatever screen is on top, each touch reported as its own
// point: begin, move, end, and a tap after the end of every touch that began while listened to.
// Listeners run at once, in the order they were added, and may add or remove listeners.
class StageTouch {
  public:
    enum class Kind { Begin, Move, End, Tap };
    using Listener = std::function<void(const TouchEvent&)>;
    using Id = std::size_t;

    Id on(Kind kind, Listener listener);
    void remove(Id id);
    void handle(const TouchEvent& touch);
    // Forgets the touches in progress: their ends bring no tap (focus lost).
    void forgetTouches();
    std::size_t listenerCount() const;

  private:
    struct Entry {
        Id id;
        Kind kind;
        Listener listener;
        bool removed = false;
    };
    void dispatch(Kind kind, const TouchEvent& touch);

    std::vector<std::unique_ptr<Entry>> entries_;  // stable while a listener runs
    std::vector<int> fingersDown_;
    Id nextId_ = 1;
    int dispatching_ = 0;
};

}  // namespace platform
