// Full searches between 1,000 random pairs of free tiles of the town's collision map: our PathFinder
// (with a budget large enough to finish each search in one slice) against a textbook A* written here
// over the same grid: std::priority_queue, plain arrays cleared per search, the same four neighbours
// and the same Manhattan estimate. Both must agree on every route's length. Then a frame of 25, 100
// and 400 chasers, each with its own finder on the level's budget of 30 expansions a call, each
// taking one slice of its search and starting the next pair once it has an answer.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <queue>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/space/PathFinder.h"
#include "src/Entities/grid/CollisionMap.h"

namespace {

using Tile = platform::PathFinder::Tile;

constexpr int kPairs = 1000;
constexpr int kMapSize = 64;
constexpr int kChaserBudget = 30;

std::string readTownMap() {
    std::ifstream in(std::string(RALVORIA_SOURCE_DIR) + "/assets/collision.json", std::ios::binary);
    if (!in) throw std::runtime_error("cannot read assets/collision.json");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The town grid, its free tiles and the random pairs.
struct Town {
    Town() {
        map.read(readTownMap(), nullptr);
        grid = map.collisionGrid();
        for (int row = 0; row < kMapSize; ++row) {
            for (int column = 0; column < kMapSize; ++column) {
                if (free(column, row)) tiles.push_back({column, row});
            }
        }
        std::mt19937 random(1136);
        std::uniform_int_distribution<std::size_t> pick(0, tiles.size() - 1);
        for (int i = 0; i < kPairs; ++i) pairs.push_back({tiles[pick(random)], tiles[pick(random)]});
    }

    bool free(int column, int row) const {
        return (*grid)[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == 0;
    }

    CollisionMap map;
    std::shared_ptr<const LevelGrid> grid;
    std::vector<Tile> tiles;
    std::vector<std::pair<Tile, Tile>> pairs;
};

const Town& town() {
    // Built on the first call and then shared, so both searches work on the same map and pairs.
    // The benchmarks reach it before their timed loops.
    static const Town instance;
    return instance;
}

// Route lengths in steps (-1: none), one per pair.
class OurSearches {
  public:
    OurSearches()
        : finder_(
              std::make_shared<const platform::PathFinder::Walkable>(platform::PathFinder::Walkable{0, 2}),
              std::numeric_limits<int>::max()) {
        finder_.setGrid(town().grid);
        // The callbacks capture this, so the object must stay where it was built.
        finder_.onRouteFound([this](const platform::PathFinder::Path& path) {
            // A path lists tiles, not moves: 5 tiles are 4 steps.
            steps_ = path.empty() ? 0 : static_cast<int>(path.size()) - 1;
        });
        finder_.onNoRoute([this] { steps_ = -1; });
    }

    // steps_ is read straight after one continueSearch(), so that call must finish the search and
    // run a callback. Otherwise the previous pair's length would be returned.
    int search(Tile start, Tile goal) {
        finder_.beginSearch(start, goal);
        finder_.continueSearch();
        return steps_;
    }

  private:
    platform::PathFinder finder_;
    int steps_ = -1;
};

// The textbook A*: the open set a binary heap of (estimate, place), the cost so far and the closed
// marks in arrays of the grid's size filled afresh for every search, the goal tested when popped.
class TextbookSearches {
  public:
    TextbookSearches() {
        for (int row = 0; row < kMapSize; ++row) {
            for (int column = 0; column < kMapSize; ++column)
                walkable_[place(column, row)] = town().free(column, row);
        }
    }

    int search(Tile start, Tile goal) {
        std::fill(std::begin(cost_), std::end(cost_), kUnreached);
        std::fill(std::begin(closed_), std::end(closed_), false);
        Open open;
        const int goalPlace = place(goal.column, goal.row);
        cost_[place(start.column, start.row)] = 0;
        open.push({estimate(start, goal), place(start.column, start.row)});
        while (!open.empty()) {
            const int here = open.top().second;
            open.pop();
            if (here == goalPlace) return cost_[here];
            if (closed_[here]) continue;
            closed_[here] = true;
            const int column = here % kMapSize;
            const int row = here / kMapSize;
            for (const Tile step : {Tile{0, -1}, Tile{1, 0}, Tile{0, 1}, Tile{-1, 0}}) {
                const Tile next{column + step.column, row + step.row};
                if (next.column < 0 || next.column >= kMapSize || next.row < 0 || next.row >= kMapSize)
                    continue;
                const int there = place(next.column, next.row);
                if (!walkable_[there] || closed_[there] || cost_[here] + 1 >= cost_[there]) continue;
                cost_[there] = cost_[here] + 1;
                open.push({cost_[there] + estimate(next, goal), there});
            }
        }
        return -1;
    }

  private:
    using Open = std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>>;
    static constexpr int kUnreached = std::numeric_limits<int>::max();

    static int place(int column, int row) { return row * kMapSize + column; }
    static int estimate(Tile from, Tile to) {
        return std::abs(from.column - to.column) + std::abs(from.row - to.row);
    }

    bool walkable_[kMapSize * kMapSize] = {};
    int cost_[kMapSize * kMapSize] = {};
    bool closed_[kMapSize * kMapSize] = {};
};

void checkBothAgree() {
    OurSearches ours;
    TextbookSearches textbook;
    for (const auto& [start, goal] : town().pairs) {
        if (ours.search(start, goal) != textbook.search(start, goal)) {
            throw std::logic_error("the two searches disagree on a route's length");
        }
    }
}

void BM_OurPathFinder(benchmark::State& state) {
    // Runs before the timed loop, so it adds nothing to the measured time.
    checkBothAgree();
    OurSearches ours;
    for (auto _ : state) {
        for (const auto& [start, goal] : town().pairs) benchmark::DoNotOptimize(ours.search(start, goal));
    }
    // One iteration is 1,000 searches, so the item rate reads as searches per second.
    state.SetItemsProcessed(state.iterations() * kPairs);
}
BENCHMARK(BM_OurPathFinder)->Unit(benchmark::kMillisecond);

void BM_TextbookAstar(benchmark::State& state) {
    TextbookSearches textbook;
    for (auto _ : state) {
        for (const auto& [start, goal] : town().pairs) benchmark::DoNotOptimize(textbook.search(start, goal));
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
}
BENCHMARK(BM_TextbookAstar)->Unit(benchmark::kMillisecond);

// One chaser: a finder with the level's budget working through the town's pairs from its own place.
class Chaser {
  public:
    explicit Chaser(std::size_t firstPair)
        : finder_(
              std::make_shared<const platform::PathFinder::Walkable>(platform::PathFinder::Walkable{0, 2}),
              kChaserBudget),
          next_(firstPair) {
        finder_.setGrid(town().grid);
        finder_.onRouteFound([this](const platform::PathFinder::Path&) { ++answers_; });
        finder_.onNoRoute([this] { ++answers_; });
    }

    void frame() {
        if (!finder_.searching()) {
            const auto& [start, goal] = town().pairs[next_];
            next_ = (next_ + 1) % town().pairs.size();
            finder_.beginSearch(start, goal);
        }
        finder_.continueSearch();
    }
    long answers() const { return answers_; }

  private:
    platform::PathFinder finder_;
    std::size_t next_;
    long answers_ = 0;
};

void BM_ChasersSearchingInOneFrame(benchmark::State& state) {
    std::vector<std::unique_ptr<Chaser>> chasers;
    for (int i = 0; i < state.range(0); ++i) {
        chasers.push_back(std::make_unique<Chaser>(static_cast<std::size_t>(i * 7) % town().pairs.size()));
    }
    for (auto _ : state) {
        for (auto& chaser : chasers) chaser->frame();
    }
    long answers = 0;
    for (const auto& chaser : chasers) answers += chaser->answers();
    state.counters["answers/frame"] =
        benchmark::Counter(static_cast<double>(answers), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChasersSearchingInOneFrame)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
