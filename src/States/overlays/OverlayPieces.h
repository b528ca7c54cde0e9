#pragma once

#include <functional>

namespace platform {
class SceneObject;
class Screen;
}  // namespace platform

class LabelButton;

// What the town map and the bag overlays share: pieces fixed on the screen over the zoomed level,
// and the close button at the top right.
class OverlayPieces {
  public:
    // The close button's size and place: its right edge stands this far from the screen's right.
    static constexpr int kCloseFrameWidth = 59;
    static constexpr int kCloseFrameHeight = 66;
    static constexpr float kCloseFromRight = 100;
    static constexpr float kCloseY = 60;

    // Drawn at screen coordinates whatever the camera does, and never moved or collided.
    static void fixOnScreen(platform::SceneObject& object);
    // The X button at the top right of the screen; its release runs onClose.
    static LabelButton& addCloseButton(platform::Screen& screen, std::function<void()> onClose);
};
