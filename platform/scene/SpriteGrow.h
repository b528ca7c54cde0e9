#pragma once

#include "platform/scene/TimedSpriteEffect.h"
#include "platform/space/Point.h"

namespace platform {

// Scales a sprite linearly from its scale at the start to a target over a duration, about the
// sprite's origin; the end action runs once the target is reached.
class SpriteGrow : public TimedSpriteEffect {
  public:
    SpriteGrow(double seconds, Point targetScale, Callback onEnd = {});
    void begin(SheetSprite& sprite) override;

  protected:
    void apply(SheetSprite& sprite, float progress) override;

  private:
    Point from_{};
    Point to_;
};

}  // namespace platform
