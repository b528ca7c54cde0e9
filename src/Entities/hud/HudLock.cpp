/*
 * Writes one enabled value to the four controls, reached through World's static pointers and
 * GlobalData. The flags are not counted: one unlock() undoes several lock() calls, which is why
 * unlockUnlessKept() looks through the stack first.
 */
#include "src/Entities/hud/HudLock.h"

#include "platform/scene/Screen.h"
#include "platform/scene/ScreenStack.h"
#include "src/Entities/hud/Controller.h"
#include "src/Entities/hud/HudLockKeeper.h"
#include "src/Entities/hud/Inventario_btn.h"
#include "src/Entities/hud/Mapa_btn.h"
#include "src/Entities/stick/Palo_btn.h"
#include "src/GlobalData.h"
#include "src/World.h"

namespace {

// Searches the whole stack, not just the top, since a keeper may lie under a pop-up. The cast
// recognises it by type alone.
bool keptLocked(const platform::ScreenStack& screens) {
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (dynamic_cast<const HudLockKeeper*>(&screens.at(i)) != nullptr) {
            return true;
        }
    }
    return false;
}

void setEnabled(bool enabled) {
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

void HudLock::unlockUnlessKept(const platform::ScreenStack& screens) {
    if (!keptLocked(screens)) {
        unlock();
    }
}
