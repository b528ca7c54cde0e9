#pragma once

#include "src/Entities/Entity.h"

// A wave breaking at the quay, animated for the whole level.
class Ola : public Entity {
  public:
    Ola(unsigned tileX, unsigned tileY, int offsetX = 0, int offsetY = 0);
};
