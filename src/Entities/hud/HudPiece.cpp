/*
 * Applies the settings that hold a piece still on the screen, both to sprites built here and to
 * objects built elsewhere, such as the joystick group.
 */
#include "src/Entities/hud/HudPiece.h"

#include "platform/scene/SheetSprite.h"
#include "src/Entities/level/LevelTextures.h"

void HudPiece::fixOnScreen(platform::SceneObject& piece) {
    // A zero scroll factor cancels the camera's movement.
    piece.scrollFactor = {0, 0};
    piece.zoomed = false;
    piece.solid = false;
    piece.moves = false;
}

std::unique_ptr<platform::SheetSprite> HudPiece::sprite(const resource::Asset& picture, float x, float y,
                                                        int frameWidth, int frameHeight) {
    auto piece = std::make_unique<platform::SheetSprite>(x, y);
    piece->loadSheet(LevelTextures::get(picture), frameWidth, frameHeight);
    fixOnScreen(*piece);
    return piece;
}
