#include "src/Entities/dog/ralvoBritishFight.h"

#include <vector>

#include "src/resource/Resource.h"
#include "src/resource/SoundNameTable.h"

namespace {

constexpr int kFrameWidth = 55;
constexpr int kFrameHeight = 72;
// The hitbox is the frame's lower half.
constexpr float kBoxHeight = 36;
constexpr int kDustSwirls = 13;
constexpr int kFirstSettlingFrame = 6;
constexpr int kLastFrame = 15;

// 3, then 4, 5 thirteen times, then 6 to 15: 37 entries.
std::vector<int> dustFrames() {
    std::vector<int> frames{3};
    for (int swirl = 0; swirl < kDustSwirls; ++swirl) {
        frames.push_back(4);
        frames.push_back(5);
    }
    for (int frame = kFirstSettlingFrame; frame <= kLastFrame; ++frame) {
        frames.push_back(frame);
    }
    return frames;
}

}  // namespace

ralvoBritishFight::ralvoBritishFight(float x, float y)
    : Entity(0, 0, 0, 0, kFrameWidth, kFrameHeight),
      growl_(resource::SoundNameTable::DOG_FIGHT_GROWL),
      cry_(resource::SoundNameTable::DOG_FIGHT_HIT) {
    loadPicture(resource::Resource::BRITISH_RALVO);
    setHitbox(kFrameWidth, kBoxHeight, 0, kFrameHeight - kBoxHeight);
    // It stands on the soldier's place; the walls do not push it.
    solid = false;
    placeAt(x, y);
    addAnimations();
    play("fight_start");
    growl_.play();
}

void ralvoBritishFight::addAnimations() {
    // The scuffle's end starts the dust, so its end action runs once.
    addAnimation("fight_start", {0, 1, 0, 1, 2, 1, 2, 1, 2}, 5, false, [this] { endScuffle(); });
    addAnimation("fight_end", dustFrames(), 10, false, [this] { exists = false; });
}

void ralvoBritishFight::endScuffle() {
    cry_.play();
    play("fight_end");
}
