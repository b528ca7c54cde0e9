/*
 * Keeps the registrations sorted by falling priority, so that dispatch can call the listeners in
 * list order from a snapshot.
 */
#include "src/KOVL/events/SoundManagerListeners.h"

#include <algorithm>

namespace kovl {

void SoundManagerListeners::add(const std::string& type, std::shared_ptr<const Listener> listener,
                                bool capture, int priority, bool weak) {
    if (!listener) {
        return;
    }
    // Pointers are compared, not callables, and an expired entry locks to null, which cannot equal
    // the listener checked above.
    bool known =
        std::any_of(registrations_.begin(), registrations_.end(), [&](const Registration& registered) {
            return registered.type == type && registered.capture == capture &&
                   registered.listener.lock() == listener;
        });
    if (known) {
        return;
    }
    // Finds the first entry of lower priority: a new 5 added to 10, 5, 0 lands between 5 and 0.
    auto place = std::upper_bound(
        registrations_.begin(), registrations_.end(), priority,
        [](int wanted, const Registration& registered) { return wanted > registered.priority; });
    // Taken before the next line moves the listener away.
    std::weak_ptr<const Listener> held = listener;
    registrations_.insert(place, {type, capture, priority, weak ? nullptr : std::move(listener), held});
}

void SoundManagerListeners::dispatch(const SoundManagerEvent& event) {
    std::erase_if(registrations_,
                  [](const Registration& registered) { return registered.listener.expired(); });
    // These owning copies keep each listener alive until its call, even if registrations_ changes
    // meanwhile.
    std::vector<std::shared_ptr<const Listener>> hearing;
    for (const Registration& registered : registrations_) {
        if (registered.type == event.type && !registered.capture) {
            hearing.push_back(registered.listener.lock());
        }
    }
    for (const auto& listener : hearing) {
        (*listener)(event);
    }
}

}  // namespace kovl
