/*
 * Owns the running tweens and points each target back at the runner while it is tweened.
 * Completions run inside advance and may start, cancel or clear tweens, so slots are emptied there
 * rather than erased, and the tweens taken out wait in ended_ until the loop is over.
 */
#include "platform/scene/TweenRunner.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace platform {

TweenRunner::TweenRunner() = default;

TweenRunner::~TweenRunner() {
    clear();
}

void TweenRunner::to(SceneObject& target, double seconds, Tween::Values values, double delay,
                     Tween::Callback onComplete) {
    start(
        std::make_unique<Tween>(target, Tween::Direction::To, values, seconds, delay, std::move(onComplete)));
}

void TweenRunner::from(SceneObject& target, double seconds, Tween::Values values, double delay,
                       Tween::Callback onComplete) {
    start(std::make_unique<Tween>(target, Tween::Direction::From, values, seconds, delay,
                                  std::move(onComplete)));
}

void TweenRunner::start(std::unique_ptr<Tween> tween) {
    tween->target().tweens_ = this;
    tweens_.push_back(std::move(tween));
}

void TweenRunner::cancel(const SceneObject& target) {
    for (auto& tween : tweens_) {
        if (tween && &tween->target() == &target) {
            // The move leaves a null slot, so the indices of a running advance stay valid, and a
            // tween cancelled by its own completion is not destroyed while it still executes.
            ended_.push_back(std::move(tween));
        }
    }
    if (!advancing_) {
        std::erase(tweens_, nullptr);
        ended_.clear();
    }
}

// Another tween may still move the same object, so the back pointer goes only with the last one.
void TweenRunner::forgetTarget(SceneObject& target) {
    bool stillTweened = std::any_of(tweens_.begin(), tweens_.end(),
                                    [&](const auto& tween) { return tween && &tween->target() == &target; });
    if (!stillTweened) {
        target.tweens_ = nullptr;
    }
}

void TweenRunner::clear() {
    for (auto& tween : tweens_) {
        if (tween) {
            tween->target().tweens_ = nullptr;
            ended_.push_back(std::move(tween));
        }
    }
    if (!advancing_) {
        tweens_.clear();
        ended_.clear();
    }
}

void TweenRunner::advance(double elapsed) {
    advancing_ = true;
    // Tweens started by a completion are appended beyond this count and first advance on the next
    // call.
    std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = tweens_[i].get();
        // The completion may have cancelled this very tween, so the slot is compared again before
        // the tween is retired and its target touched.
        if (tween != nullptr && tween->advance(elapsed) && tweens_[i].get() == tween) {
            ended_.push_back(std::move(tweens_[i]));
            forgetTarget(tween->target());
        }
    }
    advancing_ = false;
    std::erase(tweens_, nullptr);
    ended_.clear();
}

std::size_t TweenRunner::size() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t != nullptr; }));
}

}  // namespace platform
