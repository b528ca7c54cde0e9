#include "platform/scene/SpriteFade.h"

#include <algorithm>

#include "platform/scene/SheetSprite.h"

namespace platform {

SpriteFade::SpriteFade(double seconds, float targetAlpha, Callback onEnd)
    : duration_(seconds), to_(targetAlpha), onEnd_(std::move(onEnd)) {}

void SpriteFade::begin(SheetSprite& sprite) {
    from_ = sprite.alpha;
}

bool SpriteFade::advance(SheetSprite& sprite, double elapsed) {
    time_ += elapsed;
    auto progress = static_cast<float>(duration_ > 0 ? std::min(time_ / duration_, 1.0) : 1.0);
    sprite.alpha = from_ + (to_ - from_) * progress;
    if (progress < 1) {
        return false;
    }
    if (onEnd_) {
        onEnd_();
    }
    return true;
}

}  // namespace platform
