/*
 * Answers the two hit tests behind the Hud's buttons. tapInColumn() judges a point its caller
 * supplies, while pointerOn() fetches the engine's pointer itself and is false when no engine
 * runs.
 */
#include "src/Entities/hud/HudButtonArea.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/SceneObject.h"
#include "src/GlobalData.h"

bool HudButtonArea::tapInColumn(const platform::SceneObject& button, platform::Point tap) {
    const platform::Point corner = button.absolutePosition();
    return tap.y > corner.y && tap.x > corner.x && tap.x < corner.x + button.width;
}

bool HudButtonArea::pointerOn(const platform::SceneObject& button) {
    GlobalData* data = GlobalData::GetInstance();
    platform::Engine* engine = data != nullptr ? data->engine() : nullptr;
    if (engine == nullptr) {
        return false;
    }
    const platform::Pointer& pointer = engine->pointer();
    // A hold counts like a press, so the answer can stay true over many frames.
    if (!pointer.pressed() && !pointer.down()) {
        return false;
    }
    const platform::Point at = pointer.viewPosition();
    const platform::Point corner = button.absolutePosition();
    // A button at x 10 and 100 wide takes 10 but not 110.
    return at.x >= corner.x && at.x < corner.x + button.width && at.y >= corner.y &&
           at.y < corner.y + button.height;
}
