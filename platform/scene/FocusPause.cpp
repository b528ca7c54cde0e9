/*
 * Paints a translucent cover across the whole engine screen, and keeps drawing but stops updating
 * when another screen covers it.
 */
#include "platform/scene/FocusPause.h"

#include "platform/scene/Engine.h"

namespace platform {

FocusPause::FocusPause() {
    updateWhenCovered = false;
    drawWhenCovered = true;
}

void FocusPause::draw(Renderer& renderer) {
    renderer.fillRect(
        {0, 0, static_cast<float>(engine().screenWidth()), static_cast<float>(engine().screenHeight())},
        kCover);
}

}  // namespace platform
