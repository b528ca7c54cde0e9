#pragma once

#include "platform/scene/SheetSprite.h"
#include "src/Entities/pickups/TreasureFind.h"

// The axe treasure lying on a tile: found when the player walks onto it, which makes "items.Hacha"
// owned and takes it off the map.
class Hacha_item : public platform::SheetSprite {
  public:
    // Placed at the tile's top-left pixel; adds "items.Hacha", not owned, to the Inventory.
    Hacha_item(unsigned tileX = 0, unsigned tileY = 0);

    // The find, then the sprite's own update (in the frame of the find too).
    void update(double elapsed) override;

  private:
    TreasureFind find_;
};
