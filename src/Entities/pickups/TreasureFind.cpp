/*
 * Dresses a sprite as a treasure from its table row, and later tests it against the player each
 * time check is called. lay comes first: it puts the item into the inventory whose states check
 * then toggles.
 */
#include "src/Entities/pickups/TreasureFind.h"

#include "platform/scene/SheetSprite.h"
#include "src/Entities/level/LevelEvents.h"
#include "src/Entities/level/LevelServices.h"
#include "src/Entities/level/LevelTextures.h"
#include "src/Entities/player/Bruno.h"
#include "src/GlobalData.h"
#include "src/items/Treasure.h"
#include "src/items/core/Inventory.h"
#include "src/resource/SoundNameTable.h"

TreasureFind::TreasureFind(const items::Treasure& treasure)
    : treasure_(treasure), sound_(resource::SoundNameTable::TREASURE_FOUND) {}

void TreasureFind::lay(platform::SheetSprite& pickup) {
    // The row must have a pickup entry, since it is dereferenced directly here and in check.
    const items::Treasure::Pickup& look = *treasure_.pickup;
    pickup.loadSheet(LevelTextures::get(*look.picture), kFrameWidth, kFrameHeight);
    pickup.scale = {look.drawnScale, look.drawnScale};
    pickup.solid = false;
    pickup.moves = false;
    items::Inventory::getInstance().add(treasure_.item.make());
}

void TreasureFind::check(platform::SheetSprite& pickup) {
    const GlobalData& data = *GlobalData::GetInstance();
    const Bruno* player = data.PLAYER();
    // Once found, exists is false, so a later call does not toggle the states again.
    if (player == nullptr || !pickup.exists || !pickup.overlaps(*player)) {
        return;
    }
    sound_.play();
    if (LevelServices* level = data.level()) {
        level->emitParticles("coin-shatter", pickup.x, pickup.y);
    }
    const items::Treasure::ItemClass& item = treasure_.item;
    // Both states are toggled either way; the row only chooses which goes first.
    const bool missingFirst = treasure_.pickup->missingFirst;
    items::Inventory& inventory = items::Inventory::getInstance();
    inventory.toggleState(treasure_.key(), missingFirst ? item.missing : item.found);
    inventory.toggleState(treasure_.key(), missingFirst ? item.found : item.missing);
    LevelEvents::tesoros(treasure_.name());
    pickup.exists = false;
}
