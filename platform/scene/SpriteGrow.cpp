#include "platform/scene/SpriteGrow.h"

#include <algorithm>

#include "platform/scene/SheetSprite.h"

namespace platform {

SpriteGrow::SpriteGrow(double seconds, Point targetScale, Callback onEnd)
    : duration_(seconds), to_(targetScale), onEnd_(std::move(onEnd)) {}

void SpriteGrow::begin(SheetSprite& sprite) {
    from_ = sprite.scale;
}

bool SpriteGrow::advance(SheetSprite& sprite, double elapsed) {
    time_ += elapsed;
    auto progress = static_cast<float>(duration_ > 0 ? std::min(time_ / duration_, 1.0) : 1.0);
    sprite.scale = {from_.x + (to_.x - from_.x) * progress, from_.y + (to_.y - from_.y) * progress};
    if (progress < 1) {
        return false;
    }
    if (onEnd_) {
        onEnd_();
    }
    return true;
}

}  // namespace platform
