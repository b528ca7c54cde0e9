#pragma once

#include "platform/scene/SpriteEffect.h"

namespace platform {

// Makes a sprite flicker for a duration: each update an alpha of 0 becomes the alpha the sprite had
// when the blink began and any other alpha becomes 0. At the end that alpha comes back, then the
// end action runs.
class SpriteBlink : public SpriteEffect {
  public:
    explicit SpriteBlink(double seconds, Callback onEnd = {});
    void begin(SheetSprite& sprite) override;
    bool advance(SheetSprite& sprite, double elapsed) override;

  private:
    double remaining_;
    float shownAlpha_ = 1;
    Callback onEnd_;
};

}  // namespace platform
