#pragma once

#include "platform/video/Renderer.h"
#include "platform/scene/Screen.h"

namespace platform {

// The engine's own pause screen while the application is out of focus: a dim cover over whatever
// the screens below draw.
class FocusPause : public Screen {
  public:
    static constexpr Color kCover{0, 0, 0, 128};

    FocusPause();
    void draw(Renderer& renderer) override;
};

}  // namespace platform
