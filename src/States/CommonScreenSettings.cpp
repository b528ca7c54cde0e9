#include "src/States/CommonScreenSettings.h"

#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/ViewCamera.h"

void CommonScreenSettings::apply(platform::Screen& screen) {
    platform::Engine& engine = screen.engine();
    engine.setFrameRate(kFrameRate);
    // The level leaves the view following its player: the menus stand still at the origin.
    engine.camera().reset();
    engine.camera().setZoom(1);
    screen.updateWhenCovered = false;
    screen.drawWhenCovered = false;
}
