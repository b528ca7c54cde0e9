// Full searches between 1,000 random pairs of free tiles of the town's collision map: our PathFinder
// (with a budget large enough to finish each search in one slice) against Boost.Graph's astar_search
// over the same four-neighbour graph. Both must agree on every route's length. Then a frame of 25,
// 100 and 400 chasers, each with its own finder on the level's budget of 30 expansions a call, each
// taking one slice of its search and starting the next pair once it has an answer.

#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/space/PathFinder.h"
#include "src/Entities/grid/CollisionMap.h"

namespace {

using Tile = platform::PathFinder::Tile;
using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, int>>;
using Vertex = Graph::vertex_descriptor;

constexpr int kPairs = 1000;
constexpr int kMapSize = 64;
constexpr int kChaserBudget = 30;

std::string readTownMap() {
    std::ifstream in(std::string(RALVORIA_SOURCE_DIR) + "/assets/collision.json", std::ios::binary);
    if (!in) throw std::runtime_error("cannot read assets/collision.json");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The town grid, its free tiles, the graph of those tiles for Boost, and the random pairs.
struct Town {
    Town() {
        map.read(readTownMap(), nullptr);
        grid = map.collisionGrid();
        vertexOf.assign(kMapSize * kMapSize, -1);
        for (int row = 0; row < kMapSize; ++row) {
            for (int column = 0; column < kMapSize; ++column) {
                if (free(column, row)) {
                    vertexOf[index(column, row)] = static_cast<int>(tiles.size());
                    tiles.push_back({column, row});
                }
            }
        }
        graph = Graph(tiles.size());
        for (const Tile& tile : tiles) {
            for (Tile next : {Tile{tile.column + 1, tile.row}, Tile{tile.column, tile.row + 1}}) {
                if (next.column < kMapSize && next.row < kMapSize && free(next.column, next.row)) {
                    boost::add_edge(vertexAt(tile), vertexAt(next), 1, graph);
                }
            }
        }
        std::mt19937 random(1136);
        std::uniform_int_distribution<std::size_t> pick(0, tiles.size() - 1);
        for (int i = 0; i < kPairs; ++i) pairs.push_back({tiles[pick(random)], tiles[pick(random)]});
    }

    bool free(int column, int row) const {
        return (*grid)[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == 0;
    }
    static std::size_t index(int column, int row) {
        return static_cast<std::size_t>(row * kMapSize + column);
    }
    Vertex vertexAt(Tile tile) const { return static_cast<Vertex>(vertexOf[index(tile.column, tile.row)]); }

    CollisionMap map;
    std::shared_ptr<const LevelGrid> grid;
    std::vector<Tile> tiles;
    std::vector<int> vertexOf;
    Graph graph;
    std::vector<std::pair<Tile, Tile>> pairs;
};

const Town& town() {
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
        finder_.onRouteFound([this](const platform::PathFinder::Path& path) {
            steps_ = path.empty() ? 0 : static_cast<int>(path.size()) - 1;
        });
        finder_.onNoRoute([this] { steps_ = -1; });
    }

    int search(Tile start, Tile goal) {
        finder_.beginSearch(start, goal);
        finder_.continueSearch();
        return steps_;
    }

  private:
    platform::PathFinder finder_;
    int steps_ = -1;
};

struct FoundGoal {};

class StopAtGoal : public boost::default_astar_visitor {
  public:
    explicit StopAtGoal(Vertex goal) : goal_(goal) {}
    void examine_vertex(Vertex vertex, const Graph&) const {
        if (vertex == goal_) throw FoundGoal{};
    }

  private:
    Vertex goal_;
};

class ManhattanToGoal : public boost::astar_heuristic<Graph, int> {
  public:
    ManhattanToGoal(const Town& town, Tile goal) : town_(town), goal_(goal) {}
    int operator()(Vertex vertex) const {
        const Tile& tile = town_.tiles[vertex];
        return std::abs(tile.column - goal_.column) + std::abs(tile.row - goal_.row);
    }

  private:
    const Town& town_;
    Tile goal_;
};

class BoostSearches {
  public:
    BoostSearches() : predecessor_(town().tiles.size()), distance_(town().tiles.size()) {}

    int search(Tile start, Tile goal) {
        const Town& t = town();
        Vertex from = t.vertexAt(start);
        Vertex to = t.vertexAt(goal);
        try {
            boost::astar_search(t.graph, from, ManhattanToGoal(t, goal),
                                boost::predecessor_map(predecessor_.data())
                                    .distance_map(distance_.data())
                                    .visitor(StopAtGoal(to)));
        } catch (const FoundGoal&) {
            return distance_[to];
        }
        return -1;
    }

  private:
    std::vector<Vertex> predecessor_;
    std::vector<int> distance_;
};

void checkBothAgree() {
    OurSearches ours;
    BoostSearches theirs;
    for (const auto& [start, goal] : town().pairs) {
        if (ours.search(start, goal) != theirs.search(start, goal)) {
            throw std::logic_error("the two searches disagree on a route's length");
        }
    }
}

void BM_OurPathFinder(benchmark::State& state) {
    checkBothAgree();
    OurSearches ours;
    for (auto _ : state) {
        for (const auto& [start, goal] : town().pairs) benchmark::DoNotOptimize(ours.search(start, goal));
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
}
BENCHMARK(BM_OurPathFinder)->Unit(benchmark::kMillisecond);

void BM_BoostAstarSearch(benchmark::State& state) {
    BoostSearches theirs;
    for (auto _ : state) {
        for (const auto& [start, goal] : town().pairs) benchmark::DoNotOptimize(theirs.search(start, goal));
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
}
BENCHMARK(BM_BoostAstarSearch)->Unit(benchmark::kMillisecond);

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
