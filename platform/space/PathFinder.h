#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// A* over a grid of tile values, moving to the four neighbours (up, right, down, left). A tile can be
// stepped on when its value is in the walkable list; rows may differ in length, and a place beyond a
// row's end is not walkable. The finder shares the grid and the walkable list it is given (the list
// may grow later; each search reads it as it is when the search begins).
//
// A search runs in slices: beginSearch() starts it, and each continueSearch() expands at most the
// finder's budget of nodes. Every answer is delivered synchronously, inside the call that produced
// it, to the handlers set with onRouteFound() and onNoRoute(); a search that needs more expansions than
// one budget answers nothing in that call and goes on at the next continueSearch(). Handlers may
// start a new search from inside the answer.
class PathFinder {
  public:
    struct Tile {
        int column = 0;
        int row = 0;
        bool operator==(const Tile&) const = default;
    };
    // Tile values by [row][column].
    using Grid = std::vector<std::vector<std::uint32_t>>;
    using Walkable = std::vector<std::uint32_t>;
    // The tiles from the start to the goal, both included; empty when the start is the goal.
    using Path = std::vector<Tile>;
    using RouteHandler = std::function<void(const Path& path)>;
    using NoRouteHandler = std::function<void()>;

    // The budget is the number of node expansions per continueSearch() (at least 1). Grids of up to
    // 2^29 places (rows times the row length rounded up to a power of two) are searched.
    PathFinder(std::shared_ptr<const Walkable> walkable, int budget);
    ~PathFinder();
    PathFinder(const PathFinder&) = delete;
    PathFinder& operator=(const PathFinder&) = delete;

    // Drops any running search.
    void setGrid(std::shared_ptr<const Grid> grid);
    const std::shared_ptr<const Grid>& grid() const { return grid_; }
    const std::shared_ptr<const Walkable>& walkable() const { return walkable_; }
    int budget() const { return budget_; }

    void onRouteFound(RouteHandler handler);
    void onNoRoute(NoRouteHandler handler);

    // Drops any running search and starts one. Answers at once when the start is the goal (a route
    // with an empty path), when the goal is not walkable or the start lies outside the grid (no route).
    void beginSearch(Tile start, Tile goal);
    // Expands at most the budget of nodes of the running search; nothing without one.
    void continueSearch();
    bool searching() const { return searching_; }

  private:
    // An open entry; its order comes from orderOf() the cost so far plus the estimate to the goal.
    struct Node {
        std::uint64_t order;
        std::uint32_t cost;
        std::uint32_t index;
    };
    // What the running search knows of one place, in eight bytes so that a finder's arrays stay small
    // (many chasers each keep one): the mark is the search's stamp shifted left with the closed bit
    // below it; the other word holds the best cost so far shifted left by three, with the step it was
    // reached by below it (an index of the neighbour steps, or kStartStep).
    struct Place {
        std::uint32_t mark;
        std::uint32_t costAndStep;
    };
    static constexpr std::uint32_t kStartStep = 4;

    static std::uint64_t orderOf(std::uint32_t total, std::uint32_t cost);
    bool inside(Tile tile) const;
    bool walkableAt(Tile tile) const;
    bool walkableValue(std::uint32_t value) const;
    bool walkableInRow(int row, int column) const;
    void takeWalkableSet();
    void prepareSearchArrays();
    std::uint32_t indexOf(Tile tile) const;
    Tile tileOf(std::uint32_t index) const;
    std::uint32_t distanceToGoal(Tile tile) const;
    std::uint32_t seenMark() const { return stamp_ << 1; }
    std::uint32_t closedMark() const { return stamp_ << 1 | 1u; }
    void open(Tile tile, std::uint32_t cost, std::uint32_t step);
    Node popBest();
    // Returns true when the goal was reached from the expanded node.
    bool expand(const Node& node);
    void finishWithRoute(std::uint32_t goalParent);
    void finishWithoutRoute();
    void answerEmptyRoute();

    std::shared_ptr<const Walkable> walkable_;
    std::shared_ptr<const Grid> grid_;
    int budget_;
    RouteHandler routeFound_;
    NoRouteHandler noRoute_;

    // The walkable values of the running search: a mask for small values, a list for the rest.
    std::uint64_t smallWalkable_ = 0;
    std::vector<std::uint32_t> largeWalkable_;

    // Search state, sized to the grid once and reused: a place belongs to the current search when its
    // mark carries the current stamp, so a new search never clears the arrays. Places are indexed by
    // row * 2^columnShift_ + column, so a tile comes back from its index by a shift and a mask.
    int columns_ = 0;
    int rows_ = 0;
    int columnShift_ = 0;
    std::uint32_t stamp_ = 0;
    std::vector<Place> places_;
    std::vector<Node> openHeap_;
    Path path_;
    Tile goal_;
    bool searching_ = false;
};

}  // namespace platform
