#pragma once

#include "src/Entities/pickups/TreasureSprite.h"

// The pocket watch treasure lying on a tile: found when the player walks onto it, which makes "items.Reloj"
// owned and takes it off the map.
class Reloj_item : public TreasureSprite {
  public:
    // Placed at the tile's top-left pixel; adds "items.Reloj", not owned, to the Inventory.
    Reloj_item(unsigned tileX = 0, unsigned tileY = 0);
};
