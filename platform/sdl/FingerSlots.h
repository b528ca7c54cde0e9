#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

namespace platform {

// Gives each finger on the screen a small number, the lowest free one when it goes down, so the
// mouse (the only finger) is finger 0 and a second real finger is 1.
class FingerSlots {
  public:
    int press(SDL_TouchID device, SDL_FingerID finger);
    std::optional<int> find(SDL_TouchID device, SDL_FingerID finger) const;
    void release(SDL_TouchID device, SDL_FingerID finger);

  private:
    struct Held {
        SDL_TouchID device;
        SDL_FingerID finger;
        int slot;
    };
    std::vector<Held> held_;
};

}  // namespace platform
