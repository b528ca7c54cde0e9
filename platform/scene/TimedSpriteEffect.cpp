/*
 * Turns elapsed seconds into a share from 0 to 1 for the subclass's apply and reports the end once
 * that share reaches 1.
 */
#include "platform/scene/TimedSpriteEffect.h"

#include <algorithm>
#include <utility>

namespace platform {

TimedSpriteEffect::TimedSpriteEffect(double seconds, Callback onEnd)
    : duration_(seconds), onEnd_(std::move(onEnd)) {}

bool TimedSpriteEffect::advance(SheetSprite& sprite, double elapsed) {
    time_ += elapsed;
    // A duration of 0 or less completes on the first call.
    auto progress = static_cast<float>(duration_ > 0 ? std::min(time_ / duration_, 1.0) : 1.0);
    apply(sprite, progress);
    if (progress < 1) {
        return false;
    }
    if (onEnd_) {
        onEnd_();
    }
    return true;
}

}  // namespace platform
