/*
 * Moves an object by its velocity, tests its hitbox and works out where its picture lands on the
 * screen. Hitbox tests compare x and y as they stand, while drawing adds the positions of all
 * parent groups, so a group's offset shifts its members' pictures but not their hitboxes.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneGroup.h"
#include "platform/scene/TweenRunner.h"
#include "platform/scene/ViewCamera.h"

namespace platform {
namespace {

// Drag stops an axis at zero instead of reversing it: with drag 100 and dt 0.1 the step is 10, so
// velocity 5 becomes 0 and -50 becomes -40. The maximum must not be negative, or the clamp's
// limits would cross.
float integrateVelocity(float velocity, float acceleration, float drag, float maximum, float dt) {
    if (acceleration != 0) {
        velocity += acceleration * dt;
    } else if (drag != 0) {
        float slowing = drag * dt;
        velocity = std::abs(velocity) <= slowing ? 0 : velocity - std::copysign(slowing, velocity);
    }
    return std::clamp(velocity, -maximum, maximum);
}

}  // namespace

SceneObject::SceneObject(float x, float y, float width, float height)
    : x(x), y(y), width(width), height(height), last_{x, y} {}

SceneObject::~SceneObject() {
    // The runner refers to this object and has to let go before it disappears.
    if (tweens_ != nullptr) {
        tweens_->cancel(*this);
    }
}

void SceneObject::update(double elapsed) {
    // Saved before the early return, so an object that does not move itself also gets a fresh last
    // position.
    last_ = {x, y};
    if (!moves) {
        return;
    }
    auto dt = static_cast<float>(elapsed);
    velocity.x = integrateVelocity(velocity.x, acceleration.x, drag.x, maxVelocity.x, dt);
    velocity.y = integrateVelocity(velocity.y, acceleration.y, drag.y, maxVelocity.y, dt);
    x += velocity.x * dt;
    y += velocity.y * dt;
    if (worldBounds) {
        // The outer max wins when the object is wider than its bounds: bounds from 0 to 100 and a
        // width of 120 give at most -20, then 0, so it rests at the left edge.
        x = std::max(worldBounds->x, std::min(x, worldBounds->x + worldBounds->w - width));
        y = std::max(worldBounds->y, std::min(y, worldBounds->y + worldBounds->h - height));
    }
}

void SceneObject::draw(Renderer&, const ViewCamera&) {}

bool SceneObject::overlaps(const SceneObject& other) const {
    return overlapsRect(other.hitbox());
}

bool SceneObject::overlapsRect(const Rect& rect) const {
    return x < rect.x + rect.w && rect.x < x + width && y < rect.y + rect.h && rect.y < y + height;
}

void SceneObject::placeAt(float newX, float newY) {
    x = newX;
    y = newY;
    last_ = {newX, newY};
}

Point SceneObject::absolutePosition() const {
    Point position{x, y};
    for (const SceneGroup* group = parent_; group != nullptr; group = group->parent()) {
        position.x += group->x;
        position.y += group->y;
    }
    return position;
}

Rect SceneObject::pictureOnScreen(const ViewCamera& camera, float pictureWidth, float pictureHeight) const {
    Point at = absolutePosition();
    // Keeps the origin point still while scaling: with origin 20 and scale 0.5 the left edge moves
    // right by 10, and the origin, now 10 into the picture, is still at 20.
    float left = at.x - offset.x + origin.x * (1 - scale.x);
    float top = at.y - offset.y + origin.y * (1 - scale.y);
    return camera.project({left, top, pictureWidth * scale.x, pictureHeight * scale.y}, scrollFactor, zoomed);
}

DrawStyle SceneObject::drawStyle() const {
    DrawStyle style;
    style.tint = tint;
    style.alpha = std::clamp(alpha, 0.0f, 1.0f);
    style.angle = angle;
    style.flipX = flipX;
    style.flipY = flipY;
    return style;
}

}  // namespace platform
