#pragma once

#include <memory>

namespace platform {
class SceneObject;
class SheetSprite;
}  // namespace platform
namespace resource {
struct Asset;
}

// The pieces of the level's Hud: fixed on the screen (no scrolling, no zoom), not solid, stationary.
class HudPiece {
  public:
    HudPiece() = delete;

    static void fixOnScreen(platform::SceneObject& piece);
    // A fixed sprite of the picture cut into frames of the given size (0: the whole picture), at (x, y)
    // in screen pixels.
    static std::unique_ptr<platform::SheetSprite> sprite(const resource::Asset& picture, float x, float y,
                                                         int frameWidth = 0, int frameHeight = 0);
};
