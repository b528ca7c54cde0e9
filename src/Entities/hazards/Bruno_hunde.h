#pragma once

#include "src/Entities/Entity.h"

// The drowning spot at the quay. While the boy stands on it his own picture vanishes and the spot
// shows him sinking, splashing, and each time his grace after a blow has run out he takes another
// blow. Off it, it shows nothing and the boy is visible again.
class Bruno_hunde : public Entity {
  public:
    // A frame beyond the sheet: draws nothing.
    static constexpr int kNothing = 99;

    Bruno_hunde(unsigned tileX, unsigned tileY, int offsetX = 0, int offsetY = 0);

    // Tests the player before the sprite's own update.
    void update(double elapsed) override;
};
