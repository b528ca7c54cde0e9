#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/style/Shapes.h"

namespace {

using Points = std::vector<std::pair<double, double>>;

// The hull as a ring that starts at its smallest corner, so that hulls compare whatever corner they
// start from.
Points fromSmallest(Points ring) {
    std::rotate(ring.begin(), std::min_element(ring.begin(), ring.end()), ring.end());
    return ring;
}

struct HullCase {
    std::string name;
    Points points;
    Points hull;  // clockwise on a y-down picture, from its smallest corner
};

TEST(ConvexHull, KeepsTheOuterCornersInOrderAroundThem) {
    const HullCase cases[] = {
        {"a square around an inner point",
         {{2, 2}, {0, 0}, {4, 4}, {0, 4}, {4, 0}},
         {{0, 0}, {4, 0}, {4, 4}, {0, 4}}},
        {"points on an edge and repeated",
         {{0, 0}, {2, 0}, {4, 0}, {4, 0}, {2, 3}},
         {{0, 0}, {4, 0}, {2, 3}}},
        {"a wide box with boxes' corners inside",
         {{10, 5}, {30, 5}, {10, 9}, {30, 9}, {-5, -5}, {50, -5}, {50, 20}},
         {{-5, -5}, {50, -5}, {50, 20}, {10, 9}}},
        {"two points", {{3, 1}, {1, 1}}, {{1, 1}, {3, 1}}},
        {"one point twice", {{1, 2}, {1, 2}}, {{1, 2}}},
    };
    for (const HullCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fromSmallest(artgen::style::convexHull(c.points)), c.hull);
    }
}

}  // namespace
