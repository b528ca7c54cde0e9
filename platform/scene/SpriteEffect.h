#pragma once

#include <functional>

namespace platform {

class SheetSprite;

// An effect that a sprite runs at the end of each of its updates until the effect is over.
class SpriteEffect {
  public:
    using Callback = std::function<void()>;
    virtual ~SpriteEffect() = default;
    // Called once, when the sprite takes the effect.
    virtual void begin(SheetSprite& sprite) = 0;
    // Returns true once the effect is over (its end action has run).
    virtual bool advance(SheetSprite& sprite, double elapsed) = 0;
};

}  // namespace platform
