/*
 * Shows the plan rising, then takeMapa marks it owned, enables the map button, announces the
 * treasure and starts the one-second wait before destroy.
 */
#include "src/Entities/pickups/Mapa_item.h"

#include "src/Entities/hud/Mapa_btn.h"
#include "src/Entities/level/LevelEvents.h"
#include "src/Entities/level/LevelServices.h"
#include "src/GlobalData.h"
#include "src/World.h"
#include "src/items/Mapa.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource_lv1.h"
#include "src/resource/SoundNameTable.h"

Mapa_item::Mapa_item(unsigned tileX, unsigned tileY)
    : Entity(tileX, tileY, 0, 0, kFrameWidth, kFrameHeight), blop_(resource::SoundNameTable::BARREL_FIND) {
    loadPicture(resource::Resource_lv1::BARRIL_MAPA);
    scale = {0.8f, 0.8f};
    solid = false;
    // Seven frames at 5 a second give about 1.4 seconds before the plan is owned.
    addAnimation("show", {1, 2, 3, 4, 5, 6, 7}, 5, false, [this] { takeMapa(); });
}

void Mapa_item::takeMapa() {
    if (animComplete) {
        return;
    }
    animComplete = true;
    items::Inventory& inventory = items::Inventory::getInstance();
    inventory.toggleState(items::Mapa::KEY, items::Mapa::MISSING);
    inventory.toggleState(items::Mapa::KEY, items::Mapa::FOUND);
    // The button may not exist; ownership is recorded before this test, so the plan is owned
    // either way.
    if (World::MAPA != nullptr) {
        World::MAPA->enabled = true;
    }
    LevelEvents::tesoros("Mapa");
    timers().start(kGoneSeconds, [this] { destroy(); });
}

void Mapa_item::destroy() {
    blop_.play();
    // Without a level only the burst is left out.
    if (LevelServices* level = GlobalData::GetInstance()->level()) {
        level->emitParticles("coin-shatter", x, y);
    }
    exists = false;
}
