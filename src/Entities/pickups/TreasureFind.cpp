#include "src/Entities/pickups/TreasureFind.h"

#include <string>

#include "platform/scene/SheetSprite.h"
#include "src/Entities/level/LevelEvents.h"
#include "src/Entities/level/LevelServices.h"
#include "src/Entities/level/LevelTextures.h"
#include "src/Entities/player/Bruno.h"
#include "src/GlobalData.h"
#include "src/items/core/Inventory.h"
#include "src/resource/SoundNameTable.h"

TreasureFind::TreasureFind(std::string_view item, std::uint32_t firstFlag, std::uint32_t secondFlag)
    : item_(item),
      firstFlag_(firstFlag),
      secondFlag_(secondFlag),
      sound_(resource::SoundNameTable::TREASURE_FOUND) {}

void TreasureFind::lay(platform::SheetSprite& treasure, const resource::Asset& picture, float drawnScale) {
    treasure.loadSheet(LevelTextures::get(picture), kFrameWidth, kFrameHeight);
    treasure.scale = {drawnScale, drawnScale};
    treasure.solid = false;
    treasure.moves = false;
}

void TreasureFind::check(platform::SheetSprite& treasure) {
    const GlobalData& data = *GlobalData::GetInstance();
    const Bruno* player = data.PLAYER();
    if (player == nullptr || !treasure.exists || !treasure.overlaps(*player)) {
        return;
    }
    sound_.play();
    if (LevelServices* level = data.level()) {
        level->emitParticles("coin-shatter", treasure.x, treasure.y);
    }
    const std::string key = "items." + std::string(item_);
    items::Inventory& inventory = items::Inventory::getInstance();
    inventory.toggleState(key, firstFlag_);
    inventory.toggleState(key, secondFlag_);
    LevelEvents::tesoros(item_);
    treasure.exists = false;
}
