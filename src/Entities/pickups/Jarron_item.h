#pragma once

#include "src/Entities/pickups/TreasureSprite.h"

// The vase treasure lying on a tile: found when the player walks onto it, which makes "items.Jarron"
// owned and takes it off the map.
class Jarron_item : public TreasureSprite {
  public:
    // Placed at the tile's top-left pixel; adds "items.Jarron", not owned, to the Inventory.
    Jarron_item(unsigned tileX = 0, unsigned tileY = 0);
};
