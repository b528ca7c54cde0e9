/*
 * Tests the town tools on small made-up input instead of the repository's maps, plan and table:
 * pixel boxes to tiles, the sweep of moving placements, the parsing of table and plan, and the
 * reading and region search of collision grids. Rejected input is checked by line number for table
 * rows and by the exact message for maps. One plan test also feeds the JSON it makes back into the
 * grid reader, so both must agree on the format.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tools/town/CollisionGrid.h"
#include "tools/town/PlacementTable.h"
#include "tools/town/TownLayout.h"

namespace town {
namespace {

TEST(TilesUnder, CoversEveryTileTheBoxTouchesAndStopsAtTheMapsEdges) {
    // Right and bottom ends are exclusive: x = 64 with width 32 ends on pixel 95, still column 2,
    // while width 33 takes in pixel 96, column 3. The vectors are compared in order, so tiles must
    // come row by row, left to right.
    const struct {
        PixelRect rect;
        std::vector<Tile> tiles;
    } cases[] = {
        {{64, 32, 32, 32}, {{2, 1}}},                        // exactly one tile
        {{64, 32, 33, 32}, {{2, 1}, {3, 1}}},                // one pixel into the next column
        {{95, 63, 2, 2}, {{2, 1}, {3, 1}, {2, 2}, {3, 2}}},  // a corner
        {{928, 1280, 20, 2}, {{29, 40}}},                    // the player's feet at his start
        {{-1, 0, 2, 1}, {{0, 0}}},                           // left of the map
        {{2040, 2040, 30, 30}, {{63, 63}}},                  // beyond the right and bottom edges
        {{10, 10, 0, 5}, {}},                                // no box
    };
    for (const auto& [rect, tiles] : cases) {
        EXPECT_EQ(tilesUnder(rect), tiles) << rect.x << ", " << rect.y << " " << rect.w << " x " << rect.h;
    }
}

TEST(PlacementSweep, RunsCoverTheirWholeTravelAndAPixelBeyondEachEnd) {
    Placement rat{"rat", PlacementKind::RunH, Stage::Town, 8, 37, 0, 0, 32, 41, 13};
    // The travel covers pixels 256 to 447; a pixel more on both sides gives 255, in column 7, and
    // 448, in column 14. The 41 high box reaches from row 37 into row 38.
    const auto sweep = rat.sweep();
    EXPECT_EQ(sweep.x, 8 * 32 - 1);
    EXPECT_EQ(sweep.x + sweep.w, 13 * 32 + 32 + 1);
    EXPECT_EQ(rat.tiles().front(), (Tile{7, 37}));
    EXPECT_EQ(rat.tiles().back(), (Tile{14, 38}));

    Placement leftward{"runaway", PlacementKind::RunH, Stage::Town, 27, 18, 0, 0, 32, 44, 0};
    // Here the end lies left of the start: the sweep begins at pixel -1, which is cut to column 0,
    // and ends on pixel 896, in column 28.
    EXPECT_EQ(leftward.tiles().front(), (Tile{0, 18}));
    EXPECT_EQ(leftward.tiles().back(), (Tile{28, 19}));

    Placement down{"rat", PlacementKind::RunV, Stage::Town, 32, 37, 0, 0, 32, 41, 39};
    EXPECT_EQ(down.tiles().front(), (Tile{32, 36}));
    EXPECT_EQ(down.tiles().back(), (Tile{32, 40}));

    Placement still{"coin", PlacementKind::Reach, Stage::Town, 20, 35, -10, 8, 55, 42, -1};
    // A placement that stays gets no extra pixel: 20 * 32 - 10 = 630 and 35 * 32 + 8 = 1128.
    EXPECT_EQ(still.sweep().x, 630);
    EXPECT_EQ(still.sweep().y, 1128);
}

TEST(PlacementTableParse, ReadsRowsAndNamesTheLineOfABadOne) {
    const std::string header = "# note\nname\tkind\tstage\tcol\trow\tdx\tdy\tw\th\tend\n";
    const auto table = PlacementTable::parse(header +
                                             "coin\treach\ttown\t20\t35\t0\t0\t55\t42\t-\n"
                                             "rat\trun_v\tboss\t32\t37\t0\t0\t32\t41\t39\n");
    ASSERT_EQ(table.all().size(), 2u);
    EXPECT_EQ(table.all()[1].kind, PlacementKind::RunV);
    EXPECT_EQ(table.all()[1].stage, Stage::Boss);
    EXPECT_EQ(table.all()[1].end, 39);
    EXPECT_EQ(table.named("coin").size(), 1u);

    const char* bad[] = {
        "coin\treach\ttown\t20\t35\t0\t0\t55\t42\n",     // a field missing
        "coin\tfly\ttown\t20\t35\t0\t0\t55\t42\t-\n",    // unknown kind
        "coin\treach\tsea\t20\t35\t0\t0\t55\t42\t-\n",   // unknown stage
        "coin\treach\ttown\t2x\t35\t0\t0\t55\t42\t-\n",  // not a number
        "coin\treach\ttown\t20\t35\t0\t0\t55\t42\t9\n",  // an end on a placement that stays
        "rat\trun_h\ttown\t20\t35\t0\t0\t32\t41\t-\n",   // a run without its end
        "coin\treach\ttown\t20\t35\t0\t0\t0\t42\t-\n",   // no hitbox
    };
    for (const char* row : bad) {
        try {
            PlacementTable::parse(header + row);
            ADD_FAILURE() << "accepted: " << row;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("line 3"), std::string::npos) << error.what();
        }
    }
}

TEST(CollisionGridRead, TakesTheLastCollisionLayerAndRejectsWhatTheLevelCouldNotRead) {
    // The first collision layer is all walls and 2 wide, so 3 columns and a free tile 0, 0 show
    // that the later one was used; its 6 values make 6 / 3 = 2 rows.
    const auto grid = CollisionGrid::fromTiledJson(R"({"layers": [
        {"name": "collision", "width": 2, "data": [1, 1, 1, 1]},
        {"name": "ground", "width": 3, "data": [5, 5, 5]},
        {"name": "collision", "width": 3, "data": [0, 1, 0, 0, 2, 0]}]})");
    EXPECT_EQ(grid.columns(), 3);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_TRUE(grid.isFree({0, 0}));
    EXPECT_FALSE(grid.isFree({1, 0}));
    EXPECT_FALSE(grid.isFree({1, 1}));  // any value but 0 is a wall
    EXPECT_FALSE(grid.isFree({3, 0}));  // outside

    struct Bad {
        const char* map;
        const char* reason;
    };
    const Bad bads[] = {
        {"not json", "the map is not a JSON object"},
        {"[]", "the map is not a JSON object"},
        {R"({"layers": 3})", "the map has no layers"},
        {R"({"layers": [{"name": "ground", "width": 1, "data": [0]}]})",
         "the map has no \"collision\" layer"},
        {R"({"layers": [{"name": "collision", "data": [0]}]})",
         "the \"collision\" layer has no width or no data"},
        {R"({"layers": [{"name": "collision", "width": "2", "data": [0, 0]}]})",
         "the \"collision\" layer has no width or no data"},
        {R"({"layers": [{"name": "collision", "width": 1}]})",
         "the \"collision\" layer has no width or no data"},
        {R"({"layers": [{"name": "collision", "width": 2, "data": [0, 0, 0]}]})",
         "the \"collision\" layer does not hold whole rows"},
        {R"({"layers": [{"name": "collision", "width": 0, "data": []}]})",
         "the \"collision\" layer does not hold whole rows"},
        {R"({"layers": [{"name": "collision", "width": 2, "data": [0, "1"]}]})",
         "the \"collision\" layer holds a non-number"},
    };
    for (const Bad& bad : bads) {
        SCOPED_TRACE(bad.map);
        try {
            CollisionGrid::fromTiledJson(bad.map);
            ADD_FAILURE() << "read without complaint";
        } catch (const std::runtime_error& error) {
            // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
            EXPECT_STREQ(error.what(), bad.reason);
        }
    }
}

TEST(CollisionGridRegion, SpreadsToTheFourNeighboursOnly) {
    // A free cross in the middle, a free corner tile touching it only diagonally.
    const auto grid = CollisionGrid::fromTiledJson(R"({"layers": [{"name": "collision", "width": 3,
        "data": [0, 0, 1,
                 0, 1, 0,
                 1, 0, 0]}]})");
    // The walls run along the diagonal from 2, 0 to 0, 2 and leave two groups of three tiles.
    // Tiles 1, 0 and 2, 1 meet at a corner, so a search in eight directions would join the groups
    // into one of six.
    EXPECT_EQ(grid.regionFrom({0, 0}), (std::set<Tile>{{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_EQ(grid.regionFrom({2, 2}), (std::set<Tile>{{2, 2}, {1, 2}, {2, 1}}));
    // A start on a wall gives an empty set, not a set of one tile.
    EXPECT_TRUE(grid.regionFrom({1, 1}).empty());
}

// Each line takes width + 1 characters with its line break, so in a 64 wide plan column c of line
// n, both from 0, is at 65 * n + c.
std::string layoutOf(char fill, int lines = 64, std::size_t width = 64) {
    std::string text;
    for (int line = 0; line < lines; ++line) text += std::string(width, fill) + "\n";
    return text;
}

TEST(TownLayoutParse, GatewaysCloseOnlyForTheBossStage) {
    auto text = layoutOf('.');
    text[0] = 'g';
    text[1] = 'H';
    text[2] = '~';
    const auto layout = TownLayout::parse(text);
    EXPECT_FALSE(layout.isWall(0, 0, Stage::Town));
    EXPECT_TRUE(layout.isWall(0, 0, Stage::Boss));
    EXPECT_TRUE(layout.isWall(1, 0, Stage::Town));
    EXPECT_TRUE(layout.isWall(2, 0, Stage::Town));
    EXPECT_FALSE(layout.isWall(3, 0, Stage::Boss));

    const auto town = CollisionGrid::fromTiledJson(layout.tiledJson(Stage::Town));
    const auto boss = CollisionGrid::fromTiledJson(layout.tiledJson(Stage::Boss));
    EXPECT_TRUE(town.isFree({0, 0}));
    EXPECT_FALSE(boss.isFree({0, 0}));
    EXPECT_FALSE(town.isFree({1, 0}));
    EXPECT_TRUE(town.isFree({63, 63}));
}

TEST(TownLayoutParse, RejectsAPlanOfTheWrongShapeOrWithUnknownSymbols) {
    auto unknown = layoutOf('.');
    // 70 - 65 = 5: column 5 of the second line, so the plan keeps its right shape and fails for
    // the symbol alone.
    unknown[70] = '?';
    for (const auto& bad : {layoutOf('.', 63), layoutOf('.', 65), layoutOf('.', 64, 63), unknown}) {
        EXPECT_THROW(TownLayout::parse(bad), std::runtime_error);
    }
}

}  // namespace
}  // namespace town
