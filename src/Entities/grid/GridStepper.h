#pragma once

#include <memory>
#include <string_view>

#include "platform/space/PathFinder.h"
#include "platform/space/Point.h"

namespace platform {
class SceneObject;
}

// How a chaser (the dog, a soldier, the boss) turns its path finder's answer into movement. Each plan
// starts a new search from the chaser's tile and gives it one slice of its budget; the answer becomes
// one step: toward the next tile of the path, horizontal first (the chaser moves vertically only while
// its floored x is exactly the next tile's left edge), or idle. A search that answers nothing in the
// slice changes nothing.
//
// The stepper keeps the finder for the chaser's life and holds its answer handlers, so it is neither
// copied nor moved. The chaser applies the step: the velocity, and the animation with its own drawing
// of "walk_left" for each horizontal direction.
class GridStepper {
  public:
    static constexpr int kTileSize = 32;

    enum class Move {
        None,  // no answer in this plan: keep the velocity and animation
        Idle,
        Right,
        Left,
        Down,
        Up,
    };

    struct Step {
        Move move = Move::None;
        platform::Point velocity;    // (0, 0) when idle; unset with Move::None
        std::string_view animation;  // "walk_left", "walk_down", "walk_up" or "idle_" + last direction
    };

    explicit GridStepper(std::unique_ptr<platform::PathFinder> finder);
    GridStepper(const GridStepper&) = delete;
    GridStepper& operator=(const GridStepper&) = delete;

    // The tile of a pixel position: (floor(x / 32), floor(y / 32)).
    static platform::PathFinder::Tile tileOf(float x, float y);
    static platform::PathFinder::Tile tileOf(platform::Point point) { return tileOf(point.x, point.y); }

    // Plans from the chaser's own tile (that of its hitbox's top-left corner) toward the goal tile.
    Step plan(const platform::SceneObject& chaser, platform::PathFinder::Tile goal, float speed);
    // Gives the search of the last plan one more slice of its budget; its answer, if any, is stepped
    // from where that plan stood. Move::None when it answers nothing or has already answered.
    Step resume();
    // The step rule alone, for a found path and the chaser's own top-left pixel.
    Step stepAlong(const platform::PathFinder::Path& path, platform::Point ownPixel, float speed);
    // "idle_left" after a horizontal step, "idle_down" or "idle_up" after a vertical one, "idle_down"
    // before the first step.
    std::string_view idleAnimation() const;
    Step idle() const;

    platform::PathFinder& finder() { return *finder_; }
    const platform::PathFinder& finder() const { return *finder_; }

  private:
    std::unique_ptr<platform::PathFinder> finder_;
    Move lastStep_ = Move::Down;
    // The plan in progress: where the chaser stands, its speed, and the step of the answer.
    platform::Point ownPixel_;
    float speed_ = 0;
    Step answer_;
};
