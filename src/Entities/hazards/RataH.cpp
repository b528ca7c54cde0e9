/*
 * Runs a rat that walks until the player touches it, then clings to him for a set time and
 * disappears. STATE carries this across frames: an overlap sets kAttacking, and from then on
 * update() calls leap() instead of walk(), even if the boxes part. The squeak follows both
 * positions until the leap silences it. walk() is virtual, so a subclass can change the path and
 * keep the touch, the leap and the sounds.
 */
#include "src/Entities/hazards/RataH.h"

#include <iostream>
#include <optional>

#include "platform/scene/Engine.h"
#include "platform/app/Random.h"
#include "platform/app/Services.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/level/LevelPositionalSound.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/EmbeddedSound.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/resource/AssetFetch.h"
#include "src/resource/Resource.h"
#include "src/resource/SoundNameTable.h"

namespace {

constexpr int kFrameWidth = 32;
constexpr int kFrameHeight = 41;

Bruno* levelPlayer() {
    GlobalData* data = GlobalData::GetInstance();
    return data != nullptr ? data->PLAYER() : nullptr;
}

// The embedded sound of an asset, or none (reported) when it is missing or no engine runs.
std::optional<kovl::EmbeddedSound> embedded(const resource::Asset& asset) {
    GlobalData* data = GlobalData::GetInstance();
    platform::Engine* engine = data != nullptr ? data->engine() : nullptr;
    if (engine == nullptr) {
        return std::nullopt;
    }
    auto bytes = resource::AssetFetch::bytes(engine->services().assets, asset, std::cerr);
    if (!bytes) {
        return std::nullopt;
    }
    return kovl::EmbeddedSound{std::string(asset.packName), *bytes};
}

// The death cry, under a name of its own in the default category; empty when it cannot be registered.
std::string registerDeathCry() {
    const resource::SoundRegistration& cry = resource::SoundNameTable::RATA_DIE.registration;
    const auto asset = embedded(*cry.asset);
    if (!asset) {
        return {};
    }
    // The random draw goes into the name so that rats can register their cries under separate
    // names.
    std::string name = resource::SoundNameTable::instanceName(cry.name, GlobalData::runRandom().uniform());
    if (!kovl::SoundManager::addClass(name, &*asset, cry.volume, cry.loop, cry.overlap, cry.overwrite)) {
        return {};
    }
    return name;
}

}  // namespace

RataH::RataH(unsigned tileX, unsigned tileY, unsigned endTileX)
    : RataH(tileX, tileY, endTileX * TILE, resource::Resource::RATA_H) {}

// Target arrives in pixels, on whichever axis walk() uses: the public constructor passes a column,
// RataV a row.
RataH::RataH(unsigned tileX, unsigned tileY, unsigned target, const resource::Asset& picture)
    : Entity(tileX, tileY, 0, 0, kFrameWidth, kFrameHeight),
      FromX(tileX * TILE),
      FromY(tileY * TILE),
      Target(target) {
    loadPicture(picture);
    // The picture stands one frame height above the box.
    setHitbox(kFrameWidth, kFrameHeight, 0, kFrameHeight);
    addAnimation("idle", {6, 7}, 4, true);
    addAnimation("attack", {0, 1, 2, 3, 4, 5}, 8, true);
    squeak_ = LevelPositionalSound::make(resource::SoundNameTable::RATA_SQUEAK,
                                         resource::PositionalSound::ratMaxDistance());
    deathCry_ = registerDeathCry();
    // The squeak gets its positions before play(), so it need not start without them.
    if (const Bruno* player = levelPlayer()) {
        squeak_->follow(x, y, player->x, player->y);
    }
    squeak_->play();
}

RataH::~RataH() = default;

void RataH::update(double elapsed) {
    Bruno* player = levelPlayer();
    if (player != nullptr) {
        squeak_->follow(x, y, player->x, player->y);
        if (player->exists && overlaps(*player)) {
            STATE = kAttacking;
        }
    }
    // Without a player there is nobody to cling to, so an attacking rat falls back to walking.
    if (STATE == kAttacking && player != nullptr) {
        if (!leap(*player, elapsed)) {
            // The rat has just ended its leap, so the mirroring and the entity step are skipped.
            return;
        }
    } else {
        STATE = kWalking;
        play("idle");
        walk();
    }
    flipX = flip == kBack;
    Entity::update(elapsed);
}

// Runs once a frame during the leap; the blow is gated by hurt(), the cry by cried_, so the cry
// sounds at most once per rat.
bool RataH::leap(Bruno& player, double elapsed) {
    if (!player.hurt()) {
        player.hit(*this);
    }
    play("attack");
    squeak_->stop();
    if (!cried_) {
        cried_ = true;
        if (!deathCry_.empty()) {
            kovl::SoundManager::play(deathCry_);
        }
    }
    // Clinging to the boy's centre: the bottom of its box lies below his, so it is drawn over him.
    velocity = {0, 0};
    const platform::Point centre = player.centre();
    placeAt(centre.x, centre.y);
    // The test is strictly below zero: from 1 with frames of 0.25, the fourth brings count to
    // exactly 0 and the fifth ends the leap.
    count -= elapsed;
    if (count < 0) {
        count = timer;
        STATE = kWalking;
        exists = false;
        return false;
    }
    return true;
}

// Passing an end changes only flip; the reversed velocity follows on the next call. With Target at
// 320, a rat at 320.4 turns to kBack now and gets -25 next time. Exactly on an end nothing
// changes, so the last velocity carries it on.
void RataH::walk() {
    const auto step = static_cast<float>(speed);
    if (flip == kToEnd) {
        if (x < static_cast<float>(Target)) {
            velocity.x = step;
        } else if (x > static_cast<float>(Target)) {
            flip = kBack;
        }
    } else if (x > static_cast<float>(FromX)) {
        velocity.x = -step;
    } else if (x < static_cast<float>(FromX)) {
        flip = kToEnd;
    }
}
