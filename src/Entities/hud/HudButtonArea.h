#pragma once

#include "platform/space/Point.h"

namespace platform {
class SceneObject;
}

// Where the Hud's buttons take their touches, in screen pixels.
class HudButtonArea {
  public:
    HudButtonArea() = delete;

    // A stage tap in the button's column below its top edge: y beyond the top edge, x strictly between
    // the left and right edges. There is no bottom edge: a tap under the button counts.
    static bool tapInColumn(const platform::SceneObject& button, platform::Point tap);
    // The pointer, in the level's zoomed view, on the button's screen rectangle.
    static bool pointerOn(const platform::SceneObject& button);
};
