/*
 * Moves an object's position and alpha between two sets of values that name the same fields. One
 * set is given; the other is read from the object, in the constructor or on the first advance past
 * the delay. From then on advance turns the total time into progress and writes the eased values
 * to the object.
 */
#include "platform/scene/Tween.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

// Only the fields set in `which` are filled, so start_ and end_ hold the same ones and apply can
// test end_ alone.
Tween::Values currentValues(const SceneObject& object, const Tween::Values& which) {
    Tween::Values values;
    if (which.x) values.x = object.x;
    if (which.y) values.y = object.y;
    if (which.alpha) values.alpha = object.alpha;
    return values;
}

float mix(float from, float to, float progress) {
    return from + (to - from) * progress;
}

}  // namespace

Tween::Tween(SceneObject& target, Direction direction, Values values, double seconds, double delay,
             Callback onComplete)
    : target_(target), duration_(seconds), delay_(delay), onComplete_(std::move(onComplete)) {
    if (direction == Direction::From) {
        // The current values must be read before apply(0) overwrites them with the given ones.
        end_ = currentValues(target, values);
        start_ = values;
        started_ = true;
        apply(0);
    } else {
        end_ = values;
    }
}

float Tween::ease(float progress) {
    return 1 - (1 - progress) * (1 - progress);
}

void Tween::captureStart() {
    start_ = currentValues(target_, end_);
    started_ = true;
}

void Tween::apply(float progress) {
    float eased = ease(progress);
    if (end_.x) target_.x = mix(*start_.x, *end_.x, eased);
    if (end_.y) target_.y = mix(*start_.y, *end_.y, eased);
    if (end_.alpha) target_.alpha = mix(*start_.alpha, *end_.alpha, eased);
}

bool Tween::advance(double elapsed) {
    time_ += elapsed;
    if (time_ < delay_) {
        return false;
    }
    if (!started_) {
        captureStart();
    }
    double running = time_ - delay_;
    // With a delay of 1 s and a duration of 2 s, a total time of 2 s gives progress 0.5, which
    // apply eases to 0.75.
    auto progress = static_cast<float>(duration_ > 0 ? std::min(running / duration_, 1.0) : 1.0);
    apply(progress);
    if (progress < 1) {
        return false;
    }
    if (onComplete_) {
        Callback done = std::move(onComplete_);
        onComplete_ = nullptr;
        done();
    }
    return true;
}

}  // namespace platform
