/*
 * Interpolates each scale axis on its own, from the value captured in begin() to the target.
 */
#include "platform/scene/SpriteGrow.h"

#include <utility>

#include "platform/scene/SheetSprite.h"

namespace platform {

SpriteGrow::SpriteGrow(double seconds, Point targetScale, Callback onEnd)
    : TimedSpriteEffect(seconds, std::move(onEnd)), to_(targetScale) {}

void SpriteGrow::begin(SheetSprite& sprite) {
    from_ = sprite.scale;
}

void SpriteGrow::apply(SheetSprite& sprite, float progress) {
    // From (1, 1) to (2, 0.5), progress 0.5 gives (1.5, 0.75).
    sprite.scale = {from_.x + (to_.x - from_.x) * progress, from_.y + (to_.y - from_.y) * progress};
}

}  // namespace platform
