#pragma once

#include "platform/scene/SpriteEffect.h"

namespace platform {

// Changes a sprite's alpha linearly from its alpha at the start to a target over a duration; the
// end action runs once the target is reached.
class SpriteFade : public SpriteEffect {
  public:
    SpriteFade(double seconds, float targetAlpha, Callback onEnd = {});
    void begin(SheetSprite& sprite) override;
    bool advance(SheetSprite& sprite, double elapsed) override;

  private:
    double duration_;
    double time_ = 0;
    float from_ = 1;
    float to_;
    Callback onEnd_;
};

}  // namespace platform
