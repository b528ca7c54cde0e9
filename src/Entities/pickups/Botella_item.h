#pragma once

#include "src/Entities/pickups/TreasureSprite.h"

// The wine bottle treasure lying on a tile: found when the player walks onto it, which makes "items.Botella"
// owned and takes it off the map.
class Botella_item : public TreasureSprite {
  public:
    // Placed at the tile's top-left pixel; adds "items.Botella", not owned, to the Inventory.
    Botella_item(unsigned tileX = 0, unsigned tileY = 0);
};
