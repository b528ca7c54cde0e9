/*
 * Waits on its barrel picture until "show" ends, then turns into a runner: takeFulano swaps the
 * sheet and animation, cries out and starts the removal timer, and update pushes him left from
 * then on.
 */
#include "src/Entities/pickups/Fulano_item.h"

#include "src/Entities/level/LevelTextures.h"
#include "src/resource/Resource.h"
#include "src/resource/Resource_lv1.h"
#include "src/resource/SoundNameTable.h"

namespace {

constexpr int kRunnerWidth = 32;
constexpr int kRunnerHeight = 44;

}  // namespace

Fulano_item::Fulano_item(unsigned tileX, unsigned tileY)
    : Entity(tileX, tileY, 0, 0, kFrameWidth, kFrameHeight), cry_(resource::SoundNameTable::BARREL_CRY) {
    loadPicture(resource::Resource_lv1::BARRIL_FULANO);
    solid = false;
    addAnimation("show", {1, 1, 1, 2, 2, 3, 4, 5, 6, 7, 8}, 8, false, [this] { takeFulano(); });
}

void Fulano_item::takeFulano() {
    if (animComplete) {
        return;
    }
    animComplete = true;
    loadSheet(LevelTextures::get(resource::Resource::ASUSTADO), kRunnerWidth, kRunnerHeight);
    addAnimation("run", {0, 1}, 12, true);
    play("run");
    cry_.play();
    timers().start(kGoneSeconds, [this] { exists = false; });
}

void Fulano_item::update(double elapsed) {
    // Set before Entity::update so the same frame's step already uses it; 4 seconds at this speed
    // take him about 640 pixels.
    if (animComplete) {
        velocity.x = kRunSpeed;
    }
    Entity::update(elapsed);
}
