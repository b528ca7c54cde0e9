#pragma once

#include <memory>

#include "src/resource/PositionalSound.h"

// Builds an entity's own distance-faded sound from the embedded asset of its table entry, drawing
// its name's and category's random numbers from the run's random source. Without a running engine
// or with the asset missing, the sound does nothing.
class LevelPositionalSound {
  public:
    LevelPositionalSound() = delete;

    static std::unique_ptr<resource::PositionalSound> make(const resource::InstanceSound& sound,
                                                           double maxDistance);
};
