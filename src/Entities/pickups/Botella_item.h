#pragma once

#include "platform/scene/SheetSprite.h"
#include "src/Entities/pickups/TreasureFind.h"

// The wine bottle treasure lying on a tile: found when the player walks onto it, which makes "items.Botella"
// owned and takes it off the map.
class Botella_item : public platform::SheetSprite {
  public:
    // Placed at the tile's top-left pixel; adds "items.Botella", not owned, to the Inventory.
    Botella_item(unsigned tileX = 0, unsigned tileY = 0);

    // The find, then the sprite's own update (in the frame of the find too).
    void update(double elapsed) override;

  private:
    TreasureFind find_;
};
