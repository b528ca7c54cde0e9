#pragma once

#include "src/Entities/Entity.h"
#include "src/Entities/level/LevelOneShot.h"

// A coin lying on a tile, drawn at half size about its centre. It stays solid, so the player runs
// into it; the level's reaction takes it (Coin::destroy), shows `valor` on the coin label and adds 1
// to the score.
class Coin : public Entity {
  public:
    static constexpr int kFrameWidth = 55;
    static constexpr int kFrameHeight = 42;

    Coin(unsigned tileX, unsigned tileY);

    // What the coin label shows when the coin is taken.
    int valor = 10;

    // Taken: plays the coin's sound and leaves the map (it stays in its group, no longer existing).
    void destroy();

  private:
    LevelOneShot sound_;
};
