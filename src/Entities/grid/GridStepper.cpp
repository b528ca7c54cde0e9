/*
 * Converts path finder answers into single movement steps. A plan records the chaser's position
 * and speed, clears the answer and runs one slice of the search; the finder's handlers fill in
 * answer_, which is then returned. If no handler runs, the cleared answer with Move::None goes
 * back.
 */
#include "src/Entities/grid/GridStepper.h"

#include <cmath>

#include "platform/scene/SceneObject.h"

namespace {

constexpr float kTile = static_cast<float>(GridStepper::kTileSize);

bool horizontal(GridStepper::Move move) {
    return move == GridStepper::Move::Right || move == GridStepper::Move::Left;
}

}  // namespace

GridStepper::GridStepper(std::unique_ptr<platform::PathFinder> finder) : finder_(std::move(finder)) {
    // The handlers capture this, so the object must stay at one address. They are set through
    // finder_ because the parameter is empty after the move.
    finder_->onRouteFound(
        [this](const platform::PathFinder::Path& path) { answer_ = stepAlong(path, ownPixel_, speed_); });
    finder_->onNoRoute([this] { answer_ = idle(); });
}

platform::PathFinder::Tile GridStepper::tileOf(float x, float y) {
    // floor keeps positions left of or above the origin apart: x = -5 gives column -1, where a
    // plain cast would give 0.
    return {static_cast<int>(std::floor(x / kTile)), static_cast<int>(std::floor(y / kTile))};
}

GridStepper::Step GridStepper::plan(const platform::SceneObject& chaser, platform::PathFinder::Tile goal,
                                    float speed) {
    // Whole pixels let the chaser line up with a tile edge: at x = 64.4 it counts as 64, while the
    // raw value would keep asking for a step left.
    ownPixel_ = {std::floor(chaser.x), std::floor(chaser.y)};
    speed_ = speed;
    answer_ = Step{};
    finder_->beginSearch(tileOf(chaser.x, chaser.y), goal);
    finder_->continueSearch();
    return answer_;
}

GridStepper::Step GridStepper::resume() {
    // Cleared so that an earlier answer is not returned a second time.
    answer_ = Step{};
    finder_->continueSearch();
    return answer_;
}

GridStepper::Step GridStepper::stepAlong(const platform::PathFinder::Path& path, platform::Point ownPixel,
                                         float speed) {
    // The first entry is the chaser's own tile, so a path needs two entries to give a direction.
    if (path.size() < 2) {
        return idle();
    }
    const platform::PathFinder::Tile& next = path[1];
    platform::Point target{static_cast<float>(next.column) * kTile, static_cast<float>(next.row) * kTile};
    Step step;
    // At pixel (70, 40) with next tile column 2, row 2, the target is (64, 64): the step goes left
    // until the floored x is 64, then down.
    if (target.x > ownPixel.x) {
        step = {Move::Right, {speed, 0}, "walk_left"};
    } else if (target.x < ownPixel.x) {
        step = {Move::Left, {-speed, 0}, "walk_left"};
    } else if (target.y > ownPixel.y) {
        step = {Move::Down, {0, speed}, "walk_down"};
    } else if (target.y < ownPixel.y) {
        step = {Move::Up, {0, -speed}, "walk_up"};
    } else {
        return idle();
    }
    // Set only for a real step, so idle answers keep the last facing direction.
    lastStep_ = step.move;
    return step;
}

std::string_view GridStepper::idleAnimation() const {
    if (horizontal(lastStep_)) {
        return "idle_left";
    }
    return lastStep_ == Move::Up ? "idle_up" : "idle_down";
}

GridStepper::Step GridStepper::idle() const {
    return {Move::Idle, {0, 0}, idleAnimation()};
}
