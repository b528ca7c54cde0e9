/*
 * Runs the boss as a fixed sequence each frame: plan a step towards the player, judge the contact,
 * look for spent energy, move, then check whether it moved at all. The grid stepper supplies
 * velocity and animation, ChaserContact decides who is struck, and the flags living, walking_ and
 * hitting carry results from one stage to the next. Energy at 0 only begins the defeat; a timer
 * later marks the level complete and ends it.
 */
#include "src/Entities/soldiers/Bully1.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/app/Services.h"
#include "platform/scene/Engine.h"
#include "platform/time/ClockTimer.h"
#include "src/Entities/level/LevelServices.h"
#include "src/Entities/level/LevelSounds.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/soldiers/ChaserContact.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/resource/Resource_lv1.h"
#include "src/resource/SoundNameTable.h"
#include "src/util/randomBetween.h"

namespace {

constexpr int kFrameWidth = 34;
constexpr int kFrameHeight = 44;
constexpr float kDrawnScale = 1.4f;
// The 5 x 10 hitbox at the feet: the frame is drawn 10 pixels left of and 33 above it.
constexpr float kBoxWidth = 5;
constexpr float kBoxHeight = 10;
constexpr float kBoxOffsetX = 10;
constexpr float kBoxOffsetY = 33;

const std::string kHitDown = "hit_down";
const std::string kHurt = "hurt";
const std::string kHurtSound = "BULLY_HURT";
const std::string kLaughSound = "BULLY_RISA";

constexpr std::array<const resource::SoundRegistration*, 4> kSounds{
    &resource::SoundNameTable::HIT_ENEMY,
    &resource::SoundNameTable::BULLY_HURT,
    &resource::SoundNameTable::BULLY_RISA,
    &resource::SoundNameTable::MUSICA_ENEMY,
};

// Null while there is no game data or no player; update() then lets the boss stand idle.
Bruno* levelPlayer() {
    GlobalData* data = GlobalData::GetInstance();
    return data != nullptr ? data->PLAYER() : nullptr;
}

// Null when there is no engine to supply the scheduler, which startTimers() accepts.
platform::ClockTimerScheduler* clockTimers() {
    GlobalData* data = GlobalData::GetInstance();
    platform::Engine* engine = data != nullptr ? data->engine() : nullptr;
    return engine != nullptr ? &engine->services().clockTimers : nullptr;
}

}  // namespace

Bully1::Bully1(unsigned tileX, unsigned tileY, int offsetX, int offsetY)
    : Entity(tileX, tileY, offsetX, offsetY, kFrameWidth, kFrameHeight),
      speed(static_cast<unsigned>(util::randomBetween(80, 100))) {
    loadPicture(resource::Resource_lv1::BULLY1);
    setHitbox(kBoxWidth, kBoxHeight, kBoxOffsetX, kBoxOffsetY);
    worldBounds = ChaserContact::levelBounds();
    acceleration = {0, 0};
    addAnimations();
    registerSounds();
    kovl::SoundManager::play("levelup");
    stepper_ = std::make_unique<GridStepper>(LevelServices::getCurrentStar());
    scale = {kDrawnScale, kDrawnScale};
    // "walk_left" is drawn facing left: it stands facing right at first.
    flipX = true;
    play(kHitDown);
    solid = true;
    kovl::SoundManager::play("musica_enemy");
    startTimers();
}

Bully1::~Bully1() = default;

void Bully1::addAnimations() {
    addAnimation("idle_down", {0}, 15, false);
    addAnimation("idle_left", {0}, 1, false);
    addAnimation("idle_up", {1}, 1, false);
    addAnimation("walk_down", {7, 8}, 4, true);
    addAnimation("walk_left", {9, 10, 11}, 4, true);
    addAnimation("walk_up", {12, 13}, 4, true);
    addAnimation(kHitDown, {2, 2, 3, 4, 4}, 14, true);
    addAnimation(kHurt, {5, 6, 6}, 8, false);
}

void Bully1::registerSounds() {
    LevelSounds::add(kSounds);
}

// Without a scheduler both timers stay null, so the boss neither laughs nor ends the level after
// its defeat. That is why checkHealth() tests each pointer before using it.
void Bully1::startTimers() {
    platform::ClockTimerScheduler* scheduler = clockTimers();
    if (scheduler == nullptr) {
        return;
    }
    laugh_ = std::make_unique<platform::ClockTimer>(*scheduler, kLaughMs);
    laugh_->addTickListener([] { kovl::SoundManager::play(kLaughSound); });
    laugh_->start();
    // The last argument limits this timer to one tick. It is only prepared here; checkHealth()
    // starts it.
    defeatDelay_ = std::make_unique<platform::ClockTimer>(*scheduler, kDefeatDelayMs, 1);
    defeatDelay_->addTickListener([this] { onDefeatDelay(); });
}

