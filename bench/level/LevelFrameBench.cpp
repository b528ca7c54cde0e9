#include <benchmark/benchmark.h>

#include <memory>

#include "platform/space/PathFinder.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/hud/Controller.h"
#include "src/States/level/GameState.h"
#include "tests/States/level/LevelRig.h"

namespace {

using level_test::LevelRig;
using Phase = platform::TouchEvent::Phase;

// The town at 1136 x 640 with the boy walking right on the held joystick, past the help picture.
struct WalkingLevel {
    WalkingLevel() : rig({1136, 640, 2}), level(rig.enterAndCloseHelp()) {
        const platform::Point base = World::JOYSTICK->Joy().centre();
        rig.touch(Phase::Down, base.x + 30, base.y + 5);
        rig.frames(2);
    }
    // Walks him back and forth so the frames stay alike however many run.
    void turnAtTheEnds() {
        const Bruno& player = *rig.data->PLAYER();
        const platform::Point base = World::JOYSTICK->Joy().centre();
        if (player.x > 1500) {
            rig.touch(Phase::Move, base.x - 30, base.y + 5);
        } else if (player.x < 950) {
            rig.touch(Phase::Move, base.x + 30, base.y + 5);
        }
    }

    LevelRig rig;
    GameState& level;
};

// One frame of play: the Hud, every member's update, the wall, overlap and coin tests, the camera and
// the drawing (on the recording renderer, whose record is dropped each frame).
void BM_LevelFrame(benchmark::State& state) {
    WalkingLevel walking;
    for (auto _ : state) {
        walking.turnAtTheEnds();
        walking.rig.frame();
        walking.rig.renderer.forget();
    }
}
BENCHMARK(BM_LevelFrame);

// The same frame with a chaser's slice of path finding (one budget of 30 expansions) across the town.
void BM_LevelFrameWithAChasersSearch(benchmark::State& state) {
    WalkingLevel walking;
    std::unique_ptr<platform::PathFinder> finder = GameState::getCurrentStar();
    int routes = 0;
    finder->onRouteFound([&](const platform::PathFinder::Path&) { ++routes; });
    finder->onNoRoute([&] { ++routes; });
    for (auto _ : state) {
        if (!finder->searching()) {
            finder->beginSearch({5, 25}, {40, 23});
        }
        finder->continueSearch();
        walking.turnAtTheEnds();
        walking.rig.frame();
        walking.rig.renderer.forget();
    }
    state.counters["routes"] = routes;
}
BENCHMARK(BM_LevelFrameWithAChasersSearch);

}  // namespace
