#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/KOVL/events/SoundManagerEvent.h"

namespace kovl {

// The listeners of the sound manager's events, in the event model the manager stands in. The
// manager is the target of its own events and has no parent, so an event reaches the listeners
// registered for its type in the target phase only: a listener registered for the capture phase is
// kept but never hears one. Higher priorities hear an event first, equal ones in the order they were
// added. A listener registered again for the same type and phase (the same object) is not added
// twice. A weak registration does not keep the listener alive: once its last owner lets it go it
// hears nothing more and its entry is dropped.
class SoundManagerListeners {
  public:
    using Listener = std::function<void(const SoundManagerEvent&)>;

    void add(const std::string& type, std::shared_ptr<const Listener> listener, bool capture, int priority,
             bool weak);
    // Every listener of the event's type that is registered when the dispatch begins hears it once,
    // also when a listener adds or lets go of listeners meanwhile.
    void dispatch(const SoundManagerEvent& event);

  private:
    struct Registration {
        std::string type;
        bool capture;
        int priority;
        std::shared_ptr<const Listener> owned;  // null for a weak registration
        std::weak_ptr<const Listener> listener;
    };

    std::vector<Registration> registrations_;
};

}  // namespace kovl
