/*
 * Reduces touches to a single button by following one finger until it lifts. The pressed and
 * released marks stay up until endFrame(), so a tap that starts and ends between two frames still
 * shows both.
 */
#include "platform/scene/Pointer.h"

#include "platform/scene/ViewCamera.h"

namespace platform {

Pointer::Pointer(const ViewCamera& camera) : camera_(camera) {}

void Pointer::handle(const TouchEvent& touch) {
    switch (touch.phase) {
        case TouchEvent::Phase::Down:
            if (finger_) {
                return;
            }
            finger_ = touch.finger;
            down_ = true;
            pressed_ = true;
            break;
        case TouchEvent::Phase::Move:
            // An empty finger_ equals no id, so moves without a tracked touch are dropped too.
            if (finger_ != touch.finger) {
                return;
            }
            break;
        case TouchEvent::Phase::Up:
            if (finger_ != touch.finger) {
                return;
            }
            finger_.reset();
            down_ = false;
            released_ = true;
            break;
    }
    screen_ = {touch.x, touch.y};
}

void Pointer::endFrame() {
    pressed_ = false;
    released_ = false;
}

// finger_ stays set, so the later Up still matches, and until then other fingers remain ignored.
void Pointer::reset() {
    down_ = false;
    pressed_ = false;
    released_ = false;
}

void Pointer::forgetTouches() {
    reset();
    finger_.reset();
}

Point Pointer::viewPosition() const {
    auto zoom = static_cast<float>(camera_.zoom());
    return {screen_.x / zoom, screen_.y / zoom};
}

Point Pointer::worldPosition() const {
    return camera_.screenToWorld(screen_);
}

}  // namespace platform
