#pragma once

#include "src/Entities/Entity.h"

// The square's fountain. A player who has lost energy and touches it is healed in full; the water
// then stops and the fountain rests for 10 seconds of play before it can heal again.
class Fuente : public Entity {
  public:
    static constexpr double kRestSeconds = 10;
    static constexpr int kFullEnergy = 100;

    Fuente(unsigned tileX, unsigned tileY, int offsetX = 0, int offsetY = 0);

    // Whether the fountain can heal now.
    bool isMagic = true;

    void update(double elapsed) override;

  private:
    void heal();
    void refill();
};
