#pragma once

#include "src/Main.h"

// The screens the game hands Main: the splash screen first, and the message pop-up that the
// deactivate handler pushes over whatever is on top (pushed, then given its text).
class GameScreens {
  public:
    GameScreens() = delete;

    static Main::Screens forMain();
};
