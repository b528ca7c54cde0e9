#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/collision/HashGrid.h"
#include "platform/collision/OverlapTest.h"
#include "platform/app/Random.h"
#include "platform/scene/SceneGroup.h"

namespace platform {
namespace {

constexpr int kBoxes = 150;
constexpr float kWorld = 2048;

// 150 boxes of the level's sizes wandering over a 2048 x 2048 world, bouncing off its edges.
class Crowd {
  public:
    Crowd() {
        Random random(11);
        for (int i = 0; i < kBoxes; ++i) {
            auto box = std::make_unique<SceneObject>(static_cast<float>(random.uniform()) * (kWorld - 40),
                                                     static_cast<float>(random.uniform()) * (kWorld - 40),
                                                     16 + static_cast<float>(random.uniform()) * 24,
                                                     10 + static_cast<float>(random.uniform()) * 26);
            box->velocity = {static_cast<float>(random.uniform()) * 200 - 100,
                             static_cast<float>(random.uniform()) * 200 - 100};
            box->worldBounds = Rect{0, 0, kWorld, kWorld};
            boxes_.push_back(&group.add(std::move(box)));
        }
    }

    void step() {
        for (SceneObject* box : boxes_) {
            box->update(1.0 / 60);
            if (box->x <= 0 || box->x + box->width >= kWorld) box->velocity.x = -box->velocity.x;
            if (box->y <= 0 || box->y + box->height >= kWorld) box->velocity.y = -box->velocity.y;
        }
    }

    const std::vector<SceneObject*>& boxes() const { return boxes_; }
    SceneGroup group;

  private:
    std::vector<SceneObject*> boxes_;
};

void OverlapThroughHashGrid(benchmark::State& state) {
    Crowd crowd;
    HashGrid grid({0, 0, kWorld, kWorld}, 10, 10);
    OverlapTest overlap(grid);
    long pairs = 0;
    OverlapTest::Callback count = [&](SceneObject&, SceneObject&) { ++pairs; };
    for (auto _ : state) {
        crowd.step();
        overlap.run(crowd.group, crowd.group, count);
    }
    benchmark::DoNotOptimize(pairs);
    state.counters["pairs/frame"] =
        benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(OverlapThroughHashGrid);

void OverlapPairByPair(benchmark::State& state) {
    Crowd crowd;
    long pairs = 0;
    const auto& boxes = crowd.boxes();
    for (auto _ : state) {
        crowd.step();
        for (SceneObject* a : boxes) {
            for (SceneObject* b : boxes) {
                if (a != b && a->overlaps(*b)) ++pairs;
            }
        }
    }
    benchmark::DoNotOptimize(pairs);
    state.counters["pairs/frame"] =
        benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(OverlapPairByPair);

}  // namespace
}  // namespace platform
