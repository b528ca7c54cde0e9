/*
 * Searches a tile grid with A* in slices. beginSearch() takes the walkable values and opens the
 * start; continueSearch() then pops the best heap entry, and expand() closes it and opens its
 * neighbours until one of them is the goal or the heap runs dry. places_ keeps the step each place
 * was reached by, and the route is read back from those steps. searching_ is cleared before a
 * handler runs, so a search begun inside the handler stays running.
 */
#include "platform/space/PathFinder.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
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
        return a.order > b.order;
    }
};

}  // namespace

// One number that sorts like the heap order: the total in the high half, and the cost reversed in the
// low half, so that a greater number is a worse node.
std::uint64_t PathFinder::orderOf(std::uint32_t total, std::uint32_t cost) {
    // With a total of 7, cost 5 gives the low half 0xFFFFFFFA and cost 3 gives 0xFFFFFFFC, so the
    // node at cost 5 is popped first.
    return std::uint64_t{total} << 32 | (~cost & 0xFFFFFFFFu);
}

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
    // Without a grid there are no rows, so inside() refuses every tile.
    rows_ = grid_ ? static_cast<int>(grid_->size()) : 0;
    columns_ = 0;
    if (grid_) {
        for (const auto& row : *grid_) {
            columns_ = std::max(columns_, static_cast<int>(row.size()));
        }
    }
    // Finds the smallest power of two that covers the longest row: 5 columns give a shift of 3, so
    // each row takes 8 places.
    columnShift_ = 0;
    while ((1 << columnShift_) < columns_) {
        ++columnShift_;
    }
    // Below this limit a path's cost stays under 2^29 and survives the shift by three in
    // costAndStep. The product is formed in 64 bits so that it cannot wrap before the test.
    if ((static_cast<std::uint64_t>(rows_) << columnShift_) > (std::uint64_t{1} << 29)) {
        throw std::length_error("PathFinder grids hold at most 2^29 places");
    }
    places_.assign(static_cast<std::size_t>(rows_) << columnShift_, Place{});
    // Fresh places carry mark 0. The first search raises the stamp to 1, whose marks are 2 and 3,
    // so none of them looks seen or closed.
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
    return walkableValue((*grid_)[static_cast<std::size_t>(tile.row)][static_cast<std::size_t>(tile.column)]);
}

bool PathFinder::walkableValue(std::uint32_t value) const {
    if (value < kSmallValues) {
        return (smallWalkable_ >> value & 1u) != 0;
    }
    return std::find(largeWalkable_.begin(), largeWalkable_.end(), value) != largeWalkable_.end();
}

// The row must lie inside the grid; the column may fall either side of the row.
bool PathFinder::walkableInRow(int row, int column) const {
    const auto& values = (*grid_)[static_cast<std::size_t>(row)];
    if (column < 0 || static_cast<std::size_t>(column) >= values.size()) {
        return false;
    }
    return walkableValue(values[static_cast<std::size_t>(column)]);
}

void PathFinder::takeWalkableSet() {
    smallWalkable_ = 0;
    largeWalkable_.clear();
    for (std::uint32_t value : *walkable_) {
        // The value is a bit number in a 64-bit mask, and shifting by 64 or more would be
        // undefined, so larger values go to the list.
        if (value < kSmallValues) {
            smallWalkable_ |= std::uint64_t{1} << value;
        } else {
            largeWalkable_.push_back(value);
        }
    }
}

void PathFinder::prepareSearchArrays() {
    ++stamp_;
    // Marks are the stamp shifted left by one, so a stamp of 2^31 would lose its top bit. Wiping
    // the places and restarting at 1 keeps old marks from matching a later search.
    if (stamp_ == 1u << 31) {
        std::fill(places_.begin(), places_.end(), Place{});
        stamp_ = 1;
    }
    openHeap_.clear();
}

// The tile must lie inside the grid, so that the column fits below the shift. With a shift of 3,
// column 5 of row 2 becomes 16 | 5 = 21, and tileOf() gets back 21 & 7 = 5 and 21 >> 3 = 2.
std::uint32_t PathFinder::indexOf(Tile tile) const {
    return (static_cast<std::uint32_t>(tile.row) << columnShift_) | static_cast<std::uint32_t>(tile.column);
}

