/*
 * Both calls go through one helper that writes the same value to every control, so nothing is
 * counted: a single unlock undoes any number of locks.
 */
#include "src/Entities/HudLock.h"

#include "src/Entities/Controller.h"
#include "src/Entities/Inventario_btn.h"
#include "src/Entities/Mapa_btn.h"
#include "src/Entities/Palo_btn.h"
#include "src/GlobalData.h"
#include "src/World.h"

namespace {

void setEnabled(bool enabled) {
    // Each pointer is tested on its own, so one missing control does not stop the rest.
    if (World::JOYSTICK != nullptr) {
        World::JOYSTICK->enabled = enabled;
    }
    if (World::MOCHILA != nullptr) {
        World::MOCHILA->enabled = enabled;
    }
    if (World::MAPA != nullptr) {
        World::MAPA->enabled = enabled;
    }
    GlobalData* data = GlobalData::GetInstance();
    if (data != nullptr && data->PALO_BTN() != nullptr) {
        data->PALO_BTN()->enabled = enabled;
    }
}

}  // namespace

void HudLock::lock() {
    setEnabled(false);
}

void HudLock::unlock() {
    setEnabled(true);
}
