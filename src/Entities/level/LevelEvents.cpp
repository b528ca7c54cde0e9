/*
 * Hands a find's name to the analytics event together with the engine's backend, and drops it when
 * GlobalData or the engine is absent.
 */
#include "src/Entities/level/LevelEvents.h"

#include "platform/scene/Engine.h"
#include "platform/app/Services.h"
#include "src/GlobalData.h"
#include "src/items/TesorosEvent.h"

void LevelEvents::tesoros(std::string_view item) {
    GlobalData* data = GlobalData::GetInstance();
    platform::Engine* engine = data != nullptr ? data->engine() : nullptr;
    if (engine != nullptr) {
        items::TesorosEvent::send(engine->services().backend, item);
    }
}
