#include <gtest/gtest.h>

#include <memory>

#include "platform/space/PathFinder.h"
#include "platform/scene/SceneObject.h"
#include "src/Entities/grid/GridStepper.h"

namespace {

using platform::PathFinder;
using Move = GridStepper::Move;

// A corridor one tile high: reaching the far end takes one expansion per tile.
std::unique_ptr<PathFinder> corridorFinder(int length) {
    auto finder = std::make_unique<PathFinder>(
        std::make_shared<const PathFinder::Walkable>(PathFinder::Walkable{0}), 30);
    finder->setGrid(std::make_shared<const PathFinder::Grid>(
        PathFinder::Grid{std::vector<std::uint32_t>(static_cast<std::size_t>(length), 0u)}));
    return finder;
}

TEST(StepperResumeTest, AStoppedChaserGivesItsSearchOneMoreSliceAndStepsOnItsAnswer) {
    GridStepper stepper(corridorFinder(64));
    const platform::SceneObject chaser(0, 0, 16, 10);
    EXPECT_EQ(stepper.plan(chaser, {40, 0}, 90).move, Move::None);  // more than 30 expansions away
    const GridStepper::Step step = stepper.resume();
    EXPECT_EQ(step.move, Move::Right);
    EXPECT_FLOAT_EQ(step.velocity.x, 90);
    EXPECT_EQ(stepper.resume().move, Move::None);  // answered: nothing more to give
}

}  // namespace
