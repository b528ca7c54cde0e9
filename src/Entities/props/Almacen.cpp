/*
 * Runs the storehouse through three animations: "idle" until the player touches it with the keys
 * owned, "open" once, then "yuju" in a loop. update makes the first change, and the end of "open"
 * calls showRehenes for the second.
 */
#include "src/Entities/props/Almacen.h"

#include <array>

#include "src/Entities/level/LevelServices.h"
#include "src/Entities/level/LevelSounds.h"
#include "src/Entities/player/Bruno.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/items/Llave.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource_lv1.h"
#include "src/resource/SoundNameTable.h"

namespace {

using resource::SoundNameTable;

constexpr double kFrameRate = 8;
constexpr std::array<const resource::SoundRegistration*, 2> kSounds{&SoundNameTable::OPEN_DOOR,
                                                                    &SoundNameTable::MAGIC_BLOP};

}  // namespace

Almacen::Almacen(unsigned tileX, unsigned tileY, int offsetX, int offsetY)
    : Entity(tileX, tileY, offsetX, offsetY, 55, 63) {
    loadPicture(resource::Resource_lv1::REHENES_ALMACEN);
    solid = false;
    moves = false;
    // The box leaves a 10 pixel margin on each side of the 55 by 63 picture (55 + 20 = 75, 63 + 20
    // = 83), so he can open it from just outside.
    setHitbox(75, 83, -10, -10);
    addAnimation("idle", {0, 1, 2, 3, 4}, kFrameRate, true);
    // Three 8s and three 9s hold those poses for 3 / 8 = 0.375 seconds each.
    addAnimation("open", {5, 6, 7, 8, 8, 8, 9, 9, 9}, kFrameRate, false, [this] { showRehenes(); });
    addAnimation("yuju", {10, 10, 11, 12}, kFrameRate, true);
    play("idle");
    LevelSounds::add(kSounds);
}

void Almacen::update(double elapsed) {
    Entity::update(elapsed);
    const Bruno* player = GlobalData::GetInstance()->PLAYER();
    // The opened test keeps the door from opening again while he stays in the box.
    if (!opened && player != nullptr && overlaps(*player) &&
        items::Inventory::getInstance().status(items::Llave::KEY, items::Llave::FOUND)) {
        opened = true;
        play("open");
        kovl::SoundManager::play(std::string(SoundNameTable::OPEN_DOOR.name));
    }
}

void Almacen::showRehenes() {
    play("yuju");
    if (LevelServices* level = GlobalData::GetInstance()->level()) {
        level->emitParticles("coin-shatter", centre().x, centre().y);
    }
    kovl::SoundManager::play(std::string(SoundNameTable::MAGIC_BLOP.name));
}
