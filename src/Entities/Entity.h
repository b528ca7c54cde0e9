#pragma once

#include <cstdint>

#include "platform/scene/SheetSprite.h"
#include "src/Entities/Depth.h"

namespace resource {
struct Asset;
}

// A sprite of the level placed by tile (tiles of 32 pixels). Its depth `z` is the bottom edge of its
// hitbox, taken at the start of every update before the sprite moves. Subclasses load their picture
// with loadPicture and then set their hitbox.
class Entity : public platform::SheetSprite, public Depth {
  public:
    static constexpr int TILE = 32;

    // Placed at pixel (32 * tileX + offsetX, 32 * tileY + offsetY). A frame size of 0 takes the whole
    // picture. Offsets may be negative: some map objects stand a little up or left of their tile.
    Entity(unsigned tileX, unsigned tileY, int offsetX = 0, int offsetY = 0, unsigned frameWidth = 0,
           unsigned frameHeight = 0);

    // The depth: y + height, cut to an integer.
    std::uint32_t z = 0;
    std::uint32_t depth() const override { return z; }

    // Sets z, then the sprite's own update (movement, animation, timers, effects).
    void update(double elapsed) override;

  protected:
    // Loads the picture in the frame size given at construction; a missing picture draws nothing.
    void loadPicture(const resource::Asset& picture);
    // The hitbox of width by height; the picture is drawn offsetX left of and offsetY above it.
    void setHitbox(float boxWidth, float boxHeight, float offsetX = 0, float offsetY = 0);

    unsigned requestedFrameWidth() const { return frameWidth_; }
    unsigned requestedFrameHeight() const { return frameHeight_; }

  private:
    unsigned frameWidth_;
    unsigned frameHeight_;
};
