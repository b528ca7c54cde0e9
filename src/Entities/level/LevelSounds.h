#pragma once

#include <span>

namespace resource {
struct SoundRegistration;
}

// Registers the level's sound names with the sound library from the embedded sounds.
class LevelSounds {
  public:
    LevelSounds() = delete;

    // A sound whose asset is missing is reported once and left unregistered; playing it then does
    // nothing.
    static void add(const resource::SoundRegistration& sound);
    static void add(std::span<const resource::SoundRegistration* const> sounds);
};
