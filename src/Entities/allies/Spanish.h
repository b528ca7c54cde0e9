#pragma once

#include "src/Entities/Entity.h"

// An allied soldier standing in the town. A soldier led onto him is captured: the level's reaction
// calls capturarEnemigo, which plays his capture scene with its sound, and then removes the soldier.
// He never moves; he is solid only for the wall test.
class Spanish : public Entity {
  public:
    static constexpr int kFrameWidth = 132;
    static constexpr int kFrameHeight = 91;

    // Placed at the tile's top-left pixel, standing "idle"; registers the capture sound.
    Spanish(unsigned tileX, unsigned tileY);

    // Plays the capture scene from its first frame (also over a running one) with the capture sound;
    // "idle" follows at its end.
    void capturarEnemigo();

  private:
    void addAnimations();
};
