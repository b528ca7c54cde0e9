#pragma once

#include "src/Entities/pickups/TreasureSprite.h"

// The pistol treasure lying on a tile: found when the player walks onto it, which makes "items.Pistolon"
// owned and takes it off the map. It is drawn smaller than the others but found by the same box.
class Pistolon_item : public TreasureSprite {
  public:
    // Placed at the tile's top-left pixel; adds "items.Pistolon", not owned, to the Inventory.
    Pistolon_item(unsigned tileX = 0, unsigned tileY = 0);
};
