#pragma once

#include <memory>

#include "src/Entities/Entity.h"

namespace resource {
class PositionalSound;
}

// A frightened townsman. He cries from the start of the level, louder as the player comes near; the
// second frame the player is within kFleeDistance of him he runs for the edge of the map along his
// row, and keeps running wherever the player goes. At his goal he falls silent and is gone.
class Asustado : public Entity {
  public:
    static constexpr unsigned kSpeed = 130;
    static constexpr int kFleeDistance = 450;

    // Starts at the first tile and runs toward the second.
    Asustado(unsigned fromTileX, unsigned fromTileY, unsigned toTileX, unsigned toTileY);
    ~Asustado() override;

    unsigned speed = kSpeed;
    unsigned FromX;
    unsigned FromY;
    unsigned ToX;
    unsigned ToY;
    // 2 draws his picture mirrored (heading right), 1 not.
    int flip = 1;

    // The flight, then the sprite's own update (which moves him).
    void update(double elapsed) override;
    // Takes him out of play and stops his cry.
    void destroy();

    const resource::PositionalSound& cry() const { return *cry_; }

  private:
    bool atGoal() const;
    void run();
    int distanceToPlayer() const;

    std::unique_ptr<resource::PositionalSound> cry_;
};
