/*
 * Two animations hand over to each other through their end callbacks, so the gun cycles without
 * any help from update(). The end of "fire" plays the shot and starts "fire2", whose end starts
 * "fire" again. Meanwhile each update gives the shot the positions of gun and player.
 */
#include "src/Entities/props/Canyon.h"

#include "src/Entities/player/Bruno.h"
#include "src/Entities/level/LevelPositionalSound.h"
#include "src/GlobalData.h"
#include "src/resource/PositionalSound.h"
#include "src/resource/Resource_lv1.h"
#include "src/resource/SoundNameTable.h"

namespace {

constexpr double kFrameRate = 12;

}  // namespace

Canyon::Canyon(unsigned tileX, unsigned tileY, int offsetX, int offsetY)
    : Entity(tileX, tileY, offsetX, offsetY, 169, 92) {
    loadPicture(resource::Resource_lv1::LEVEL1_ARTILLEROS);
    solid = false;
    moves = false;
    setHitbox(169, 46, 0, 46);
    const GlobalData& data = *GlobalData::GetInstance();
    // Made before the animations start: the callback of "fire" and followPlayer() both use it
    // without a test.
    shot_ = LevelPositionalSound::make(
        resource::SoundNameTable::CANYON,
        resource::PositionalSound::cannonMaxDistance(static_cast<int>(data.WIDTH())));
    addAnimations();
    play("fire");
    followPlayer();
}

Canyon::~Canyon() = default;

void Canyon::addAnimations() {
    // "fire" has 7 + 16 + 1 = 24 frames, 2 seconds at 12 a second; "fire2" has 12 + 9 + 2 = 23, so
    // shots come about 3.9 seconds apart.
    std::vector<int> fire{10, 11, 11, 11, 11, 12, 13};
    fire.insert(fire.end(), 16, 14);
    fire.push_back(15);
    addAnimation("fire", std::move(fire), kFrameRate, false, [this] {
        shot_->play();
        play("fire2");
    });
    std::vector<int> reload{16, 17, 18, 19, 20, 21, 22, 22, 0, 0, 0, 0};
    for (int frame = 1; frame <= 9; ++frame) {
        reload.push_back(frame);
    }
    reload.insert(reload.end(), 2, 9);
    addAnimation("fire2", std::move(reload), kFrameRate, false, [this] { play("fire"); });
}

void Canyon::update(double elapsed) {
    Entity::update(elapsed);
    followPlayer();
}

void Canyon::followPlayer() {
    if (const Bruno* player = GlobalData::GetInstance()->PLAYER()) {
        shot_->follow(x, y, player->x, player->y);
    }
}
