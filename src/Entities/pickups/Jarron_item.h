#pragma once

#include "platform/scene/SheetSprite.h"
#include "src/Entities/pickups/TreasureFind.h"

// The vase treasure lying on a tile: found when the player walks onto it, which makes "items.Jarron"
// owned and takes it off the map.
class Jarron_item : public platform::SheetSprite {
  public:
    // Placed at the tile's top-left pixel; adds "items.Jarron", not owned, to the Inventory.
    Jarron_item(unsigned tileX = 0, unsigned tileY = 0);

    // The find, then the sprite's own update (in the frame of the find too).
    void update(double elapsed) override;

  private:
    TreasureFind find_;
};
