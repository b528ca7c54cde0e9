/*
 * Runs a fixed shooter that is either idle or firing, with the choice made again on every update.
 * The constructor sets up the picture, the animations and the positioned shot sound; update then
 * refreshes the sound's distance, drops a target that is gone and looks for another. firing_ and
 * firedAt_ change together, so a target is held exactly while firing. Without a shot sound the
 * animations and the watch still run, only silently.
 */
#include "src/Entities/allies/Spanish_fire.h"

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/app/Random.h"
#include "platform/scene/SceneGroup.h"
#include "platform/app/Services.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/soldiers/Enemy.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/EmbeddedSound.h"
#include "src/resource/AssetFetch.h"
#include "src/resource/PositionalSound.h"
#include "src/resource/Resource.h"
#include "src/resource/SoundNameTable.h"

namespace {

constexpr const char* kIdle = "idle";
constexpr const char* kFireStart = "fire1";
constexpr const char* kFireLoop = "fire2";

// The loading and firing frames 3 to 13, then a long pause on frame 8.
std::vector<int> fireLoopFrames() {
    std::vector<int> frames;
    for (int frame = 3; frame <= 13; ++frame) {
        frames.push_back(frame);
    }
    // Eleven frames and twenty repeats make 31 entries, so at 12 frames a second one round of the
    // loop lasts about 2.6 seconds.
    frames.insert(frames.end(), 20, 8);
    return frames;
}

// shotName returns a reference, so its empty answer must be an object that outlives the call.
const std::string kNoName;

}  // namespace

Spanish_fire::Spanish_fire(unsigned tileX, unsigned tileY)
    : Entity(tileX, tileY, 0, 0, kFrameWidth, kFrameHeight) {
    loadPicture(resource::Resource::SPANISH_FIRE);
    setHitbox(kFrameWidth, kFrameHeight);
    moves = false;
    addAnimations();
    play(kIdle);
    // followPlayer does nothing while shot_ is null, so the shot has to be registered before it.
    registerShot();
    followPlayer();
}

// Defined here because the header only declares PositionalSound, and deleting it through the
// unique_ptr needs the full type.
Spanish_fire::~Spanish_fire() = default;

void Spanish_fire::addAnimations() {
    addAnimation(kIdle, {8, 8, 9, 9, 9, 9, 9, 9}, 2, true);
    addAnimation(kFireStart, {0, 1, 2}, 12, false, [this] {
        // Tested when the action runs, as shot_ stays null if the engine or the asset was not
        // found. The looping animation has no such action, so this plays once per target.
        if (shot_) {
            shot_->play();
        }
        play(kFireLoop);
    });
    addAnimation(kFireLoop, fireLoopFrames(), 12, true);
}

void Spanish_fire::registerShot() {
    GlobalData* data = GlobalData::GetInstance();
    platform::Engine* engine = data != nullptr ? data->engine() : nullptr;
    if (engine == nullptr) {
        return;
    }
    const resource::InstanceSound& tiro = resource::SoundNameTable::TIRO;
    auto bytes = resource::AssetFetch::bytes(engine->services().assets, *tiro.registration.asset, std::cerr);
    if (!bytes) {
        return;
    }
    const kovl::EmbeddedSound embedded{std::string(tiro.registration.asset->packName), *bytes};
    platform::Random& random = GlobalData::runRandom();
    // Drawn only once the asset is found, and into named values: C++ leaves the evaluation order
    // of call arguments open, which could swap the two draws.
    const double nameRandom = random.uniform();
    const double categoryRandom = random.uniform();
    shot_ = std::make_unique<resource::PositionalSound>(
        tiro, &embedded, resource::PositionalSound::musketeerMaxDistance(engine->screenWidth()), nameRandom,
        categoryRandom);
}

const std::string& Spanish_fire::shotName() const {
    return shot_ && shot_->group() ? shot_->name() : kNoName;
}

void Spanish_fire::followPlayer() const {
    GlobalData* data = GlobalData::GetInstance();
    const Bruno* player = data != nullptr ? data->PLAYER() : nullptr;
    if (shot_ && player != nullptr) {
        shot_->follow(x, y, player->x, player->y);
    }
}

void Spanish_fire::update(double elapsed) {
    followPlayer();
    Entity::update(elapsed);
    // Dropping the target before the search lets a new one be taken in the same update. The range
    // is not checked again here, so a living target that walks away is still fired at.
    if (firing_ && livingTarget() == nullptr) {
        stopFiring();
    }
    if (!firing_) {
        lookForSoldiers();
    }
}

Enemy* Spanish_fire::livingTarget() const {
    Enemy* found = nullptr;
    if (targets == nullptr) {
        return found;
    }
    targets->forEachMember([&](platform::SceneObject& member) {
        // The address is compared first, and only the member handed over by the group is cast and
        // read, so a soldier that has been deleted is never touched through firedAt_.
        if (&member == firedAt_) {
            auto* soldier = dynamic_cast<Enemy*>(&member);
            if (soldier != nullptr && soldier->exists && soldier->living) {
                found = soldier;
            }
        }
    });
    return found;
}

void Spanish_fire::stopFiring() {
    firedAt_ = nullptr;
    firing_ = false;
    play(kIdle);
}

void Spanish_fire::lookForSoldiers() {
    if (targets == nullptr) {
        return;
    }
    targets->forEachMember([&](platform::SceneObject& member) {
        // The first match sets firing_, and the remaining visits then return at once. The first
        // soldier in member order wins, even when a later one is nearer.
        if (firing_) {
            return;
        }
        auto* soldier = dynamic_cast<Enemy*>(&member);
        if (soldier == nullptr || !soldier->exists || !soldier->living) {
            return;
        }
        if (withinRange(*soldier)) {
            play(kFireStart);
            firing_ = true;
            firedAt_ = soldier;
        } else {
            play(kIdle);
        }
    });
}

// Measures from the frame's centre to the soldier's x and y, and drops the fraction. From (100,
// 100) the centre is (140, 130); a soldier at (540, 150) is about 400.5 pixels away, which
// truncates to 400 and counts as in range.
bool Spanish_fire::withinRange(const Enemy& soldier) const {
    const double dx = (x + kFrameWidth / 2.0) - soldier.x;
    const double dy = (y + kFrameHeight / 2.0) - soldier.y;
    return std::trunc(std::sqrt(dx * dx + dy * dy)) <= kRange;
}
