/*
 * Interpolates alpha between the value captured in begin() and the target.
 */
#include "platform/scene/SpriteFade.h"

#include <utility>

#include "platform/scene/SheetSprite.h"

namespace platform {

SpriteFade::SpriteFade(double seconds, float targetAlpha, Callback onEnd)
    : TimedSpriteEffect(seconds, std::move(onEnd)), to_(targetAlpha) {}

void SpriteFade::begin(SheetSprite& sprite) {
    from_ = sprite.alpha;
}

void SpriteFade::apply(SheetSprite& sprite, float progress) {
    // From 1 to 0.2, progress 0.5 gives 0.6.
    sprite.alpha = from_ + (to_ - from_) * progress;
}

}  // namespace platform
