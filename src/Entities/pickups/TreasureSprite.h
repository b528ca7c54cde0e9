#pragma once

#include "platform/scene/SheetSprite.h"
#include "src/Entities/pickups/TreasureFind.h"

namespace items {
struct Treasure;
}

// A treasure lying on a tile as a plain sprite, found when the player walks onto it (TreasureFind).
class TreasureSprite : public platform::SheetSprite {
  public:
    // Placed at the tile's top-left pixel; adds its item, not owned, to the Inventory.
    TreasureSprite(const items::Treasure& treasure, unsigned tileX, unsigned tileY);

    // The find, then the sprite's own update (in the frame of the find too).
    void update(double elapsed) override;

  private:
    TreasureFind find_;
};
