#include "src/Entities/dog/Ralvo.h"

#include <memory>
#include <string>

#include "src/Entities/level/LevelServices.h"
#include "src/Entities/level/LevelSounds.h"
#include "src/Entities/soldiers/ChaserContact.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/World.h"
#include "src/resource/Resource.h"
#include "src/resource/SoundNameTable.h"
#include "src/util/randomBetween.h"
#include "src/util/scaleFactor.h"
#include "src/util/truncDistance.h"

namespace {

constexpr int kFrameWidth = 35;
constexpr int kFrameHeight = 34;
// The 17 x 18 hitbox: the frame is drawn 10 pixels left of and 15 above it.
constexpr float kBoxWidth = 17;
constexpr float kBoxHeight = 18;
constexpr float kBoxOffsetX = 10;
constexpr float kBoxOffsetY = 15;
constexpr double kBaseFollowRange = 600;
// Every step along the path also gives the dog this pull down and to the right, which only a
// relocation takes back: whenever no step overwrites its velocity (the boy out of range, no answer
// from the finder), a dog that has followed him slowly gathers speed that way until a wall stops it.
constexpr float kStepAcceleration = 0.5f;

World::TilePosition randomPlace() {
    const int last = static_cast<int>(World::RALVO_POSITIONS_LEVEL1.size()) - 1;
    return World::RALVO_POSITIONS_LEVEL1.at(static_cast<std::size_t>(util::randomBetween(0, last)));
}

using util::scaleFactor;

bool isStep(GridStepper::Move move) {
    return move != GridStepper::Move::None && move != GridStepper::Move::Idle;
}

}  // namespace

Ralvo::Ralvo(const platform::SceneObject& target)
    : Entity(0, 0, 0, 0, kFrameWidth, kFrameHeight),
      target_(&target),
      followRange_(kBaseFollowRange * scaleFactor()) {
    moveToRandomPlace();
    loadPicture(resource::Resource::RALVO);
    addAnimations();
    play("idle_down");
    setHitbox(kBoxWidth, kBoxHeight, kBoxOffsetX, kBoxOffsetY);
    worldBounds = ChaserContact::levelBounds();
    LevelSounds::add(resource::SoundNameTable::LADRIDO);
    stepper_ = std::make_unique<GridStepper>(LevelServices::getCurrentStar());
}

void Ralvo::addAnimations() {
    addAnimation("idle_down", {4}, 1, false);
    addAnimation("idle_left", {10}, 1, false);
    addAnimation("idle_up", {14}, 1, false);
    addAnimation("walk_down", {4, 5}, 8, true);
    addAnimation("walk_left", {10, 11}, 8, true);
    addAnimation("walk_up", {14, 15}, 8, true);
}

void Ralvo::moveToRandomPlace() {
    const World::TilePosition place = randomPlace();
    placeAt(static_cast<float>(place.column * TILE), static_cast<float>(place.row * TILE));
}

void Ralvo::update(double elapsed) {
    const platform::Point own = centre();
    const platform::Point goal = target_->centre();
    if (util::truncDistance(own.x, own.y, goal.x, goal.y) <= followRange_) {
        follow(stepper_->plan(*this, GridStepper::tileOf(target_->x, target_->y), static_cast<float>(speed)));
    }
    Entity::update(elapsed);
}

void Ralvo::follow(const GridStepper::Step& step) {
    if (step.move == GridStepper::Move::None) {
        return;
    }
    if (isStep(step.move) && !greeted_) {
        greet();
    }
    velocity = step.velocity;
    if (isStep(step.move)) {
        acceleration = {kStepAcceleration, kStepAcceleration};
    }
    play(std::string(step.animation));
    // The sheet's "walk_left" faces left; heading right shows it mirrored.
    if (step.move == GridStepper::Move::Right) {
        flipX = true;
    } else if (step.move == GridStepper::Move::Left) {
        flipX = false;
    }
}

void Ralvo::greet() {
    kovl::SoundManager::play(std::string(resource::SoundNameTable::LADRIDO.name));
    greeted_ = true;
    if (LevelServices* level = LevelServices::running()) {
        level->showMessage(kGreeting);
    }
}

void Ralvo::relocate() {
    current_state = kNormal;
    play("idle_down");
    follow(stepper_->idle());
    // A relocated dog waits at its place until the boy comes by, so it keeps no pull from before.
    acceleration = {0, 0};
    moveToRandomPlace();
}

void Ralvo::beginFight() {
    velocity = {0, 0};
    alpha = 0;
    current_state = kAttacking;
    timers().start(kFightSeconds, [this] {
        relocate();
        alpha = 1;
    });
}
