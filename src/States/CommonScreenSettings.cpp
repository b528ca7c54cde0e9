#include "src/States/CommonScreenSettings.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/scene/ViewCamera.h"

void CommonScreenSettings::apply(platform::Screen& screen) {
    platform::Engine& engine = screen.engine();
    engine.setFrameRate(kFrameRate);
    // The level leaves the view following its player: the menus stand still at the origin.
    engine.camera().reset();
    engine.camera().setZoom(1);
    screen.updateWhenCovered = false;
    screen.drawWhenCovered = false;
}
