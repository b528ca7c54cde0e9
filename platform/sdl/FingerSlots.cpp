/*
 * Keeps a list of the fingers held down, identified by device and finger id together, and searches
 * it for the lowest unused number on a new press.
 */
#include "platform/sdl/FingerSlots.h"

#include <algorithm>

namespace platform {

int FingerSlots::press(SDL_TouchID device, SDL_FingerID finger) {
    // A repeated press of a held finger keeps its number and adds no second entry.
    if (auto known = find(device, finger)) {
        return *known;
    }
    // With 0 and 1 held, releasing 0 makes the next press 0 again, while the other finger stays 1.
    int slot = 0;
    while (std::any_of(held_.begin(), held_.end(), [&](const Held& held) { return held.slot == slot; })) {
        ++slot;
    }
    held_.push_back({device, finger, slot});
    return slot;
}

std::optional<int> FingerSlots::find(SDL_TouchID device, SDL_FingerID finger) const {
    auto held = std::find_if(held_.begin(), held_.end(),
                             [&](const Held& h) { return h.device == device && h.finger == finger; });
    return held == held_.end() ? std::nullopt : std::optional<int>(held->slot);
}

void FingerSlots::release(SDL_TouchID device, SDL_FingerID finger) {
    std::erase_if(held_, [&](const Held& h) { return h.device == device && h.finger == finger; });
}

}  // namespace platform