PathFinder::Tile PathFinder::tileOf(std::uint32_t index) const {
    std::uint32_t columnMask = (std::uint32_t{1} << columnShift_) - 1;
    return {static_cast<int>(index & columnMask), static_cast<int>(index >> columnShift_)};
}

// Each step costs 1 and changes one axis by 1, so this never exceeds the real remaining cost,
// which A* needs to find a shortest route.
std::uint32_t PathFinder::distanceToGoal(Tile tile) const {
    return static_cast<std::uint32_t>(std::abs(tile.column - goal_.column) + std::abs(tile.row - goal_.row));
}

void PathFinder::beginSearch(Tile start, Tile goal) {
    searching_ = false;
    if (start == goal) {
        answerEmptyRoute();
        return;
    }
    // Must come before walkableAt(), which reads the set built here. The start only has to lie
    // inside the grid; its own value is not tested.
    takeWalkableSet();
    if (!walkableAt(goal) || !inside(start)) {
        finishWithoutRoute();
        return;
    }
    goal_ = goal;
    prepareSearchArrays();
    open(start, 0, kStartStep);
    searching_ = true;
}

void PathFinder::open(Tile tile, std::uint32_t cost, std::uint32_t step) {
    std::uint32_t index = indexOf(tile);
    Place& place = places_[index];
    if (place.mark == closedMark()) {
        return;
    }
    // An equal cost is refused too, so among ties the step found first stays.
    if (place.mark == seenMark() && (place.costAndStep >> 3) <= cost) {
        return;
    }
    place.mark = seenMark();
    // Cost 6 reached by step 2 (down) is stored as 6 * 8 + 2 = 50.
    place.costAndStep = cost << 3 | step;
    openHeap_.push_back({orderOf(cost + distanceToGoal(tile), cost), cost, index});
    std::push_heap(openHeap_.begin(), openHeap_.end(), WorseNode{});
}

PathFinder::Node PathFinder::popBest() {
    // The heap must not be empty here; continueSearch() checks that before each call.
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
        const Place& place = places_[node.index];
        if (place.mark == closedMark() || node.cost != place.costAndStep >> 3) {
            continue;
        }
        // Counted after the skip, so outdated entries use up none of the budget.
        ++expansions;
        // The handler has already run and may have begun another search; returning leaves that one
        // to the next call.
        if (expand(node)) {
            return;
        }
    }
    // When the last expansion of the budget empties the heap, the answer comes now instead of one
    // call later.
    if (searching_ && openHeap_.empty()) {
        finishWithoutRoute();
    }
}

bool PathFinder::expand(const Node& node) {
    places_[node.index].mark = closedMark();
    Tile here = tileOf(node.index);
    for (std::uint32_t s = 0; s < std::size(kNeighbourSteps); ++s) {
        const Tile& step = kNeighbourSteps[s];
        Tile next{here.column + step.column, here.row + step.row};
        // Beside the goal the estimate is 1, so this node's total already equals the route's
        // length, and no entry in the heap has a lower total. The search can stop without opening
        // the goal.
        if (next == goal_) {
            finishWithRoute(node.index);
            return true;
        }
        // The row is tested first because walkableInRow() indexes it unchecked.
        if (next.row >= 0 && next.row < rows_ && walkableInRow(next.row, next.column)) {
            open(next, node.cost + 1, s);
        }
    }
    return false;
}

void PathFinder::finishWithRoute(std::uint32_t goalParent) {
    searching_ = false;
    path_.clear();
    path_.push_back(goal_);
    for (Tile tile = tileOf(goalParent);;) {
        path_.push_back(tile);
        const std::uint32_t step = places_[indexOf(tile)].costAndStep & 7u;
        if (step == kStartStep) {
            break;
        }
        // Undoes the step: a tile at column 4 reached by step 1 (right) came from column 3 of the
        // same row.
        tile = {tile.column - kNeighbourSteps[step].column, tile.row - kNeighbourSteps[step].row};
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
    // path_ may still hold the previous route, so the borrowed buffer is emptied before it is
    // handed out.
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
