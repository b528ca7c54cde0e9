#pragma once

#include "src/Entities/Entity.h"
#include "src/Entities/pickups/TreasureFind.h"

// The small sword treasure lying on a tile: found when the player walks onto it, which makes "items.Espadin"
// owned and takes it off the map.
class Espadin_item : public Entity {
  public:
    // Placed at the tile's top-left pixel; adds "items.Espadin", not owned, to the Inventory.
    Espadin_item(unsigned tileX = 0, unsigned tileY = 0);

    // The find, then the sprite's own update (in the frame of the find too).
    void update(double elapsed) override;

  private:
    TreasureFind find_;
};
