#pragma once

#include "platform/space/Point.h"
#include "platform/scene/SpriteEffect.h"

namespace platform {

// Scales a sprite linearly from its scale at the start to a target over a duration, about the
// sprite's origin; the end action runs once the target is reached.
class SpriteGrow : public SpriteEffect {
  public:
    SpriteGrow(double seconds, Point targetScale, Callback onEnd = {});
    void begin(SheetSprite& sprite) override;
    bool advance(SheetSprite& sprite, double elapsed) override;

  private:
    double duration_;
    double time_ = 0;
    Point from_{};
    Point to_;
    Callback onEnd_;
};

}  // namespace platform
