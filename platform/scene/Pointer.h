#pragma once

#include <optional>

#include "platform/space/Point.h"
#include "platform/scene/TouchEvent.h"

namespace platform {

class ViewCamera;

// The one-button pointer, fed by the first touch: the finger that comes down while no other is
// tracked. The engine clears the pressed and released marks after each frame's update.
class Pointer {
  public:
    explicit Pointer(const ViewCamera& camera);

    void handle(const TouchEvent& touch);
    // After the frame's update: the press and release of this frame are over.
    void endFrame();
    // Sets the pointer up: a touch that is down no longer counts as held or pressed. Its end still
    // counts as a release.
    void reset();
    // Reset, and the touch in progress is forgotten: the input is released (focus lost).
    void forgetTouches();

    bool down() const { return down_; }
    bool pressed() const { return pressed_; }
    bool released() const { return released_; }
    Point screenPosition() const { return screen_; }
    // The touch point divided by the zoom: where a fixed object (scroll factor 0) is hit.
    Point viewPosition() const;
    // The touch point in the world, through the camera's zoom and scroll.
    Point worldPosition() const;

  private:
    const ViewCamera& camera_;
    std::optional<int> finger_;
    Point screen_{};
    bool down_ = false;
    bool pressed_ = false;
    bool released_ = false;
};

}  // namespace platform