void Bully1::update(double elapsed) {
    // Noted before the entity step, to tell afterwards whether a walking boss got anywhere.
    const float notedX = x;
    const float notedY = y;
    if (living) {
        Bruno* player = levelPlayer();
        if (player != nullptr && player->exists && player->living) {
            chase(*player, elapsed);
        } else {
            goIdle();
        }
    }
    // After the chase, so that a blow landed there is found in the same frame, and before the
    // entity step, so that a beaten boss has its velocity at zero and does not slide on.
    checkHealth();
    Entity::update(elapsed);
    if (living && walking_ && x == notedX && y == notedY) {
        // Stopped by a wall: stand, and give the search one more slice, which may set it going again.
        goIdle();
        follow(stepper_->resume());
    }
}

void Bully1::chase(Bruno& player, double elapsed) {
    // The goal is the tile of the player's hitbox corner, not of its centre as for the soldiers.
    follow(stepper_->plan(*this, GridStepper::tileOf(player.x, player.y), static_cast<float>(speed)));
    touch(player);
    if (ChaserContact::runGrace(*this, hurtTimer, player, elapsed)) {
        kovl::SoundManager::play(kHurtSound);
    }
}

void Bully1::touch(Bruno& player) {
    const ChaserContact::Touch touch = ChaserContact::judge(*this, player);
    switch (touch) {
        case ChaserContact::Touch::Strike:
            play(kHitDown);
            hitting = true;
            break;
        case ChaserContact::Touch::StrikeHurt:
            hitting = true;
            break;
        case ChaserContact::Touch::Stance:
            // Every frame of the touch, blow or not: the "hurt" pose from its start and the cry.
            hitting = false;
            // The grace is tested here because hit() does not test it. A blow sets 0.8 seconds,
            // and runGrace() takes this frame's time off at once, later in the same chase().
            if (!hurt()) {
                hit(&player);
            }
            play(kHurt, true);
            kovl::SoundManager::play(kHurtSound);
            break;
        case ChaserContact::Touch::Apart:
            hitting = false;
            break;
    }
    ChaserContact::affectPlayer(touch, *this, player);
}

// A step of None changes nothing, so the boss keeps its last velocity and picture. Idle is a real
// step: it sets the velocity and clears walking_, which switches the stuck test off.
void Bully1::follow(const GridStepper::Step& step) {
    if (step.move == GridStepper::Move::None) {
        return;
    }
    velocity = step.velocity;
    walking_ = step.move != GridStepper::Move::Idle;
    // Below the velocity on purpose: a striking boss still moves with the player but keeps its
    // "hit_down" picture.
    if (hitting) {
        return;
    }
    play(std::string(step.animation));
    // "walk_left" is drawn facing left; moving right shows it mirrored.
    if (step.move == GridStepper::Move::Right) {
        flipX = true;
    } else if (step.move == GridStepper::Move::Left) {
        flipX = false;
    }
}

void Bully1::goIdle() {
    follow(stepper_->idle());
}

// Clearing living makes this run once: later frames return at the first test, and update() no
// longer chases.
void Bully1::checkHealth() {
    if (ENERGY > 0 || !living) {
        return;
    }
    if (laugh_) {
        laugh_->stop();
    }
    kovl::SoundManager::stop(kLaughSound);
    living = false;
    // The last blow may have left the red tint of the grace, and runGrace() is not called again to
    // remove it.
    tint = ChaserContact::kWhite;
    alpha = 1;
    velocity = {0, 0};
    if (defeatDelay_) {
        defeatDelay_->start();
    }
    showFrame(kBeatenFrame);
    kovl::SoundManager::play("HIT_ENEMY");
}

// Takes a blow without asking for grace or stance, which is left to the caller. The energy goes
// 100, 75, 50, 25, 0 and is held at 0, since the cart may strike again after the fourth blow.
void Bully1::hit(const platform::SceneObject*) {
    ChaserContact::spendStrike();
    hurtTimer = ChaserContact::kGraceSeconds;
    ENERGY = std::max(0, ENERGY - kBlowDamage);
    // The bar has pictures for the tens only: "75" and "25" leave it as it was.
    if (LevelServices* level = LevelServices::running();
        level != nullptr && level->bossEnergyBar() != nullptr) {
        level->bossEnergyBar()->play(std::to_string(ENERGY));
    }
}

void Bully1::onDefeatDelay() {
    LevelServices* level = LevelServices::running();
    // The player's death may have ended the level first: it stays lost.
    if (level != nullptr && level->ended()) {
        return;
    }
    // Set before destroy(), which ends the level, so the level is already marked as won when it
    // ends.
    GlobalData::GetInstance()->setLEVEL_COMPLETE(true);
    destroy();
}

void Bully1::destroy() {
    if (removed_) {
        return;
    }
    // Set before the level is told, so a call that came back here would return at once.
    removed_ = true;
    living = false;
    exists = false;
    if (LevelServices* level = LevelServices::running()) {
        level->destroy();
    }
}
