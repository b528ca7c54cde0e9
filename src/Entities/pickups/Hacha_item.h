#pragma once

#include "src/Entities/pickups/TreasureSprite.h"

// The axe treasure lying on a tile: found when the player walks onto it, which makes "items.Hacha"
// owned and takes it off the map.
class Hacha_item : public TreasureSprite {
  public:
    // Placed at the tile's top-left pixel; adds "items.Hacha", not owned, to the Inventory.
    Hacha_item(unsigned tileX = 0, unsigned tileY = 0);
};
