#pragma once

#include "platform/scene/TimedSpriteEffect.h"

namespace platform {

// Changes a sprite's alpha linearly from its alpha at the start to a target over a duration; the
// end action runs once the target is reached.
class SpriteFade : public TimedSpriteEffect {
  public:
    SpriteFade(double seconds, float targetAlpha, Callback onEnd = {});
    void begin(SheetSprite& sprite) override;

  protected:
    void apply(SheetSprite& sprite, float progress) override;

  private:
    float from_ = 1;
    float to_;
};

}  // namespace platform
