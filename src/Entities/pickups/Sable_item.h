#pragma once

#include "src/Entities/pickups/TreasureSprite.h"

// The sabre treasure lying on a tile: found when the player walks onto it, which makes "items.Sable"
// owned and takes it off the map.
class Sable_item : public TreasureSprite {
  public:
    // Placed at the tile's top-left pixel; adds "items.Sable", not owned, to the Inventory.
    Sable_item(unsigned tileX = 0, unsigned tileY = 0);
};
