// Overlap of a crowd of moving boxes, each frame: our HashGrid against the pair-by-pair loop and
// against a Boost.Geometry rtree built from the boxes and queried once per box, at 150 boxes (the
// level's), 600 and 2,400. Every run counts the overlapping pairs it finds (pairs/frame); the
// pair-by-pair loop and the rtree count each pair in both orders, the grid once for each cell the
// two share.

#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "platform/app/Random.h"
#include "platform/collision/HashGrid.h"
#include "platform/collision/OverlapTest.h"
#include "platform/scene/SceneGroup.h"

namespace platform {
namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

constexpr float kWorld = 2048;

// Boxes of the level's sizes wandering over a 2048 x 2048 world, bouncing off its edges.
class Crowd {
  public:
    explicit Crowd(int count) {
        Random random(11);
        for (int i = 0; i < count; ++i) {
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
            // x is the left edge, so the width is added for the right side: a box 30 wide turns
            // back once x reaches 2018.
            if (box->x <= 0 || box->x + box->width >= kWorld) box->velocity.x = -box->velocity.x;
            if (box->y <= 0 || box->y + box->height >= kWorld) box->velocity.y = -box->velocity.y;
        }
    }

    const std::vector<SceneObject*>& boxes() const { return boxes_; }
    SceneGroup group;

  private:
    std::vector<SceneObject*> boxes_;
};

void reportPairs(benchmark::State& state, long pairs) {
    benchmark::DoNotOptimize(pairs);
    state.counters["pairs/frame"] =
        benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kAvgIterations);
}

void OverlapThroughHashGrid(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    HashGrid grid({0, 0, kWorld, kWorld}, 10, 10);
    OverlapTest overlap(grid);
    long pairs = 0;
    OverlapTest::Callback count = [&](SceneObject&, SceneObject&) { ++pairs; };
    for (auto _ : state) {
        crowd.step();
        overlap.run(crowd.group, crowd.group, count);
    }
    reportPairs(state, pairs);
}

void OverlapPairByPair(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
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
    reportPairs(state, pairs);
}

// The rtree is packed from the frame's boxes (its bulk-loading constructor) and asked, box by box,
// for the boxes it intersects; touching edges count for the rtree, so each answer is checked with
// the same strict test as the other two.
void OverlapThroughBoostRtree(benchmark::State& state) {
    using Point = bg::model::point<float, 2, bg::cs::cartesian>;
    using Box = bg::model::box<Point>;
    using Entry = std::pair<Box, SceneObject*>;
    Crowd crowd(static_cast<int>(state.range(0)));
    const auto& boxes = crowd.boxes();
    auto boundsOf = [](const SceneObject& object) {
        Rect r = object.hitbox();
        return Box(Point(r.x, r.y), Point(r.x + r.w, r.y + r.h));
    };
    std::vector<Entry> entries;
    std::vector<Entry> found;
    long pairs = 0;
    for (auto _ : state) {
        crowd.step();
        entries.clear();
        for (SceneObject* box : boxes) entries.emplace_back(boundsOf(*box), box);
        bgi::rtree<Entry, bgi::rstar<16>> tree(entries.begin(), entries.end());
        for (SceneObject* a : boxes) {
            found.clear();
            tree.query(bgi::intersects(boundsOf(*a)), std::back_inserter(found));
            for (const Entry& entry : found) {
                if (entry.second != a && a->overlaps(*entry.second)) ++pairs;
            }
        }
    }
    reportPairs(state, pairs);
}

BENCHMARK(OverlapThroughHashGrid)->Arg(150)->Arg(600)->Arg(2400);
BENCHMARK(OverlapPairByPair)->Arg(150)->Arg(600)->Arg(2400);
BENCHMARK(OverlapThroughBoostRtree)->Arg(150)->Arg(600)->Arg(2400);

}  // namespace
}  // namespace platform
