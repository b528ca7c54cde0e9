/*
 * Toggles the sprite's alpha once per update until the time runs out, so the flicker rate follows
 * the update rate.
 */
#include "platform/scene/SpriteBlink.h"

#include "platform/scene/SheetSprite.h"

namespace platform {

SpriteBlink::SpriteBlink(double seconds, Callback onEnd) : remaining_(seconds), onEnd_(std::move(onEnd)) {}

void SpriteBlink::begin(SheetSprite& sprite) {
    shownAlpha_ = sprite.alpha;
}

bool SpriteBlink::advance(SheetSprite& sprite, double elapsed) {
    remaining_ -= elapsed;
    if (remaining_ > 0) {
        sprite.alpha = sprite.alpha == 0 ? shownAlpha_ : 0;
        return false;
    }
    // Restored before the end action, which may read or change alpha itself.
    sprite.alpha = shownAlpha_;
    if (onEnd_) {
        onEnd_();
    }
    return true;
}

}  // namespace platform
