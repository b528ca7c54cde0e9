#pragma once

namespace platform {
class Screen;
}

// The settings every front-end screen outside the level takes when it is created: 30 frames a
// second, the view at zoom 1 on the world's origin, and neither updated nor drawn while covered.
class CommonScreenSettings {
  public:
    static constexpr int kFrameRate = 30;

    CommonScreenSettings() = delete;
    // The screen must have been pushed.
    static void apply(platform::Screen& screen);
};
