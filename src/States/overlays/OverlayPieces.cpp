/*
 * Builds pieces that overlays pin to the screen. The close button is made at its place, pinned,
 * given its callback and then handed to the screen, which owns it while the caller keeps only a
 * reference.
 */
#include "src/States/overlays/OverlayPieces.h"

#include <memory>

#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "src/GlobalData.h"
#include "src/States/PictureSprite.h"
#include "src/resource/Resource.h"
#include "src/ui/LabelButton.h"

void OverlayPieces::fixOnScreen(platform::SceneObject& object) {
    object.scrollFactor = {0, 0};
    object.zoomed = false;
    object.solid = false;
    object.moves = false;
}

LabelButton& OverlayPieces::addCloseButton(platform::Screen& screen, std::function<void()> onClose) {
    const auto screenWidth = static_cast<float>(GlobalData::GetInstance()->WIDTH());
    // The x is measured from the right edge, so a screen 1024 wide gives 1024 - 100 = 924.
    auto button =
        std::make_unique<LabelButton>(screen.engine().pointer(), screenWidth - kCloseFromRight, kCloseY,
                                      PictureSprite::texture(screen.engine(), resource::Resource::X_BTN),
                                      kCloseFrameWidth, kCloseFrameHeight);
    fixOnScreen(*button);
    button->text("");
    button->onClick(std::move(onClose));
    return screen.add(std::move(button));
}
