#pragma once

#include "platform/scene/SheetSprite.h"
#include "src/Entities/pickups/TreasureFind.h"

// The pistol treasure lying on a tile: found when the player walks onto it, which makes "items.Pistolon"
// owned and takes it off the map. It is drawn smaller than the others but found by the same box.
class Pistolon_item : public platform::SheetSprite {
  public:
    // Placed at the tile's top-left pixel; adds "items.Pistolon", not owned, to the Inventory.
    Pistolon_item(unsigned tileX = 0, unsigned tileY = 0);

    // The find, then the sprite's own update (in the frame of the find too).
    void update(double elapsed) override;

  private:
    TreasureFind find_;
};
