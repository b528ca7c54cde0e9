/*
 * Each update looks for the player's touch, then for the boss, and only then advances the
 * animation. The touch sets two flags: crashing, which the end of the "crash" animation clears,
 * and roto, which stays set and turns later touches away.
 */
#include "src/Entities/props/CarroBarriles.h"

#include "src/Entities/player/Bruno.h"
#include "src/Entities/soldiers/Bully1.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/items/Palo.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource_lv1.h"

namespace {

constexpr double kFrameRate = 8;

// Ten shaking frames, then 3 to 22 once each: 30 frames, so at 8 a second the cart can strike for
// 3.75 seconds.
std::vector<int> crashFrames() {
    std::vector<int> frames{0, 0, 1, 2, 1, 2, 1, 2, 1, 2};
    for (int frame = 3; frame <= 22; ++frame) {
        frames.push_back(frame);
    }
    return frames;
}

}  // namespace

CarroBarriles::CarroBarriles(unsigned tileX, unsigned tileY, int offsetX, int offsetY)
    : Entity(tileX, tileY, offsetX, offsetY, 160, 132) {
    loadPicture(resource::Resource_lv1::CARRO_BARRILES);
    solid = false;
    moves = false;
    setHitbox(160, 72, 0, 72);
    addAnimation("tambalea", {1, 2, 1, 2, 1, 2, 1, 2}, kFrameRate, false);
    addAnimation("crash", crashFrames(), kFrameRate, false, [this] { crashing = false; });
    showFrame(0);
}

void CarroBarriles::update(double elapsed) {
    const Bruno* player = GlobalData::GetInstance()->PLAYER();
    if (player != nullptr && overlaps(*player)) {
        pushedByPlayer();
    }
    // After the push, so that a crash begun in this frame can strike the boss in the same frame.
    strikeBoss();
    Entity::update(elapsed);
}

void CarroBarriles::pushedByPlayer() {
    if (roto) {
        return;
    }
    if (items::Inventory::getInstance().status(items::Palo::KEY, items::Palo::FOUND)) {
        play("crash");
        crashing = true;
        roto = true;
        kovl::SoundManager::play(kCrashSound);
    } else {
        play("tambalea");
    }
}

void CarroBarriles::strikeBoss() {
    Bully1* boss = GlobalData::GetInstance()->CURRENT_FINALBOSS();
    // Bully1::hit() does not test the boss's grace, so every overlapping frame takes 25: four such
    // frames empty a full 100.
    if (crashing && boss != nullptr && boss->exists && overlaps(*boss)) {
        boss->hit();
    }
}
