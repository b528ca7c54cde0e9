/*
 * Swaps the player's picture for a looping sinking animation while he overlaps this spot, and
 * makes him visible again once he is off it. The constructor readies the sheet, the box, the
 * animation and the splash sound. After that update() decides afresh on each call from the overlap
 * alone, keeping no state of its own, and ends in the entity step either way.
 */
#include "src/Entities/hazards/Bruno_hunde.h"

#include <string>
#include <vector>

#include "src/Entities/player/Bruno.h"
#include "src/Entities/level/LevelSounds.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/resource/Resource.h"
#include "src/resource/SoundNameTable.h"

namespace {

constexpr int kFrameWidth = 54;
constexpr int kFrameHeight = 62;
constexpr int kSinkingFrames = 19;

std::vector<int> sinkingFrames() {
    std::vector<int> frames(kSinkingFrames);
    for (int frame = 0; frame < kSinkingFrames; ++frame) {
        frames[static_cast<std::size_t>(frame)] = frame;
    }
    return frames;
}

}  // namespace

Bruno_hunde::Bruno_hunde(unsigned tileX, unsigned tileY, int offsetX, int offsetY)
    : Entity(tileX, tileY, offsetX, offsetY, kFrameWidth, kFrameHeight) {
    loadPicture(resource::Resource::PLAYER_HUNDE);
    setHitbox(kFrameWidth, kFrameHeight);
    addAnimation("hunde", sinkingFrames(), 8, true);
    LevelSounds::add(resource::SoundNameTable::CHAPOTEO);
    showFrame(kNothing);
}

void Bruno_hunde::update(double elapsed) {
    GlobalData* data = GlobalData::GetInstance();
    Bruno* player = data != nullptr ? data->PLAYER() : nullptr;
    if (player != nullptr && player->exists && overlaps(*player)) {
        kovl::SoundManager::play(std::string(resource::SoundNameTable::CHAPOTEO.name));
        player->alpha = 0;
        play("hunde");
        // An overlap can last many frames, so hurt() gates the blow: hit() runs only on a frame
        // that finds him not hurt.
        if (!player->hurt()) {
            player->hit(*this);
        }
    } else {
        if (player != nullptr) {
            player->alpha = 1;
        }
        showFrame(kNothing);
    }
    Entity::update(elapsed);
}
