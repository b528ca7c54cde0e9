/*
 * Walks a dog between two pixel columns and halts it while the player overlaps it. On each call
 * update() chooses between standing and patrol(), which sets the velocity from flip and x, and
 * then runs the entity step. The touch only stops the dog here: the snarl, the growl and the blow
 * come from bite(), which update() does not call.
 */
#include "src/Entities/hazards/Perraco.h"

#include <string>
#include <vector>

#include "src/Entities/player/Bruno.h"
#include "src/Entities/level/LevelSounds.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/resource/Resource.h"
#include "src/resource/SoundNameTable.h"

namespace {

constexpr int kFrameSide = 60;
constexpr int kFirstWalkingFrame = 3;
constexpr int kLastWalkingFrame = 21;

std::vector<int> walkingFrames() {
    std::vector<int> frames;
    for (int frame = kFirstWalkingFrame; frame <= kLastWalkingFrame; ++frame) {
        frames.push_back(frame);
    }
    return frames;
}

// Frame 0 five times, 1 and 2 alternating five times each, then 0 and 19: 17 entries.
std::vector<int> snarlFrames() {
    std::vector<int> frames(5, 0);
    for (int twice = 0; twice < 5; ++twice) {
        frames.push_back(1);
        frames.push_back(2);
    }
    frames.push_back(0);
    frames.push_back(19);
    return frames;
}

}  // namespace

Perraco::Perraco(unsigned tileX, unsigned tileY, unsigned endTileX, unsigned)
    : Entity(tileX, tileY, 0, 0, kFrameSide, kFrameSide), FromX(tileX * TILE), ToX(endTileX * TILE) {
    loadPicture(resource::Resource::PERRACO);
    setHitbox(kFrameSide, kFrameSide);
    addAnimations();
    LevelSounds::add(resource::SoundNameTable::GRRR);
    play("walking");
}

void Perraco::addAnimations() {
    addAnimation("walking", walkingFrames(), 20, true);
    // The snarl does not loop, and update() never restarts the walk, so this end callback is what
    // brings "walking" back.
    addAnimation("rabioso", snarlFrames(), 6, false, [this] { play("walking"); });
}

void Perraco::update(double elapsed) {
    GlobalData* data = GlobalData::GetInstance();
    const Bruno* player = data != nullptr ? data->PLAYER() : nullptr;
    if (player != nullptr && player->exists && overlaps(*player)) {
        velocity.x = 0;
    } else {
        patrol();
    }
    // Set after patrol(), so a turn made in this call is mirrored at once.
    flipX = flip == kBack;
    Entity::update(elapsed);
}

// Flip and velocity change together at an end. With ToX at 320, a dog at 320.4 heading there turns
// to kBack and gets -25 in the same call.
void Perraco::patrol() {
    const auto step = static_cast<float>(speed);
    if (flip == kToEnd) {
        if (x < static_cast<float>(ToX)) {
            velocity.x = step;
        } else {
            flip = kBack;
            velocity.x = -step;
        }
    } else if (x > static_cast<float>(FromX)) {
        velocity.x = -step;
    } else {
        flip = kToEnd;
        velocity.x = step;
    }
}

void Perraco::rabioso() {
    play("rabioso");
}

void Perraco::bite(Bruno& player) {
    rabioso();
    kovl::SoundManager::play(std::string(resource::SoundNameTable::GRRR.name));
    if (!player.hurt()) {
        player.hit(*this);
    }
}
