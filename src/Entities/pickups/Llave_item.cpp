/*
 * Shows the keys rising, then takeLLave records them as owned, announces the treasure and sets up
 * the growth, the hiding and the final destroy, all timed from that moment.
 */
#include "src/Entities/pickups/Llave_item.h"

#include <memory>

#include "platform/scene/SpriteGrow.h"
#include "src/Entities/level/LevelEvents.h"
#include "src/Entities/level/LevelServices.h"
#include "src/GlobalData.h"
#include "src/items/Llave.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource_lv1.h"
#include "src/resource/SoundNameTable.h"

Llave_item::Llave_item(unsigned tileX, unsigned tileY)
    : Entity(tileX, tileY, 0, 0, kFrameWidth, kFrameHeight), blop_(resource::SoundNameTable::BARREL_FIND) {
    loadPicture(resource::Resource_lv1::BARRIL_LLAVES);
    scale = {0.8f, 0.8f};
    solid = false;
    addAnimation("show", {1, 2, 3, 4, 5, 6, 7, 8}, 5, false, [this] { takeLLave(); });
}

void Llave_item::takeLLave() {
    // A second pass would toggle the inventory states again and start more timers.
    if (animComplete) {
        return;
    }
    animComplete = true;
    items::Inventory& inventory = items::Inventory::getInstance();
    inventory.toggleState(items::Llave::KEY, items::Llave::MISSING);
    inventory.toggleState(items::Llave::KEY, items::Llave::FOUND);
    LevelEvents::tesoros("Llave");
    // The pivot moves to the frame's middle, 45.5 by 36, so the growth from 0.8 to 1.05 spreads
    // evenly on all sides.
    origin = {kFrameWidth / 2.0f, kFrameHeight / 2.0f};
    timers().start(
        kHideSeconds, [this] { visible = !visible; }, kHideFlips, kHideInterval);
    addEffect(std::make_unique<platform::SpriteGrow>(kGrowSeconds,
                                                     platform::Point{scale.x + kGrowth, scale.y + kGrowth}));
    timers().start(kGoneSeconds, [this] { destroy(); });
}

void Llave_item::destroy() {
    blop_.play();
    // With no level the burst is skipped, but the keys still sound and leave.
    if (LevelServices* level = GlobalData::GetInstance()->level()) {
        const platform::Point middle = centre();
        level->emitParticles("coin-shatter", middle.x, middle.y);
    }
    exists = false;
}
