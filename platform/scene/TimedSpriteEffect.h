#pragma once

#include "platform/scene/SpriteEffect.h"

namespace platform {

// An effect that moves one property of a sprite linearly from its value at the start to a target
// over a duration; the end action runs once the target is reached.
class TimedSpriteEffect : public SpriteEffect {
  public:
    bool advance(SheetSprite& sprite, double elapsed) final;

  protected:
    TimedSpriteEffect(double seconds, Callback onEnd);
    // Sets the property at this share of the way (0 to 1).
    virtual void apply(SheetSprite& sprite, float progress) = 0;

  private:
    double duration_;
    double time_ = 0;
    Callback onEnd_;
};

}  // namespace platform
