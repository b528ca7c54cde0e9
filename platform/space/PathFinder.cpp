#include "platform/space/PathFinder.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

constexpr int kSmallValues = 64;

// Up, right, down, left.
constexpr PathFinder::Tile kNeighbourSteps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// Heap order: the lowest estimate of the whole path first; among equals, the node farthest from the
// start, which follows one promising line instead of widening over every tie.
struct WorseNode {
    template <class Node>
    bool operator()(const Node& a, const Node& b) const {
        std::uint32_t totalA = a.cost + a.estimate;
        std::uint32_t totalB = b.cost + b.estimate;
        return totalA != totalB ? totalA > totalB : a.cost < b.cost;
    }
};

}  // namespace

PathFinder::PathFinder(std::shared_ptr<const Walkable> walkable, int budget)
    : walkable_(std::move(walkable)), budget_(std::max(budget, 1)) {
    if (!walkable_) {
        throw std::invalid_argument("PathFinder needs a walkable list");
    }
}

PathFinder::~PathFinder() = default;

void PathFinder::setGrid(std::shared_ptr<const Grid> grid) {
    searching_ = false;
    grid_ = std::move(grid);
    rows_ = grid_ ? static_cast<int>(grid_->size()) : 0;
    columns_ = 0;
    if (grid_) {
        for (const auto& row : *grid_) {
            columns_ = std::max(columns_, static_cast<int>(row.size()));
        }
    }
    std::size_t places = static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_);
    seenStamp_.assign(places, 0);
    closedStamp_.assign(places, 0);
    bestCost_.assign(places, 0);
    parent_.assign(places, 0);
    stamp_ = 0;
}

void PathFinder::onRouteFound(RouteHandler handler) {
    routeFound_ = std::move(handler);
}

void PathFinder::onNoRoute(NoRouteHandler handler) {
    noRoute_ = std::move(handler);
}

bool PathFinder::inside(Tile tile) const {
    if (!grid_ || tile.row < 0 || tile.row >= rows_ || tile.column < 0) {
        return false;
    }
    return static_cast<std::size_t>(tile.column) < (*grid_)[static_cast<std::size_t>(tile.row)].size();
}

bool PathFinder::walkableAt(Tile tile) const {
    if (!inside(tile)) {
        return false;
    }
    std::uint32_t value = (*grid_)[static_cast<std::size_t>(tile.row)][static_cast<std::size_t>(tile.column)];
    if (value < kSmallValues) {
        return (smallWalkable_ >> value & 1u) != 0;
    }
    return std::find(largeWalkable_.begin(), largeWalkable_.end(), value) != largeWalkable_.end();
}

void PathFinder::takeWalkableSet() {
    smallWalkable_ = 0;
    largeWalkable_.clear();
    for (std::uint32_t value : *walkable_) {
        if (value < kSmallValues) {
            smallWalkable_ |= std::uint64_t{1} << value;
        } else {
            largeWalkable_.push_back(value);
        }
    }
}

void PathFinder::prepareSearchArrays() {
    ++stamp_;
    if (stamp_ == 0) {
        std::fill(seenStamp_.begin(), seenStamp_.end(), 0);
        std::fill(closedStamp_.begin(), closedStamp_.end(), 0);
        stamp_ = 1;
    }
    openHeap_.clear();
}

std::uint32_t PathFinder::indexOf(Tile tile) const {
    return static_cast<std::uint32_t>(tile.row) * static_cast<std::uint32_t>(columns_) +
           static_cast<std::uint32_t>(tile.column);
}

PathFinder::Tile PathFinder::tileOf(std::uint32_t index) const {
    auto columns = static_cast<std::uint32_t>(columns_);
    return {static_cast<int>(index % columns), static_cast<int>(index / columns)};
}

std::uint32_t PathFinder::distanceToGoal(Tile tile) const {
    return static_cast<std::uint32_t>(std::abs(tile.column - goal_.column) + std::abs(tile.row - goal_.row));
}

void PathFinder::beginSearch(Tile start, Tile goal) {
    searching_ = false;
    if (start == goal) {
        answerEmptyRoute();
        return;
    }
    takeWalkableSet();
    if (!walkableAt(goal) || !inside(start)) {
        finishWithoutRoute();
        return;
    }
    goal_ = goal;
    prepareSearchArrays();
    std::uint32_t startIndex = indexOf(start);
    open(start, 0, startIndex);
    searching_ = true;
}

void PathFinder::open(Tile tile, std::uint32_t cost, std::uint32_t from) {
    std::uint32_t index = indexOf(tile);
    if (closedStamp_[index] == stamp_) {
        return;
    }
    if (seenStamp_[index] == stamp_ && bestCost_[index] <= cost) {
        return;
    }
    seenStamp_[index] = stamp_;
    bestCost_[index] = cost;
    parent_[index] = from;
    openHeap_.push_back({cost, distanceToGoal(tile), index});
    std::push_heap(openHeap_.begin(), openHeap_.end(), WorseNode{});
}

PathFinder::Node PathFinder::popBest() {
    std::pop_heap(openHeap_.begin(), openHeap_.end(), WorseNode{});
    Node best = openHeap_.back();
    openHeap_.pop_back();
    return best;
}

void PathFinder::continueSearch() {
    int expansions = 0;
    while (searching_ && expansions < budget_) {
        if (openHeap_.empty()) {
            finishWithoutRoute();
            return;
        }
        Node node = popBest();
        // A node opened again at a lower cost leaves its older entry behind: skip it.
        if (closedStamp_[node.index] == stamp_ || node.cost != bestCost_[node.index]) {
            continue;
        }
        ++expansions;
        if (expand(node)) {
            return;
        }
    }
    if (searching_ && openHeap_.empty()) {
        finishWithoutRoute();
    }
}

bool PathFinder::expand(const Node& node) {
    closedStamp_[node.index] = stamp_;
    Tile here = tileOf(node.index);
    for (const Tile& step : kNeighbourSteps) {
        Tile next{here.column + step.column, here.row + step.row};
        if (next == goal_) {
            finishWithRoute(node.index);
            return true;
        }
        if (walkableAt(next)) {
            open(next, node.cost + 1, node.index);
        }
    }
    return false;
}

void PathFinder::finishWithRoute(std::uint32_t goalParent) {
    searching_ = false;
    path_.clear();
    path_.push_back(goal_);
    for (std::uint32_t index = goalParent;; index = parent_[index]) {
        path_.push_back(tileOf(index));
        if (parent_[index] == index) {
            break;
        }
    }
    std::reverse(path_.begin(), path_.end());
    // The handler may start a new search that fills path_ again: hand it a buffer of its own, and take
    // the buffer back afterwards so its storage is reused.
    Path answer = std::move(path_);
    if (routeFound_) {
        routeFound_(answer);
    }
    path_ = std::move(answer);
}

void PathFinder::answerEmptyRoute() {
    Path answer = std::move(path_);
    answer.clear();
    if (routeFound_) {
        routeFound_(answer);
    }
    path_ = std::move(answer);
}

void PathFinder::finishWithoutRoute() {
    searching_ = false;
    if (noRoute_) {
        noRoute_();
    }
}

}  // namespace platform
