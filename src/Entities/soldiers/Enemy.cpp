/*
 * Runs a soldier's frame in a fixed order: chase and contact, health, the entity's own step, then
 * a test for being stuck. Steps from the GridStepper pass through follow(), which turns them into
 * velocity, animation and mirroring. A blow only lowers ENERGY and starts the grace; the next
 * checkHealth() starts the death, and the death animation's callback ends in destroy(). That call
 * drops the stepper, so update() tests the pointer before it chases, idles or resumes.
 */
#include "src/Entities/soldiers/Enemy.h"

#include <algorithm>
#include <string>
#include <vector>

#include "src/Entities/level/LevelServices.h"
#include "src/Entities/level/LevelSounds.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/soldiers/ChaserContact.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/World.h"
#include "src/resource/Resource.h"
#include "src/resource/SoundNameTable.h"
#include "src/util/randomBetween.h"

namespace {

constexpr int kFrameWidth = 32;
constexpr int kFrameHeight = 44;
constexpr float kDrawnScale = 1.2f;
// The 16 x 10 hitbox at the feet: the frame is drawn 10 pixels left of and 34 above it.
constexpr float kBoxWidth = 16;
constexpr float kBoxHeight = 10;
constexpr float kBoxOffsetX = 10;
constexpr float kBoxOffsetY = 34;

const std::string kIdleDown = "idle_down";
const std::string kDie = "die2";

// Looks down, then glances aside for a quarter of a second: n frames of 0 and one of 8, each soldier
// with its own n between 4 and 8.
std::vector<int> idleDownFrames() {
    // With n = 4 the list is 0, 0, 0, 0, 8, which at 4 frames a second loops every 1.25 seconds.
    std::vector<int> frames(static_cast<std::size_t>(util::randomBetween(4, 8)), 0);
    frames.push_back(8);
    return frames;
}

Bruno* levelPlayer() {
    GlobalData* data = GlobalData::GetInstance();
    return data != nullptr ? data->PLAYER() : nullptr;
}

}  // namespace

Enemy::Enemy(unsigned tileX, unsigned tileY, int offsetX, int offsetY)
    : Entity(tileX, tileY, offsetX, offsetY, kFrameWidth, kFrameHeight),
      speed(static_cast<unsigned>(util::randomBetween(80, 100))) {
    loadPicture(resource::Resource::BRITISH);
    setHitbox(kBoxWidth, kBoxHeight, kBoxOffsetX, kBoxOffsetY);
    worldBounds = ChaserContact::levelBounds();
    acceleration = {0, 0};
    scale = {kDrawnScale, kDrawnScale};
    addAnimations();
    LevelSounds::add(resource::SoundNameTable::HIT_ENEMY);
    stepper_ = std::make_unique<GridStepper>(LevelServices::getCurrentStar());
    play(kIdleDown);
}

void Enemy::addAnimations() {
    addAnimation(kIdleDown, idleDownFrames(), 4, true);
    addAnimation("idle_left", {8}, 1, false);
    addAnimation("idle_up", {1}, 1, false);
    addAnimation("walk_down", {6, 7}, 8, true);
    addAnimation("walk_left", {8, 9, 10}, 15, true);
    addAnimation("walk_up", {11, 12}, 8, true);
    // Its last frame runs on every later step: destroy() acts once.
    addAnimation(kDie, {2, 3, 3, 4, 4, 5, 5, 5, 5, 5}, 8, false, [this] { destroy(); });
}

void Enemy::update(double elapsed) {
    const float notedX = x;
    const float notedY = y;
    if (living && stepper_) {
        Bruno* player = levelPlayer();
        if (player != nullptr && player->exists && player->living) {
            if (onTarget) {
                chase(*player);
            }
            // Outside the onTarget test, so the grace also runs for a soldier not yet alerted.
            ChaserContact::runGrace(*this, hurtTimer, *player, elapsed);
        } else {
            goIdle();
        }
    }
    // Comes after the contact, so a blow taken above starts the death in this same frame.
    checkHealth();
    Entity::update(elapsed);
    // A blocked soldier's position is unchanged, so exact comparison is enough. One who died above
    // fails the living test and is not set walking again.
    if (living && stepper_ && walking_ && x == notedX && y == notedY) {
        // Stopped by a wall: stand, and give the search one more slice, which may set it going again.
        goIdle();
        follow(stepper_->resume());
    }
}

void Enemy::chase(Bruno& player) {
    const platform::Point centre = player.centre();
    follow(stepper_->plan(*this, GridStepper::tileOf(centre), static_cast<float>(speed)));
    const ChaserContact::Touch touch = ChaserContact::judge(*this, player);
    ChaserContact::affectPlayer(touch, *this, player);
    // While the grace lasts hit() is not called again, so continued contact spends no second
    // strike.
    if (touch == ChaserContact::Touch::Stance && !hurt()) {
        hit(player);
    }
}

void Enemy::follow(const GridStepper::Step& step) {
    // None leaves velocity, animation and walking_ as they were, so the walk under way goes on.
    if (step.move == GridStepper::Move::None) {
        return;
    }
    velocity = step.velocity;
    play(std::string(step.animation));
    // "walk_left" is drawn facing right; moving left shows it mirrored.
    if (step.move == GridStepper::Move::Right) {
        flipX = false;
    } else if (step.move == GridStepper::Move::Left) {
        flipX = true;
    }
    // Every other move counts as walking, which arms the stuck test in update().
    walking_ = step.move != GridStepper::Move::Idle;
}

void Enemy::goIdle() {
    follow(stepper_->idle());
}

void Enemy::checkHealth() {
    // ENERGY stays at 0 after a death; the living test keeps it from starting again each frame.
    if (ENERGY > 0 || !living) {
        return;
    }
    play(kDie);
    living = false;
    // update() no longer calls runGrace() once living is false, so the look is reset here.
    tint = ChaserContact::kWhite;
    alpha = 1;
    velocity = {0, 0};
    kovl::SoundManager::play("HIT_ENEMY");
}

void Enemy::hit(const platform::SceneObject&) {
    ChaserContact::spendStrike();
    hurtTimer = ChaserContact::kGraceSeconds;
    // A full soldier drops from 100 to 0 in one blow; the floor keeps ENERGY from going negative.
    ENERGY = std::max(0, ENERGY - kBlowDamage);
}

void Enemy::destroy() {
    if (removed_) {
        return;
    }
    removed_ = true;
    World::enemyRemoved();
    exists = false;
    stepper_.reset();
}
