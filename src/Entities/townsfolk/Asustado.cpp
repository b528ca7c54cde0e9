/*
 * Runs a townsman along his row once the player is near, with a cry whose source and listener
 * positions are refreshed each frame. The goal test comes before the flight, so on arrival he is
 * removed without another step. Nothing here clears his velocity, which is why he keeps running
 * after the player falls behind.
 */
#include "src/Entities/townsfolk/Asustado.h"

#include "platform/scene/Engine.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/soldiers/ChaserContact.h"
#include "src/Entities/level/LevelPositionalSound.h"
#include "src/GlobalData.h"
#include "src/resource/PositionalSound.h"
#include "src/resource/Resource.h"
#include "src/resource/SoundNameTable.h"
#include "src/util/truncDistance.h"

namespace {

constexpr int kMirrored = 2;
constexpr int kPlain = 1;

double cryDistance() {
    platform::Engine* engine = GlobalData::GetInstance()->engine();
    return resource::PositionalSound::runawayMaxDistance(engine != nullptr ? engine->screenWidth() : 0);
}

}  // namespace

Asustado::Asustado(unsigned fromTileX, unsigned fromTileY, unsigned toTileX, unsigned toTileY)
    : Entity(fromTileX, fromTileY, 0, 0, 32, 44),
      FromX(fromTileX * TILE),
      FromY(fromTileY * TILE),
      ToX(toTileX * TILE),
      ToY(toTileY * TILE) {
    loadPicture(resource::Resource::ASUSTADO);
    solid = false;
    worldBounds = ChaserContact::levelBounds();
    addAnimation("run", {0, 1}, 12, true);
    play("run");
    cry_ = LevelPositionalSound::make(resource::SoundNameTable::ASUSTADO, cryDistance());
    if (const Bruno* player = GlobalData::GetInstance()->PLAYER()) {
        // The positions are given before play(), so the cry starts out knowing how far away the
        // player is.
        cry_->follow(x, y, player->x, player->y);
    }
    cry_->play();
}

// Defined here because the header only forward-declares PositionalSound, and unique_ptr needs the
// full type to delete it.
Asustado::~Asustado() = default;

void Asustado::update(double elapsed) {
    const int d = distanceToPlayer();
    if (const Bruno* player = GlobalData::GetInstance()->PLAYER()) {
        cry_->follow(x, y, player->x, player->y);
    }
    if (atGoal()) {
        destroy();
        return;
    }
    if (d < kFleeDistance) {
        run();
    }
    Entity::update(elapsed);
}

int Asustado::distanceToPlayer() const {
    const Bruno* player = GlobalData::GetInstance()->PLAYER();
    // Without a player the result is 450, which is not below kFleeDistance, so he does not start
    // running.
    return player != nullptr ? util::truncDistance(x, y, player->x, player->y) : kFleeDistance;
}

bool Asustado::atGoal() const {
    const bool rightward = ToX > FromX;
    const auto goalX = static_cast<float>(ToX);
    const bool reached = rightward ? x >= goalX : x <= goalX;
    // run() sets only the horizontal velocity, so y must already equal the goal's row for this
    // exact test to pass.
    return reached && y == static_cast<float>(ToY);
}

void Asustado::run() {
    const auto fast = static_cast<float>(speed);
    // Heading right from his start, the first call finds flip 1 and x equal to FromX, so it only
    // turns him; the second finds flip 2 and sets the velocity to 130.
    if (flip == kMirrored) {
        if (x < static_cast<float>(ToX)) {
            velocity.x = fast;
        } else {
            flip = kPlain;
            velocity.x = -fast;
        }
    } else if (x > static_cast<float>(FromX)) {
        flip = kPlain;
        velocity.x = -fast;
    } else {
        flip = kMirrored;
    }
    flipX = flip == kMirrored;
}

void Asustado::destroy() {
    // The sound is stopped but kept, since cry() still dereferences it.
    cry_->stop();
    exists = false;
}
