/*
 * Runs the overlap and collide passes on small boxes whose results can be worked out by hand.
 * OverlapTest only reports pairs, while CollideTest also pushes them apart, judging by how far
 * each moved in its last update; both look for pairs through a HashGrid. Tile layers are collided
 * without a grid, through static calls. Tests of motion therefore place an object, set its
 * velocity, update it and only then run the pass. Most callbacks note pairs as text such as "a-b",
 * so that order and number can be compared.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/collision/CollideTest.h"
#include "platform/collision/HashGrid.h"
#include "platform/collision/OverlapTest.h"
#include "platform/scene/SceneGroup.h"
#include "platform/scene/TileLayer.h"
#include "platform/scene/ViewCamera.h"
#include "platform/testing/RecordingRenderer.h"
#include "platform/testing/RecordingTexture.h"

namespace platform {
namespace {

// Boxes in a group, with a name per box so reported pairs read back as text.
class CollisionTest : public ::testing::Test {
  protected:
    // The group owns the box and the caller gets a reference. The name is kept by address, so only
    // boxes made here have a name in a reported pair.
    SceneObject& box(const std::string& name, float x, float y, float w = 10, float h = 10) {
        SceneObject& object = group.add(std::make_unique<SceneObject>(x, y, w, h));
        names[&object] = name;
        return object;
    }
    std::string pair(SceneObject& a, SceneObject& b) { return names[&a] + "-" + names[&b]; }

    // 100 x 100 cells over a 400 x 400 world.
    HashGrid grid{{0, 0, 400, 400}, 4, 4};
    SceneGroup group;
    std::map<const SceneObject*, std::string> names;
    std::vector<std::string> reported;
};

// The group stands on both sides, so a and b meet twice, once in each role, but no box meets
// itself. The box "gone" lies over both and is skipped because it does not exist.
TEST_F(CollisionTest, AGroupAgainstItselfReportsEveryOverlapInBothOrders) {
    box("a", 10, 10);
    box("b", 15, 15);
    box("c", 200, 200);
    box("gone", 12, 12).exists = false;
    bool any = OverlapTest(grid).run(group, group,
                                     [&](SceneObject& a, SceneObject& b) { reported.push_back(pair(a, b)); });
    EXPECT_TRUE(any);
    EXPECT_EQ(reported, (std::vector<std::string>{"a-b", "b-a"}));
}

// A spans 95 to 105 on both axes, across the cell borders at 100. Callbacks run once per shared
// cell, so a reaction that must happen once has to allow for repeats or end the object's
// existence.
TEST_F(CollisionTest, APairIsReportedOnceForEveryCellItShares) {
    box("a", 95, 95);         // reaches into four cells
    box("b", 98, 98, 4, 4);   // the same four cells
    box("c", 99, 50, 4, 60);  // cells (0,0), (1,0), (0,1), (1,1) too, and overlaps a
    OverlapTest(grid).run(group, group,
                          [&](SceneObject& a, SceneObject& b) { reported.push_back(pair(a, b)); });
    EXPECT_EQ(std::count(reported.begin(), reported.end(), "a-b"), 4);
    EXPECT_EQ(std::count(reported.begin(), reported.end(), "b-a"), 4);
    EXPECT_EQ(std::count(reported.begin(), reported.end(), "a-c"), 4);
}

// B spans 95 to 105 and lies in two cells. If a, which ends exactly on 100, were filed in the
// second one too, each pair would be reported twice.
TEST_F(CollisionTest, ABoxEndingOnACellBorderStaysOutOfTheNextCell) {
    box("a", 90, 10);  // right edge on x = 100
    box("b", 95, 12);
    OverlapTest(grid).run(group, group,
                          [&](SceneObject& a, SceneObject& b) { reported.push_back(pair(a, b)); });
    EXPECT_EQ(reported, (std::vector<std::string>{"a-b", "b-a"}));
}

// The dog overlaps both s1 and s2, but existence is checked again before each report, so s2 is not
// met. The dog is also in the group it is run against and is not paired with itself.
TEST_F(CollisionTest, AnObjectThatStopsExistingInACallbackMeetsNoMorePairs) {
    SceneObject& dog = box("dog", 50, 50);
    box("s1", 52, 52);
    box("s2", 54, 54);
    OverlapTest(grid).run(dog, group, [&](SceneObject& a, SceneObject& b) {
        reported.push_back(pair(a, b));
        a.exists = false;  // the first fight takes the dog out of play
    });
    EXPECT_EQ(reported, (std::vector<std::string>{"dog-s1"}));
}

// The same OverlapTest goes through three runs: one ended by the callback's exception, one refused
// because the callback starts a run on the grid in use, and a normal one. The last must report
// exactly two pairs, so neither failure may leave boxes in the cells or the grid marked as busy.
TEST_F(CollisionTest, AnErrorInACallbackLeavesTheGridUsableAndNestedUseIsRefused) {
    box("a", 10, 10);
    box("b", 12, 12);
    OverlapTest overlap(grid);
    EXPECT_THROW(
        overlap.run(group, group, [](SceneObject&, SceneObject&) { throw std::runtime_error("reaction"); }),
        std::runtime_error);
    EXPECT_THROW(
        overlap.run(group, group, [&](SceneObject&, SceneObject&) { overlap.run(group, group, {}); }),
        std::logic_error);
    EXPECT_TRUE(
        overlap.run(group, group, [&](SceneObject& a, SceneObject& b) { reported.push_back(pair(a, b)); }));
    EXPECT_EQ(reported, (std::vector<std::string>{"a-b", "b-a"}));
}

// Boxes reaching past the world's edges, or far larger than it, sit in the edge cells they cover:
// each pair below shares exactly one cell.
TEST_F(CollisionTest, BoxesReachingPastTheWorldSitInTheEdgeCellsTheyCover) {
    // Covers the whole world and so lies in all 16 cells. Its edges divided by the cell size are
    // far beyond the range of an int, so a cell index has to be limited before it is converted.
    box("huge", -1e30f, -1e30f, 2e30f, 2e30f);
    box("a", 10, 10);
    box("edge", 390, -20, 30, 30);  // past the top and right edges, in cell (3, 0) only
    box("b", 385, 0, 10, 5);        // cell (3, 0), under the edge box
    box("c", 300, 390, 100, 10);    // ends on the world's right and bottom edges: cells (3, 3) only
    box("d", 350, 395, 5, 5);
    OverlapTest(grid).run(group, group,
                          [&](SceneObject& a, SceneObject& b) { reported.push_back(pair(a, b)); });
    for (const char* expected : {"huge-a", "edge-b", "c-d", "huge-edge", "huge-b", "huge-c"}) {
        EXPECT_EQ(std::count(reported.begin(), reported.end(), expected), 1) << expected;
    }
}

// The two boxes overlap each other, but both start past 400 and cover no cell, unlike the boxes
// above that reach partly into the world. The callback may be empty.
TEST_F(CollisionTest, ObjectsOutsideTheWorldAreLeftOut) {
    box("a", 500, 500);
    box("b", 505, 505);
    EXPECT_FALSE(OverlapTest(grid).run(group, group, {}));
}

// The update adds 100 * 0.05 = 5 to x = 8, which puts the right edge at 23, three past the wall at
// 20. The wall is immovable, so the player takes the whole push, back to 13 - 3 = 10, and loses
// its speed on x.
TEST_F(CollisionTest, CollideSeparatesAMovingObjectFromAnImmovableOneAlongX) {
    SceneObject& player = box("player", 0, 0);
    SceneObject& wall = box("wall", 20, 0);
    wall.immovable = true;
    player.placeAt(8, 0);
    player.velocity = {100, 0};
    player.update(0.05);  // to x = 13: three pixels into the wall
    int calls = 0;
    EXPECT_TRUE(CollideTest(grid).run(player, wall, [&](SceneObject&, SceneObject&) { ++calls; }));
    EXPECT_FLOAT_EQ(player.x, 10);
    EXPECT_FLOAT_EQ(player.velocity.x, 0);
    EXPECT_FLOAT_EQ(wall.x, 20);
    EXPECT_EQ(calls, 1);
}

// The right edge of a is at 16 and b starts at 12, so each gives way by half of the four pixels: a
// goes to 4 and b to 14. Both leave with the mean of their velocities, (60 - 20) / 2 = 20.
TEST_F(CollisionTest, TwoMovableObjectsShareThePushAndTheirVelocity) {
    SceneObject& a = box("a", 0, 0);
    SceneObject& b = box("b", 14, 0);
    a.velocity = {60, 0};
    b.velocity = {-20, 0};
    a.update(0.1);  // 6
    b.update(0.1);  // 12: four pixels of overlap
    CollideTest(grid).run(a, b);
    EXPECT_FLOAT_EQ(a.x, 4);
    EXPECT_FLOAT_EQ(b.x, 14);
    EXPECT_FLOAT_EQ(a.velocity.x, 20);
    EXPECT_FLOAT_EQ(b.velocity.x, 20);
}

// Separation runs on x first, then on y. From the left, the player reaches x = 5 with its right
// edge at 15, three into the coin, and is set back to 2. From above, its old height spans 0 to 10
// and misses the coin at 12, so the x pass leaves it alone and the y pass lifts it from 5 to 2.
TEST_F(CollisionTest, TheCallbackFollowsThePassThatSeparatedThePair) {
    struct Case {
        const char* name;
        Point from;
        Point to;
        Point expected;
    };
    // The coin stands at (12, 12); the player comes from its left, or from above with a small
    // sideways drift that the x pass, looking from the old height, does not see.
    const Case cases[] = {
        {"from the left: the x pass", {0, 10}, {5, 15}, {2, 15}},
        {"from above: the y pass", {0, 0}, {5, 5}, {5, 2}},
    };
    for (const Case& c : cases) {
        // Made anew for each case, since the callback takes the coin out of play.
        SceneObject player(c.from.x, c.from.y, 10, 10);
        SceneObject coin(12, 12, 10, 10);
        coin.immovable = true;
        // Ten times the distance, because the update below lasts a tenth of a second and must end
        // exactly at the target point.
        player.velocity = {(c.to.x - c.from.x) * 10, (c.to.y - c.from.y) * 10};
        player.update(0.1);
        int calls = 0;
        CollideTest(grid).run(player, coin, [&](SceneObject&, SceneObject& taken) {
            ++calls;
            EXPECT_FLOAT_EQ(player.x, c.expected.x) << c.name;  // already separated
            EXPECT_FLOAT_EQ(player.y, c.expected.y) << c.name;
            // Only one call is counted, although a collide has two passes: the pair is apart after
            // the first push, and the coin no longer exists.
            taken.exists = false;  // the coin is taken
        });
        EXPECT_EQ(calls, 1) << c.name;
    }
}

// The boxes overlap from the start, yet without motion there is no side to push towards, so the
// first run reports nothing. In the second run a has moved by 5 but is not solid, and it stays
// where it went.
TEST_F(CollisionTest, ObjectsThatAreNotSolidOrDidNotMoveApartAreLeftAlone) {
    SceneObject& a = box("a", 0, 0);
    SceneObject& b = box("b", 5, 0);
    b.immovable = true;
    EXPECT_FALSE(CollideTest(grid).run(a, b));  // no motion since the last update
    a.velocity = {50, 0};
    a.solid = false;
    a.update(0.1);
    EXPECT_FALSE(CollideTest(grid).run(a, b));
    EXPECT_FLOAT_EQ(a.x, 5);
}

// The comma that ends a row opens one more, empty field, which reads as 0, so two numbers make
// three columns of 32 pixels, 96 in all. The last row has no such comma, and its missing column
// reads as 0 too. Positions outside the map are empty and not solid, so a lookup there needs no
// check beforehand.
TEST(TileLayerTest, RowsWithTrailingCommasGiveAnExtraEmptyColumn) {
    TileLayer layer("0,1,\n1,0,\n0,0", nullptr, 32, 32);
    EXPECT_EQ(layer.columns(), 3);
    EXPECT_EQ(layer.rows(), 3);
    EXPECT_FLOAT_EQ(layer.width, 96);
    struct Case {
        int column;
        int row;
        int value;
        bool solid;
    };
    for (Case c : {Case{1, 0, 1, true}, Case{0, 1, 1, true}, Case{2, 0, 0, false}, Case{2, 2, 0, false},
                   Case{-1, 0, 0, false}, Case{0, 9, 0, false}}) {
        EXPECT_EQ(layer.valueAt(c.column, c.row), c.value) << c.column << "," << c.row;
        EXPECT_EQ(layer.solidAt(c.column, c.row), c.solid) << c.column << "," << c.row;
    }
}

TEST(TileLayerTest, SolidTestsFollowTheFirstTileValueAndTheSolidFlag) {
    // The last argument raises the first solid value to 2, so the 1 in the second row is floor
    // here, while a layer made without it treats 1 as solid.
    TileLayer walls("0,2\n1,0", nullptr, 32, 32, 2);
    EXPECT_TRUE(walls.solidAt(1, 0));
    EXPECT_FALSE(walls.solidAt(0, 1));
    SceneObject onWall(40, 10, 4, 4);
    SceneObject onFloor(10, 10, 4, 4);
    EXPECT_TRUE(walls.overlapsSolid(onWall));
    EXPECT_FALSE(walls.overlapsSolid(onFloor));
    // The flag switches off the whole layer, whatever its tile values.
    walls.solid = false;
    EXPECT_FALSE(walls.overlapsSolid(onWall));
}

// The walker is 20 wide and moves 10 pixels. Going right from 40 its right edge reaches 70, so it
// is set back to 64 - 20 = 44 and its x velocity is cleared. The diagonal case keeps its y motion,
// 50 * 0.1 = 5, and its y velocity.
TEST(TileLayerTest, AnObjectWalkingIntoAWallIsPushedOutAndStoppedOnThatAxisOnly) {
    // A wall column at x 64..96.
    TileLayer walls("0,0,1\n0,0,1\n0,0,1", nullptr, 32, 32);
    struct Case {
        const char* name;
        Point from;
        Point velocity;
        Point expectedPosition;
        Point expectedVelocity;
    };
    const Case cases[] = {
        {"right into the wall", {40, 40}, {100, 0}, {44, 40}, {0, 0}},
        {"diagonal slides along the wall", {40, 40}, {100, 50}, {44, 45}, {0, 50}},
        {"left, away from the wall", {40, 40}, {-100, 0}, {30, 40}, {-100, 0}},
    };
    for (const Case& c : cases) {
        SceneObject walker(0, 0, 20, 2);
        walker.placeAt(c.from.x, c.from.y);
        walker.velocity = c.velocity;
        walker.update(0.1);
        CollideTest::run(walker, walls);
        EXPECT_FLOAT_EQ(walker.x, c.expectedPosition.x) << c.name;
        EXPECT_FLOAT_EQ(walker.y, c.expectedPosition.y) << c.name;
        EXPECT_FLOAT_EQ(walker.velocity.x, c.expectedVelocity.x) << c.name;
        EXPECT_FLOAT_EQ(walker.velocity.y, c.expectedVelocity.y) << c.name;
    }
}

// A tile of value v is drawn with frame v - 1, so value 2 takes its source from x = 32. Its target
// is the tile's place less the scroll: column 1 stands at 32 and is drawn at 32 - 32 = 0.
TEST(TileLayerTest, DrawsTheTilesInViewWithFrameValueLessFirstTile) {
    RecordingTexture tiles{64, 32};  // two tile frames side by side
    TileLayer layer("0,1,2,1\n2,0,0,9", &tiles, 32, 32);
    ViewCamera camera(64, 32);  // sees two columns of the first row
    camera.setScroll({32, 0});
    RecordingRenderer renderer;
    layer.draw(renderer, camera);
    std::vector<float> sources;
    std::vector<float> targets;
    for (const auto& call : renderer.calls()) {
        sources.push_back(call.source.x);
        targets.push_back(call.target.x);
    }
    // Column 1 (value 1: frame 0) and column 2 (value 2: frame 1) of row 0; the rest is out of view.
    EXPECT_EQ(sources, (std::vector<float>{0, 32}));
    EXPECT_EQ(targets, (std::vector<float>{0, 32}));

    // Drops the calls of the first draw, which would otherwise still be in the list that must be
    // empty.
    renderer.forget();
    // The view also holds column 2, whose value 0 draws nothing. Value 9 would need frame 8, and
    // the texture has two.
    camera.setScroll({64, 32});  // column 3 of row 1: value 9 has no frame
    layer.draw(renderer, camera);
    EXPECT_TRUE(renderer.calls().empty());
}

// After moving 10 pixels, the first object's right edge is at 70, past the wall at 64, and the
// second's is at 30. The callback gets the member first and the layer itself second.
TEST(TileLayerTest, AGroupCollidesMemberByMemberWithTheCallbackForEachOneThatTouched) {
    TileLayer walls("0,0,1", nullptr, 32, 32);
    SceneGroup group;
    SceneObject& hits = group.add(std::make_unique<SceneObject>(40, 10, 20, 2));
    SceneObject& misses = group.add(std::make_unique<SceneObject>(0, 10, 20, 2));
    for (SceneObject* o : {&hits, &misses}) {
        o->velocity = {100, 0};
        o->update(0.1);
    }
    std::vector<SceneObject*> touched;
    CollideTest::run(group, walls, [&](SceneObject& o, SceneObject& layer) {
        touched.push_back(&o);
        EXPECT_EQ(&layer, &walls);
    });
    EXPECT_EQ(touched, std::vector<SceneObject*>{&hits});
    EXPECT_FLOAT_EQ(misses.x, 10);
}

}  // namespace
}  // namespace platform
