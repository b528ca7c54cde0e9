#pragma once

#include <optional>

#include "platform/space/Point.h"
#include "platform/video/Renderer.h"

namespace platform {

class SceneGroup;
class TweenRunner;
class ViewCamera;

// A placed object of a scene: a hitbox at (x, y) of width by height that moves with velocity,
// acceleration and drag, plus the look shared by everything drawn (alpha, tint, scale, mirroring).
// The hitbox is what the overlap and collide tests use; a picture is drawn `offset` pixels left of
// and above it.
class SceneObject {
  public:
    explicit SceneObject(float x = 0, float y = 0, float width = 0, float height = 0);
    virtual ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // Integrates motion over the elapsed seconds: velocity += acceleration * dt (drag slows an axis
    // without acceleration), clamped to maxVelocity, then position += velocity * dt, kept inside
    // worldBounds. Remembers where the object stood before, for the collide test.
    virtual void update(double elapsed);
    // Called by whoever updates the object right before update(), so that what the update starts
    // (a frame timer) knows it must not count that same update.
    virtual void beginUpdate() {}
    virtual void draw(Renderer& renderer, const ViewCamera& camera);
    // The object as a group, null for a single object: the cheap test the hash grid files by.
    virtual SceneGroup* asGroup() { return nullptr; }

    // Strict overlap of the two hitboxes: boxes that only touch do not overlap.
    bool overlaps(const SceneObject& other) const;
    bool overlapsRect(const Rect& rect) const;

    // Moves the object without sweeping: the collide test sees no motion from the old place.
    void placeAt(float newX, float newY);
    Point centre() const { return {x + width / 2, y + height / 2}; }
    Point lastPosition() const { return last_; }
    Rect hitbox() const { return {x, y, width, height}; }
    // The position plus the positions of the groups that hold the object: where it is drawn.
    Point absolutePosition() const;
    SceneGroup* parent() const { return parent_; }

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    Point offset{};  // the picture is drawn this far left of and above the hitbox
    Point velocity{};
    Point acceleration{};
    Point drag{};
    Point maxVelocity{1e9f, 1e9f};
    std::optional<Rect> worldBounds;  // the hitbox cannot leave it

    bool exists = true;        // false: neither updated, drawn nor tested
    bool active = true;        // false: not updated
    bool visible = true;       // false: not drawn
    bool solid = true;         // separated by the collide test
    bool immovable = false;    // never pushed by the collide test
    bool moves = true;         // false: update leaves position and velocity alone
    bool zoomed = true;        // false: drawn in screen pixels whatever the camera's zoom
    Point scrollFactor{1, 1};  // 0: fixed on the screen

    float alpha = 1;
    Color tint{};
    Point scale{1, 1};
    Point origin{};  // centre of scaling, from the picture's top-left corner
    float angle = 0;
    bool flipX = false;
    bool flipY = false;

  protected:
    // The screen rectangle of a picture of the given size drawn for this object, after offset,
    // scale about the origin, scroll factor and zoom.
    Rect pictureOnScreen(const ViewCamera& camera, float pictureWidth, float pictureHeight) const;
    DrawStyle drawStyle() const;

  private:
    friend class SceneGroup;
    friend class TweenRunner;
    Point last_{};
    SceneGroup* parent_ = nullptr;
    TweenRunner* tweens_ = nullptr;  // the runner animating this object, told when it goes away
};

}  // namespace platform
