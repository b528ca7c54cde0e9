#pragma once

#include <memory>
#include <string>

#include "src/resource/SoundNameTable.h"

namespace kovl {
class SoundGroup;
struct EmbeddedSound;
}  // namespace kovl

namespace resource {

// A sound of one entity that fades with the player's distance: registered under the entity's own
// name (the table's prefix and a random number) with a category of its own, silent at maxDistance
// and beyond. A registration the sound library refuses leaves a sound that does nothing.
class PositionalSound {
  public:
    // nameRandom and categoryRandom are draws in [0, 1) of the game's random source.
    PositionalSound(const InstanceSound& sound, const kovl::EmbeddedSound* asset, double maxDistance,
                    double nameRandom, double categoryRandom);

    // The maxDistance of each entity that has one, in pixels.
    static double runawayMaxDistance(int engineScreenWidth) { return engineScreenWidth * 0.5 - 50; }
    static double cannonMaxDistance(int globalWidth) { return globalWidth * 0.5; }
    static double musketeerMaxDistance(int engineScreenWidth) { return engineScreenWidth * 0.5 + 100; }
    static double ratMaxDistance() { return 80; }

    const std::string& name() const { return name_; }
    const std::shared_ptr<kovl::SoundGroup>& group() const { return group_; }

    void play() const;
    void stop() const;
    // Each update: the distance from the entity's top-left corner to the player's, truncated.
    void follow(double x, double y, double playerX, double playerY) const;

  private:
    std::string name_;
    std::shared_ptr<kovl::SoundGroup> group_;
};

}  // namespace resource
