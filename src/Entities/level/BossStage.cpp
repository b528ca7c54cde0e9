/*
 * Turns the running level into the boss fight in one fixed pass over the level's services,
 * GlobalData and the World counters. due() is the gate and begin() does the work, which also
 * closes the gate, because bringBoss() marks the stage as begun. The old soldiers are swept out of
 * the sorted group before the boss is added to it, so the sweep cannot touch him. The messages
 * come last, once the arena, the boss and the player are in place.
 */
#include "src/Entities/level/BossStage.h"

#include <memory>
#include <span>
#include <string>

#include "src/Entities/Entity.h"
#include "src/Entities/dog/Ralvo.h"
#include "src/Entities/level/LevelServices.h"
#include "src/Entities/level/sortedGroup.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/props/CarroBarriles.h"
#include "src/Entities/props/Npc.h"
#include "src/Entities/soldiers/Bully1.h"
#include "src/Entities/soldiers/Enemy.h"
#include "src/Entities/stick/Palo_btn.h"
#include "src/Entities/stick/Palo_item.h"
#include "src/Entities/townsfolk/Asustado.h"
#include "src/Entities/townsfolk/Carpintero_item.h"
#include "src/Entities/townsfolk/Voluntario.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/World.h"
#include "src/items/Palo.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource_lv1.h"
#include "src/resource/SoundNameTable.h"

bool BossStage::due(const LevelServices& level) {
    // The count is still 0 after the switch, so on its own it would start the switch again next
    // frame. The level's mark makes it happen once.
    return World::TOTAL_ENEMIES == 0 && !level.bossStageBegun();
}

void BossStage::begin() {
    kovl::SoundManager::play(std::string(resource::SoundNameTable::LEVELUP.name));
    clearTownHelpers();
    level_.createMapFinal();
    sendStickToArena();
    takeSoldiersOutOfPlay();
    level_.headBully();
    bringBoss();
    resetPlayer();
    addArenaDecor();
    pushMessages();
}

void BossStage::clearTownHelpers() {
    level_.removeCoinLabel();
    // Out of play, so neither updated nor drawn: the dog's pending return never comes.
    level_.sGroup().forEachMember([](platform::SceneObject& member) {
        // The runaway leaves through his own destroy(), while the other three types only lose
        // their exists flag.
        if (auto* runaway = dynamic_cast<Asustado*>(&member)) {
            runaway->destroy();
        } else if (dynamic_cast<Voluntario*>(&member) != nullptr ||
                   dynamic_cast<Carpintero_item*>(&member) != nullptr ||
                   dynamic_cast<Ralvo*>(&member) != nullptr) {
            // Only a flag changes, so the member stays in the group and the walk over the members
            // is not disturbed.
            member.exists = false;
        }
    });
}

void BossStage::sendStickToArena() {
    GlobalData& data = *GlobalData::GetInstance();
    Palo_item* stick = data.PALO_ITEM();
    if (stick == nullptr) {
        return;
    }
    // The town's positions are replaced as a whole before the stick is broken or revived, so both
    // branches work with the arena's list in place.
    stick->positions.assign(World::PALO_POSITIONS_FINAL_LEVEL1.begin(),
                            World::PALO_POSITIONS_FINAL_LEVEL1.end());
    Palo_btn* button = data.PALO_BTN();
    // Without a button the stick is revived, even if the Inventory has it as found.
    if (button != nullptr && items::Inventory::getInstance().status(items::Palo::KEY, items::Palo::FOUND)) {
        // Spent at once: the button's own step breaks the stick the way a last blow does.
        button->STATUS = 0;
        // A step of zero seconds handles the spent stick now instead of at the button's next
        // update.
        button->update(0);
    } else {
        stick->revive();
    }
}

void BossStage::takeSoldiersOutOfPlay() {
    // Not their own removal: nothing sounds and the counter stays at 0.
    level_.sGroup().forEachMember([](platform::SceneObject& member) {
        if (auto* soldier = dynamic_cast<Enemy*>(&member)) {
            soldier->exists = false;
        }
    });
}

void BossStage::bringBoss() {
    // The group owns the boss. GlobalData is given only his address, which holds as long as the
    // group keeps him.
    Bully1& boss = level_.sGroup().add(std::make_unique<Bully1>(kBossTileX, kBossTileY));
    level_.markBossStage();
    GlobalData::GetInstance()->setCURRENT_FINALBOSS(&boss);
}

void BossStage::resetPlayer() {
    Bruno* player = GlobalData::GetInstance()->PLAYER();
    if (player == nullptr) {
        return;
    }
    // placeAt() takes pixels, so the tile is multiplied out here. Tile (18, 29) is on the boss's
    // row, four columns to his left.
    player->placeAt(static_cast<float>(kPlayerTileX * Entity::TILE),
                    static_cast<float>(kPlayerTileY * Entity::TILE));
    player->ENERGY = Bruno::kFullEnergy;
}

void BossStage::addArenaDecor() {
    using resource::Resource_lv1;
    struct Stack {
        unsigned tileX;
        unsigned tileY;
        const resource::Asset* picture;
    };
    static constexpr Stack kStacks[] = {
        {16, 15, &Resource_lv1::BARRILES1}, {25, 18, &Resource_lv1::BARRILES2},
        {15, 34, &Resource_lv1::BARRILES2}, {24, 35, &Resource_lv1::BARRILES1},
        {26, 29, &Resource_lv1::BARRILES3}, {14, 28, &Resource_lv1::BARRILES3},
        {14, 18, &Resource_lv1::BARRILES3},
    };
    sortedGroup& group = level_.sGroup();
    // Each stack is an Npc in the sorted group, so its depth decides which members it is painted
    // over.
    for (const Stack& stack : kStacks) {
        group.add(std::make_unique<Npc>(stack.tileX, stack.tileY, *stack.picture));
    }
    group.add(std::make_unique<CarroBarriles>(22, 21, -32, -64));
}

void BossStage::pushMessages() {
    // Read last-shown first.
    for (const char* message : {kBeatTheBoss, kWellDone}) {
        // kBeatTheBoss goes in first and kWellDone second, so the player reads the praise and then
        // the order to fight.
        level_.showMessage(message);
    }
}
