/*
 * Checks a path search that works in slices: beginSearch takes a start and a goal, continueSearch
 * spends a limited budget of tile expansions, and the answer arrives through one of two handlers,
 * route or no route. Several tests wrap the finder in Recorded, which sets the grid, registers
 * both handlers and counts answers. Routes around walls are checked step by step with
 * expectValidPath, and their length is compared with shortestSteps, a separate breadth-first
 * search. Tiles are written column first, while grids are indexed row first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/space/PathFinder.h"

namespace platform {
namespace {

using Tile = PathFinder::Tile;
using Grid = PathFinder::Grid;

// A grid drawn as text: '.' free (0), '#' wall (1), '~' walkable for paths only (2).
std::shared_ptr<const Grid> gridOf(const std::vector<std::string>& picture) {
    Grid grid;
    for (const auto& line : picture) {
        auto& row = grid.emplace_back();
        for (char c : line) {
            // Rows keep the length of their text, so a picture may have uneven rows; a character
            // other than '#' and '~' becomes 0.
            row.push_back(c == '#' ? 1u : c == '~' ? 2u : 0u);
        }
    }
    return std::make_shared<const Grid>(std::move(grid));
}

std::shared_ptr<const Grid> openField(int columns, int rows) {
    return std::make_shared<const Grid>(static_cast<std::size_t>(rows),
                                        std::vector<std::uint32_t>(static_cast<std::size_t>(columns), 0u));
}

// A finder whose answers the test reads back.
struct Recorded {
    // The handlers capture this, so a Recorded has to stay where it was built. The slice counts
    // expected by the tests depend on the budget of 30 given here.
    explicit Recorded(std::shared_ptr<const Grid> grid)
        : finder(std::make_shared<const PathFinder::Walkable>(PathFinder::Walkable{0, 2}), 30) {
        finder.setGrid(std::move(grid));
        finder.onRouteFound([this](const PathFinder::Path& found) {
            // Both handlers raise the same counter, so a search that answered twice would show as
            // 2.
            ++answers;
            path = found;
        });
        finder.onNoRoute([this] {
            ++answers;
            noRoute = true;
        });
    }

    // Runs slices until an answer comes; returns the number of slices used.
    int searchUntilAnswer(int maxSlices = 1000) {
        for (int slice = 1; slice <= maxSlices; ++slice) {
            finder.continueSearch();
            // An answer already given inside beginSearch also ends the loop here, so a result of 1
            // does not prove that a slice produced it.
            if (answers > 0) return slice;
        }
        return -1;
    }

    PathFinder finder;
    int answers = 0;
    std::optional<PathFinder::Path> path;
    bool noRoute = false;
};

// The shortest number of steps by breadth-first search, or -1.
int shortestSteps(const Grid& grid, Tile start, Tile goal) {
    auto walkable = [&](Tile t) {
        // The row is tested before the column because the column's limit is read from that row,
        // and rows may differ in length.
        return t.row >= 0 && t.row < static_cast<int>(grid.size()) && t.column >= 0 &&
               t.column < static_cast<int>(grid[static_cast<std::size_t>(t.row)].size()) &&
               grid[static_cast<std::size_t>(t.row)][static_cast<std::size_t>(t.column)] != 1;
    };
    // Minus one marks a tile not yet reached. Each row gets 80 entries whatever the grid's width,
    // so grids passed in must not be wider than 80 columns.
    std::vector<std::vector<int>> distance(grid.size(), std::vector<int>(80, -1));
    std::deque<Tile> queue{start};
    distance[static_cast<std::size_t>(start.row)][static_cast<std::size_t>(start.column)] = 0;
    while (!queue.empty()) {
        Tile here = queue.front();
        queue.pop_front();
        int d = distance[static_cast<std::size_t>(here.row)][static_cast<std::size_t>(here.column)];
        // Tiles leave the queue in order of rising distance, so the goal's distance is already the
        // smallest when it comes out.
        if (here == goal) return d;
        for (Tile step : {Tile{0, -1}, Tile{1, 0}, Tile{0, 1}, Tile{-1, 0}}) {
            Tile next{here.column + step.column, here.row + step.row};
            // The goal is let in whatever its value, but it must lie inside the grid because
            // distance is indexed by it. The start's value is not tested, so a route may begin on
            // a wall.
            if ((walkable(next) || next == goal) &&
                distance[static_cast<std::size_t>(next.row)][static_cast<std::size_t>(next.column)] < 0) {
                distance[static_cast<std::size_t>(next.row)][static_cast<std::size_t>(next.column)] = d + 1;
                queue.push_back(next);
            }
        }
    }
    return -1;
}

// A path must run from the start to the goal through walkable four-neighbour steps.
void expectValidPath(const Grid& grid, const PathFinder::Path& path, Tile start, Tile goal) {
    // Guards front and back against the empty path that is the answer when start and goal are the
    // same tile. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front(), start);
    EXPECT_EQ(path.back(), goal);
    // The loop starts at the second tile, so the start's own value is not checked; on the random
    // grids it can be a wall.
    for (std::size_t i = 1; i < path.size(); ++i) {
        int stepLength =
            std::abs(path[i].column - path[i - 1].column) + std::abs(path[i].row - path[i - 1].row);
        EXPECT_EQ(stepLength, 1) << "step " << i;
        std::uint32_t value =
            grid[static_cast<std::size_t>(path[i].row)][static_cast<std::size_t>(path[i].column)];
        EXPECT_TRUE(value == 0 || value == 2) << "step " << i << " onto value " << value;
    }
}

TEST(PathFinderTest, EarlyAnswersComeInsideBeginSearch) {
    struct Case {
        const char* what;
        Tile start;
        Tile goal;
        bool route;
    };
    const Case cases[] = {
        {"start is the goal", {1, 1}, {1, 1}, true},        {"goal is a wall", {0, 0}, {2, 0}, false},
        {"goal beyond a row's end", {0, 0}, {4, 1}, false}, {"goal above the grid", {0, 0}, {0, -1}, false},
        {"start outside the grid", {-3, 0}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        Recorded search(gridOf({"..#.", "...", "...."}));
        // No slice is run in this test, so the one answer has to come from beginSearch itself. A
        // start equal to the goal counts as a route, with an empty path rather than one holding a
        // single tile.
        search.finder.beginSearch(c.start, c.goal);
        EXPECT_EQ(search.answers, 1) << c.what;
        EXPECT_EQ(search.noRoute, !c.route) << c.what;
        if (c.route) {
            ASSERT_TRUE(search.path.has_value()) << c.what;
            EXPECT_TRUE(search.path->empty()) << c.what;
        }
        EXPECT_FALSE(search.finder.searching()) << c.what;
    }
}

TEST(PathFinderTest, FindsAShortestRouteAroundWalls) {
    auto grid = gridOf({
        ".....#....",
        ".###.#.##.",
        ".#...#..#.",
        ".#.###..#.",
        ".#......#.",
        ".######.#.",
        "..........",
    });
    Recorded search(grid);
    // The goal is 7 columns and 2 rows away, but column 5 is walled from row 0 to row 3. The
    // shortest way goes down to row 4, along to column 6 and up to row 0: 13 steps instead of 9.
    search.finder.beginSearch({2, 2}, {9, 0});
    EXPECT_EQ(search.answers, 0) << "nothing before the first slice";
    ASSERT_GT(search.searchUntilAnswer(), 0);
    ASSERT_TRUE(search.path.has_value());
    expectValidPath(*grid, *search.path, {2, 2}, {9, 0});
    EXPECT_EQ(static_cast<int>(search.path->size()) - 1, shortestSteps(*grid, {2, 2}, {9, 0}));
}

TEST(PathFinderTest, RoutesAreShortestOnRandomGrids) {
    // The fixed seed draws the same grids on each run, so a round number in a failure message can
    // be reproduced.
    std::mt19937 random(20260);
    for (int round = 0; round < 200; ++round) {
        Grid grid(12, std::vector<std::uint32_t>(14));
        for (auto& row : grid) {
            for (auto& value : row) value = random() % 100 < 30 ? 1u : (random() % 10 == 0 ? 2u : 0u);
        }
        Tile start{static_cast<int>(random() % 14), static_cast<int>(random() % 12)};
        Tile goal{static_cast<int>(random() % 14), static_cast<int>(random() % 12)};
        // A goal on a wall would be refused at once, while shortestSteps admits a goal of any
        // value; clearing the tile keeps the two comparable.
        grid[static_cast<std::size_t>(goal.row)][static_cast<std::size_t>(goal.column)] = 0;
        // Equal tiles give an empty path, which expectValidPath rejects. The skip comes after the
        // random draws, so it does not shift the later rounds.
        if (start == goal) continue;
        auto shared = std::make_shared<const Grid>(grid);
        Recorded search(shared);
        search.finder.beginSearch(start, goal);
        ASSERT_GT(search.searchUntilAnswer(), 0) << "round " << round;
        int expected = shortestSteps(grid, start, goal);
        if (expected < 0) {
            EXPECT_TRUE(search.noRoute) << "round " << round;
        } else {
            ASSERT_TRUE(search.path.has_value()) << "round " << round;
            expectValidPath(grid, *search.path, start, goal);
            EXPECT_EQ(static_cast<int>(search.path->size()) - 1, expected) << "round " << round;
        }
    }
}

TEST(PathFinderTest, EachSliceExpandsAtMostTheBudget) {
    // In an open field every expansion moves one tile closer: 30 expansions reach a goal 30 steps away.
    struct Case {
        Tile goal;
        int slices;
    };
    // With a budget of 30, the goal {40, 21} is 61 steps away and takes 30 + 30 + 1 expansions,
    // hence three slices. The path also holds the start, so it has 62 tiles.
    const Case cases[] = {{{30, 0}, 1}, {{31, 0}, 2}, {{20, 10}, 1}, {{40, 21}, 3}};
    for (const Case& c : cases) {
        Recorded search(openField(64, 64));
        search.finder.beginSearch({0, 0}, c.goal);
        EXPECT_EQ(search.searchUntilAnswer(), c.slices) << c.goal.column << "," << c.goal.row;
        ASSERT_TRUE(search.path.has_value());
        EXPECT_EQ(search.path->size(), static_cast<std::size_t>(c.goal.column + c.goal.row + 1));
    }
}

TEST(PathFinderTest, AnEnclosedGoalGivesNoRouteOnceNothingIsLeft) {
    Recorded search(gridOf({
        "......",
        "..###.",
        "..#.#.",
        "..###.",
    }));
    // The goal tile is free itself, so beginSearch cannot refuse it; only running out of reachable
    // tiles shows that it is walled in.
    search.finder.beginSearch({0, 0}, {3, 2});
    EXPECT_EQ(search.searchUntilAnswer(), 1) << "20 reachable tiles fit in one budget";
    EXPECT_TRUE(search.noRoute);
    EXPECT_FALSE(search.path.has_value());
    // No search runs any more: further slices answer nothing.
    search.finder.continueSearch();
    EXPECT_EQ(search.answers, 1);
}

TEST(PathFinderTest, BeginSearchDropsTheRunningSearch) {
    Recorded search(openField(64, 64));
    // This goal is 120 steps away, far more than one slice can cover, so the search is still
    // running when the next one replaces it.
    search.finder.beginSearch({0, 0}, {60, 60});
    search.finder.continueSearch();
    EXPECT_EQ(search.answers, 0);
    search.finder.beginSearch({5, 5}, {7, 5});
    search.finder.continueSearch();
    ASSERT_EQ(search.answers, 1);
    // Start and goal share a row, so only one shortest path exists and the exact tiles can be
    // compared.
    EXPECT_EQ(*search.path, (PathFinder::Path{{5, 5}, {6, 5}, {7, 5}}));
}

TEST(PathFinderTest, ReadsNothingBeyondAShortRow) {
    // Like the level's grid: every row but the last holds one more column.
    Grid grid(4, std::vector<std::uint32_t>(5, 0u));
    grid[3].pop_back();
    grid[0][3] = grid[1][3] = 1;
    auto shared = std::make_shared<const Grid>(grid);
    Recorded toMissingPlace(shared);
    // The last row has columns 0 to 3, so column 4 does not exist there although the rows above
    // have it. The refusal must come without a slice.
    toMissingPlace.finder.beginSearch({0, 3}, {4, 3});
    EXPECT_TRUE(toMissingPlace.noRoute);

    // From the extra column down to the last row: around the short row's end.
    Recorded down(shared);
    // The walls in column 3 force the way down column 4 to row 2, where it must turn left before
    // the short row. That is still 4 + 3 = 7 steps, so 8 tiles.
    down.finder.beginSearch({4, 0}, {0, 3});
    ASSERT_GT(down.searchUntilAnswer(), 0);
    ASSERT_TRUE(down.path.has_value());
    expectValidPath(grid, *down.path, {4, 0}, {0, 3});
    EXPECT_EQ(down.path->size(), 8u);
}

TEST(PathFinderTest, WalksOnlyTheListedValuesAndSeesTheListGrow) {
    // Kept non-const here so that the test can add to the list after the finder has received it.
    auto walkable = std::make_shared<PathFinder::Walkable>(PathFinder::Walkable{0});
    PathFinder finder(walkable, 30);
    finder.setGrid(gridOf({"..~..", "####."}));
    std::optional<PathFinder::Path> path;
    bool noRoute = false;
    finder.onRouteFound([&](const PathFinder::Path& found) { path = found; });
    finder.onNoRoute([&] { noRoute = true; });
    finder.beginSearch({0, 0}, {4, 0});
    finder.continueSearch();
    EXPECT_TRUE(noRoute) << "the 2 blocks the only way while just 0 is walkable";

    // The list is shared: a value added later counts from the next search on.
    walkable->push_back(2);
    finder.beginSearch({0, 0}, {4, 0});
    finder.continueSearch();
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->size(), 5u);
}

TEST(PathFinderTest, AHandlerMayStartTheNextSearch) {
    auto walkable = std::make_shared<const PathFinder::Walkable>(PathFinder::Walkable{0, 2});
    PathFinder finder(walkable, 30);
    finder.setGrid(openField(8, 8));
    std::vector<PathFinder::Path> answers;
    finder.onRouteFound([&](const PathFinder::Path& found) {
        answers.push_back(found);
        // The inner search answers through this same handler. The answer is stored before the size
        // is tested, so the second call sees 2 and starts no third search.
        if (answers.size() == 1) {
            finder.beginSearch({0, 0}, {0, 2});
            finder.continueSearch();
            // The path is passed by reference, so this looks at the outer answer after a whole
            // inner search has run: {0, 0} to {2, 0} must still be 3 tiles.
            EXPECT_EQ(found.size(), 3u) << "the first answer stays intact";
        }
    });
    finder.beginSearch({0, 0}, {2, 0});
    finder.continueSearch();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].back(), (Tile{2, 0}));
    EXPECT_EQ(answers[1].back(), (Tile{0, 2}));
}

TEST(PathFinderTest, ValuesOutsideTheSmallRangeCanBeWalkable) {
    Grid grid{{0, 700, 0}, {1, 1, 0}};
    auto walkable = std::make_shared<const PathFinder::Walkable>(PathFinder::Walkable{0, 700});
    PathFinder finder(walkable, 30);
    finder.setGrid(std::make_shared<const Grid>(grid));
    std::optional<PathFinder::Path> path;
    finder.onRouteFound([&](const PathFinder::Path& found) { path = found; });
    // The goal itself holds 700, so the route of two tiles exists only if that large value is
    // found in the walkable list.
    finder.beginSearch({0, 0}, {1, 0});
    finder.continueSearch();
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->size(), 2u);
}

}  // namespace
}  // namespace platform
