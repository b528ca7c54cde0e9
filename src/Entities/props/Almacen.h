#pragma once

#include "src/Entities/Entity.h"

// The storehouse where the hostages are locked in. The player who owns the bunch of keys opens it by
// touching it, once; the freed hostages then cheer for the rest of the level.
class Almacen : public Entity {
  public:
    Almacen(unsigned tileX, unsigned tileY, int offsetX = 0, int offsetY = 0);

    bool opened = false;

    // The sprite's own update, then the opening.
    void update(double elapsed) override;

  private:
    void showRehenes();
};
