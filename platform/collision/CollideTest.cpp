/*
 * Pushes overlapping solid objects apart one axis at a time, using how far each moved since its
 * last position. One routine serves both axes through member pointers. Object pairs come from the
 * shared grid, which is filled and emptied within a run, whereas the tile variant walks the
 * objects itself and leaves the separation to the layer. Callbacks run in the middle of the walk,
 * right after the push they report, so they see the corrected positions.
 */
#include "platform/collision/CollideTest.h"

#include <algorithm>
#include <cmath>

#include "platform/collision/HashGrid.h"
#include "platform/scene/SceneGroup.h"
#include "platform/scene/TileLayer.h"

namespace platform {
namespace {

// How far past an edge an object may have moved in one frame and still be pushed back: the
// distance both moved plus this bias.
constexpr float kOverlapBias = 4.0f;

// Member pointers that let the same code read and write either the x or the y side of an object.
struct Axis {
    float SceneObject::*position;
    float SceneObject::*size;
    float Point::*component;
};
constexpr Axis kAxisX{&SceneObject::x, &SceneObject::width, &Point::x};
constexpr Axis kAxisY{&SceneObject::y, &SceneObject::height, &Point::y};

// The box an object swept along one axis during its last update; on the other axis it stands where
// the x pass found it (its old place) or where the x pass left it.
Rect sweptBox(const SceneObject& object, const Axis& axis) {
    float position = object.*axis.position;
    float last = object.lastPosition().*axis.component;
    float delta = position - last;
    if (axis.position == &SceneObject::x) {
        // Covers old and new place together, so a fast object cannot skip over a thin one: moving
        // from 0 to 6 with width 10 gives a box from 0 to 16.
        return {std::min(position, last), object.lastPosition().y, object.width + std::abs(delta),
                object.height};
    }
    return {object.x, std::min(position, last), object.width, object.height + std::abs(delta)};
}

// Boxes that merely touch do not count. A pair just pushed apart along x until the edges meet is
// therefore not caught again in the y pass.
bool strictOverlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Positions and velocities change only when this returns true.
bool separate(SceneObject& a, SceneObject& b, const Axis& axis) {
    if (!a.solid || !b.solid || (a.immovable && b.immovable)) {
        return false;
    }
    float deltaA = a.*axis.position - a.lastPosition().*axis.component;
    float deltaB = b.*axis.position - b.lastPosition().*axis.component;
    // Equal movement means neither ran into the other on this axis, and it would leave no
    // direction to push in.
    if (deltaA == deltaB || !strictOverlap(sweptBox(a, axis), sweptBox(b, axis))) {
        return false;
    }
    // Limits the push to what this frame's movement can explain. With movements of 6 and 0 the
    // reach is 10, so a pair overlapping by 12 is left alone.
    float reach = std::abs(deltaA) + std::abs(deltaB) + kOverlapBias;
    // Signed depth: positive when a ran into b's near side, negative when it ran into the far
    // side. An a of width 10 moving from 0 to 6 against a resting b at 14 gives 6 + 10 - 14 = 2.
    float overlap = deltaA > deltaB ? a.*axis.position + a.*axis.size - b.*axis.position
                                    : a.*axis.position - b.*axis.size - b.*axis.position;
    bool intoB = deltaA > deltaB ? overlap > 0 : overlap < 0;
    if (!intoB || std::abs(overlap) > reach) {
        return false;
    }
    float& velocityA = a.velocity.*axis.component;
    float& velocityB = b.velocity.*axis.component;
    if (!a.immovable && !b.immovable) {
        // The sign makes the same two lines work in both directions. With overlap 2, a goes from 6
        // to 5 and b from 14 to 15, so a's right edge meets b's left at 15.
        a.*axis.position -= overlap / 2;
        b.*axis.position += overlap / 2;
        float shared = (velocityA + velocityB) / 2;
        velocityA = shared;
        velocityB = shared;
    } else if (!a.immovable) {
        a.*axis.position -= overlap;
        // The movable object takes over the immovable one's velocity on this axis: it stops at a
        // resting one and keeps pace with a moving one.
        velocityA = velocityB;
    } else {
        b.*axis.position += overlap;
        velocityB = velocityA;
    }
    return true;
}

// Descends into nested groups and calls f on the leaves. A group that does not exist hides all its
// members, while its own solid flag is not consulted.
template <class F>
void forEachSolidObject(SceneObject& object, F&& f) {
    if (!object.exists) {
        return;
    }
    if (auto* group = dynamic_cast<SceneGroup*>(&object)) {
        group->forEachMember([&](SceneObject& member) { forEachSolidObject(member, f); });
    } else if (object.solid) {
        f(object);
    }
}

}  // namespace

bool CollideTest::separateX(SceneObject& a, SceneObject& b) {
    return separate(a, b, kAxisX);
}

bool CollideTest::separateY(SceneObject& a, SceneObject& b) {
    return separate(a, b, kAxisY);
}

bool CollideTest::run(SceneObject& a, SceneObject& b, const Callback& callback) {
    // clear() throws std::logic_error while the grid is pairing for another test, so such a run
    // ends before anything is filed.
    grid_.clear();
    // Passing the same object or group twice tests it against itself: it is then filed once, into
    // both lists.
    grid_.fileBoth(a, b);
    bool any = false;
    grid_.forEachPairInCells([&](SceneObject& first, SceneObject& second) {
        if (separateX(first, second)) {
            any = true;
            if (callback) {
                callback(first, second);
            }
        }
        // The x callback may have ended either object, so both are checked again. The y pass does
        // not depend on whether the x pass separated the pair.
        if (first.exists && second.exists && separateY(first, second)) {
            any = true;
            if (callback) {
                callback(first, second);
            }
        }
    });
    // Empties the grid so that it keeps no pointers to objects that may be gone before the next
    // run.
    grid_.clear();
    return any;
}

bool CollideTest::run(SceneObject& a, TileLayer& walls, const Callback& callback) {
    bool any = false;
    forEachSolidObject(a, [&](SceneObject& object) {
        // The layer does the pushing itself; a true result only sets the flag and triggers the
        // callback, with the layer as second object.
        if (walls.collide(object)) {
            any = true;
            if (callback) {
                callback(object, walls);
            }
        }
    });
    return any;
}

}  // namespace platform
