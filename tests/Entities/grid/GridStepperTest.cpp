/*
 * Feeds a GridStepper paths and goals on hand-built grids and checks the step it answers with:
 * move, velocity and animation. The stepAlong cases pass a ready path of two tiles, the one stood
 * on and the next one, so the choice of direction is tested without a search; the plan cases take
 * a SceneObject's position through a real PathFinder. A stepper remembers the direction of its
 * last step and idle() reads it back, so the table-driven cases build a new stepper for each
 * entry.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "src/Entities/grid/GridStepper.h"

namespace {

using platform::PathFinder;
using Move = GridStepper::Move;

constexpr float kSpeed = 60;

// The grid is taken by value and moved into a shared const object, so a caller that passes a named
// grid keeps its own copy for the next finder. Only cells of 0 and 2 count as walkable, which is
// why writing a 1 into a cell makes a wall.
std::unique_ptr<PathFinder> finderOver(PathFinder::Grid grid) {
    auto finder = std::make_unique<PathFinder>(
        std::make_shared<const PathFinder::Walkable>(PathFinder::Walkable{0, 2}), 30);
    finder->setGrid(std::make_shared<const PathFinder::Grid>(std::move(grid)));
    return finder;
}

// The outer vector holds the rows, so a cell is read as grid[row][column], although the column
// count is the first argument here.
PathFinder::Grid openGrid(int columns, int rows) {
    return PathFinder::Grid(static_cast<std::size_t>(rows),
                            std::vector<std::uint32_t>(static_cast<std::size_t>(columns), 0u));
}

// The column's edge is settled before a vertical move. With own x = 69 the column starts at 64, so
// the chaser is 5 px too far right and goes left although the next tile is below.
TEST(GridStepperTest, TheStepGoesTowardTheNextTileHorizontalFirst) {
    struct Case {
        const char* what;
        PathFinder::Tile next;
        platform::Point own;
        Move move;
        platform::Point velocity;
        const char* animation;
    };
    // The chaser stands in tile (2, 2), whose top-left pixel is (64, 64).
    const Case cases[] = {
        {"right", {3, 2}, {64, 64}, Move::Right, {kSpeed, 0}, "walk_left"},
        {"left", {1, 2}, {64, 64}, Move::Left, {-kSpeed, 0}, "walk_left"},
        {"down", {2, 3}, {64, 64}, Move::Down, {0, kSpeed}, "walk_down"},
        {"up", {2, 1}, {64, 64}, Move::Up, {0, -kSpeed}, "walk_up"},
        {"down, but 5 px past the column's edge: first left",
         {2, 3},
         {69, 64},
         Move::Left,
         {-kSpeed, 0},
         "walk_left"},
        {"up, 3 px short of the column's edge: first right",
         {2, 1},
         {61, 70},
         Move::Right,
         {kSpeed, 0},
         "walk_left"},
        {"already on the next tile's corner", {2, 3}, {64, 96}, Move::Idle, {0, 0}, "idle_down"},
    };
    for (const Case& c : cases) {
        GridStepper stepper(finderOver(openGrid(8, 8)));
        PathFinder::Path path{{2, 2}, c.next};
        // The path's first tile stays (2, 2) even for own x = 61, which lies in column 1: the
        // distance to the edge comes from the pixel position.
        GridStepper::Step step = stepper.stepAlong(path, c.own, kSpeed);
        EXPECT_EQ(step.move, c.move) << c.what;
        EXPECT_EQ(step.velocity.x, c.velocity.x) << c.what;
        EXPECT_EQ(step.velocity.y, c.velocity.y) << c.what;
        EXPECT_EQ(step.animation, c.animation) << c.what;
    }
}

TEST(GridStepperTest, WalkingDownStartsOnlyOnTheColumnEdge) {
    // Next tile straight below; the chaser drifts left frame by frame until its floored x is the edge.
    GridStepper stepper(finderOver(openGrid(8, 8)));
    PathFinder::Path path{{2, 2}, {2, 3}};
    for (float x : {69.9f, 66.0f, 65.2f}) {
        platform::Point own{std::floor(x), 70};
        EXPECT_EQ(stepper.stepAlong(path, own, kSpeed).move, Move::Left) << x;
    }
    // 64.7 floors to 64, the column's edge, so the way down is open. Unfloored it would still lie
    // to the right of the edge.
    EXPECT_EQ(stepper.stepAlong(path, {std::floor(64.7f), 70}, kSpeed).move, Move::Down);
}

TEST(GridStepperTest, IdleFacesTheLastStep) {
    GridStepper stepper(finderOver(openGrid(8, 8)));
    EXPECT_EQ(stepper.idle().animation, "idle_down") << "before the first step";
    // Called for the direction it leaves behind; the returned step is dropped. Column 3 is to the
    // right, yet the idle picture is the left one, as both sides share it.
    stepper.stepAlong({{2, 2}, {3, 2}}, {64, 64}, kSpeed);
    EXPECT_EQ(stepper.idle().animation, "idle_left");
    stepper.stepAlong({{2, 2}, {2, 1}}, {64, 64}, kSpeed);
    EXPECT_EQ(stepper.idle().animation, "idle_up");
    stepper.stepAlong({{2, 2}, {1, 2}}, {64, 64}, kSpeed);
    EXPECT_EQ(stepper.idle().animation, "idle_left");
    stepper.stepAlong({{2, 2}, {2, 3}}, {64, 64}, kSpeed);
    EXPECT_EQ(stepper.idle().animation, "idle_down");
    // An empty path is an idle answer and keeps the direction.
    GridStepper::Step idle = stepper.stepAlong({}, {64, 64}, kSpeed);
    EXPECT_EQ(idle.move, Move::Idle);
    EXPECT_EQ(idle.animation, "idle_down");
}

TEST(GridStepperTest, PlanTurnsEachAnswerIntoAStep) {
    PathFinder::Grid grid = openGrid(64, 64);
    // The wall has to be set before the loop, since each finder gets a copy of the grid.
    grid[10][10] = 1;
    struct Case {
        const char* what;
        platform::Point position;
        PathFinder::Tile goal;
        Move move;
    };
    // 200.5 / 32 and 210 / 32 both floor to 6, so the first chaser already stands in tile (6, 6).
    // Idle and None are different answers: a goal in a wall gives Idle, a search without a result
    // gives None.
    const Case cases[] = {
        {"on the goal tile", {200.5f, 210}, {6, 6}, Move::Idle},
        {"goal is a wall", {0, 0}, {10, 10}, Move::Idle},
        {"a near goal to the right", {64, 64}, {5, 2}, Move::Right},
        {"a near goal below", {64, 64}, {2, 9}, Move::Down},
        {"a goal beyond one budget: no answer", {0, 0}, {40, 40}, Move::None},
    };
    for (const Case& c : cases) {
        GridStepper stepper(finderOver(grid));
        platform::SceneObject chaser(c.position.x, c.position.y, 20, 20);
        EXPECT_EQ(stepper.plan(chaser, c.goal, kSpeed).move, c.move) << c.what;
    }
}

TEST(GridStepperTest, APathIntoTheColumnBeyondTheMapGoesRight) {
    PathFinder::Grid grid = openGrid(65, 64);
    // Shortens the last row to 64 cells, so the rows differ in length. Row 5, where the chaser
    // walks from column 63 to 64, keeps its 65.
    grid[63].pop_back();
    GridStepper stepper(finderOver(grid));
    platform::SceneObject chaser(63 * 32, 5 * 32, 20, 20);
    GridStepper::Step step = stepper.plan(chaser, {64, 5}, kSpeed);
    EXPECT_EQ(step.move, Move::Right);
    EXPECT_EQ(step.velocity.x, kSpeed);
}

TEST(GridStepperTest, TileOfFloorsBothAxes) {
    EXPECT_EQ(GridStepper::tileOf(63.9f, 64.0f), (PathFinder::Tile{1, 2}));
    // Cutting -0.5 / 32 toward zero would give column 0; flooring gives -1, so a point just left
    // of the map is not taken for one on it.
    EXPECT_EQ(GridStepper::tileOf(-0.5f, 31.99f), (PathFinder::Tile{-1, 0}));
}

}  // namespace
