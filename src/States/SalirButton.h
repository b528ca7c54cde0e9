#pragma once

#include <functional>

#include "platform/scene/Engine.h"

class LabelButton;

namespace platform {
class Screen;
}

// The exit button at the bottom-left corner. A release over it runs the screen's own steps, then
// pops the screen and replaces the one below (if any) with the target, at once and without a fade.
class SalirButton {
  public:
    SalirButton() = delete;

    // Adds the button to the (pushed) screen, its picture by SCALE_FACTOR.
    static LabelButton& addTo(platform::Screen& screen, platform::Engine::ScreenFactory target,
                              std::function<void()> ownSteps = {});
};
