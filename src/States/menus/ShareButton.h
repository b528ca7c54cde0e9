#pragma once

class LabelButton;

namespace platform {
class Screen;
}

// The menus' share button near the top-right corner: a release over it sends the ProductShare.
class ShareButton {
  public:
    static constexpr int kFrameWidth = 85;
    static constexpr int kFrameHeight = 71;
    static constexpr float kRightMargin = 100;
    static constexpr float kTop = 10;

    ShareButton() = delete;

    // Adds the button to the (pushed) screen after everything it holds so far.
    static LabelButton& addTo(platform::Screen& screen);
};
