/*
 * Checks how CollisionMap turns a JSON tile map into rows of text, then into a grid of numbers,
 * and from that into solid walls and path finders. Most maps are built in memory by mapWith; the
 * last test reads the level's real file through an asset store. Walls and finders are checked
 * apart, because they judge the same tile values differently. A read that fails must throw
 * MapError and leave the previous text and grid in place.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/testing/MemoryAssets.h"
#include "platform/video/TextureCache.h"
#include "platform/testing/RecordingRenderer.h"
#include "src/Entities/grid/CollisionMap.h"
#include "src/resource/Resource.h"
#include "src/resource/Resource_lv1.h"

namespace {

using nlohmann::json;

// A map with one "collision" layer of the given values, rows of `width`.
json mapWith(const std::vector<std::uint32_t>& values, std::size_t width) {
    // The "ground" layer carries the same values, so a map made here always has a layer that the
    // reader must pass over. The values must fill whole rows of the width unless a test wants a
    // refusal.
    return json{{"tilewidth", 32},
                {"tileheight", 32},
                {"layers", json::array({json{{"name", "ground"}, {"width", width}, {"data", values}},
                                        json{{"name", "collision"}, {"width", width}, {"data", values}}})}};
}

// The level's shape: 64 by 64, walls on the border and on every seventh tile.
std::vector<std::uint32_t> townLikeValues() {
    std::vector<std::uint32_t> values(64 * 64, 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::size_t column = i % 64;
        std::size_t row = i / 64;
        // Tiles are numbered row by row, so every seventh one falls in a different column from row
        // to row: 64 is not a multiple of 7.
        values[i] = (column == 0 || row == 0 || column == 63 || row == 63 || i % 7 == 0) ? 1 : 0;
    }
    return values;
}

// The newline itself is dropped, and a last line without one still counts.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> found;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) found.push_back(line);
    return found;
}

TEST(CollisionMapTest, ALevelSizedLayerGivesTrailingCommasAndA65thColumn) {
    CollisionMap map;
    auto walls = map.read(mapWith(townLikeValues(), 64).dump(), nullptr);

    auto rows = lines(map.currentGridLevel());
    ASSERT_EQ(rows.size(), 64u);
    // A row that is followed by another keeps the comma after its last value; only the last row
    // ends in a number.
    for (std::size_t r = 0; r < 63; ++r) EXPECT_EQ(rows[r].back(), ',') << "row " << r;
    EXPECT_EQ(rows[63].back(), '1');
    EXPECT_NE(map.currentGridLevel().back(), '\n');

    const LevelGrid& grid = *map.collisionGrid();
    ASSERT_EQ(grid.size(), 64u);
    // Splitting at commas leaves an empty piece after the trailing one, and that piece reads as 0.
    // So 64 values make 65 cells in all rows but the last.
    for (std::size_t r = 0; r < 63; ++r) {
        ASSERT_EQ(grid[r].size(), 65u) << "row " << r;
        EXPECT_EQ(grid[r][64], 0u) << "row " << r;
    }
    EXPECT_EQ(grid[63].size(), 64u);
    // Row 1, column 6 is tile 64 + 6 = 70, a multiple of 7 and so a wall; its neighbour 71 is open
    // ground.
    EXPECT_EQ(grid[1][6], 1u);
    EXPECT_EQ(grid[1][7], 0u);

    ASSERT_NE(walls, nullptr);
    EXPECT_TRUE(walls->solid);
    EXPECT_EQ(walls->columns(), 65);
    EXPECT_EQ(walls->rows(), 64);
    EXPECT_EQ(walls->tileWidth(), 32);
    // The loop takes in row 63 as well, which has no cell 64 in the grid: a missing cell must
    // count as open, like the extra zeros above it.
    for (int r = 0; r < 64; ++r) EXPECT_FALSE(walls->solidAt(64, r)) << "row " << r;
    EXPECT_TRUE(walls->solidAt(63, 10));
    EXPECT_TRUE(walls->solidAt(6, 1));
    EXPECT_FALSE(walls->solidAt(7, 1));
}

TEST(CollisionMapTest, TextRowsAndGridFromASmallLayer) {
    EXPECT_EQ(CollisionMap::set_tiledata(std::vector<std::uint32_t>{1, 0, 2, 3, 14, 5}, 3), "1,0,2,\n3,14,5");
    EXPECT_EQ(CollisionMap::set_tiledata(std::vector<std::uint32_t>{7}, 1), "7");

    CollisionMap map;
    map.createCollisionGrid("1,0,\n2,3");
    EXPECT_EQ(*map.collisionGrid(), (LevelGrid{{1, 0, 0}, {2, 3}}));
    // No digits at all: the first line splits at its comma into two empty pieces and the second
    // line is one empty piece, so zeros come out.
    map.createCollisionGrid(",\n");
    EXPECT_EQ(*map.collisionGrid(), (LevelGrid{{0, 0}, {0}}));
}

TEST(CollisionMapTest, AValue2IsAWallForCollisionsButGroundForPaths) {
    CollisionMap map;
    // Two rows of three. The lower row is all 1, so the only way from (0, 0) to (2, 0) leads
    // through the 2 in the middle.
    auto walls = map.read(mapWith({0, 2, 0, 1, 1, 1}, 3).dump(), nullptr);
    EXPECT_TRUE(walls->solidAt(1, 0));

    auto finder = map.getCurrentStar();
    std::optional<platform::PathFinder::Path> path;
    // The result arrives through this callback, which must be set before the search runs.
    finder->onRouteFound([&](const platform::PathFinder::Path& found) { path = found; });
    finder->beginSearch({0, 0}, {2, 0});
    finder->continueSearch();
    ASSERT_TRUE(path.has_value());
    // Start, the tile of value 2 and the goal. One slice of the search is enough for a path this
    // short.
    EXPECT_EQ(path->size(), 3u);
}

TEST(CollisionMapTest, OnlyCollisionLayersCountAndTheLastOneWins) {
    json doc = mapWith({1, 1}, 2);
    doc["layers"].push_back(json{{"name", "decor"}, {"width", 1}, {"data", {9}}});
    // Replaces the first "collision" layer, width included: the same two tiles now stand one above
    // the other, which gives two rows of text.
    doc["layers"].push_back(json{{"name", "collision"}, {"width", 1}, {"data", {0, 1}}});
    // A layer that is not an object, or whose name is not a string, is passed over rather than
    // refused.
    doc["layers"].push_back(json::array());
    doc["layers"].push_back(json{{"name", 5}});
    CollisionMap map;
    map.read(doc.dump(), nullptr);
    EXPECT_EQ(map.currentGridLevel(), "0,\n1");
}

TEST(CollisionMapTest, FindersShareTheGridAndTheGrowingWalkableList) {
    CollisionMap map;
    map.read(mapWith(townLikeValues(), 64).dump(), nullptr);
    EXPECT_TRUE(map.acceptableTiles().empty());
    auto dog = map.getCurrentStar();
    auto soldier = map.getCurrentStar();
    // The list starts empty and gains 0 and 2 with each finder handed out. Repeats are harmless to
    // a list of allowed values, but a count of entries is twice the number of finders.
    EXPECT_EQ(map.acceptableTiles(), (platform::PathFinder::Walkable{0, 2, 0, 2}));
    EXPECT_EQ(dog->grid(), map.collisionGrid());
    EXPECT_EQ(dog->walkable(), soldier->walkable());
    EXPECT_EQ(dog->budget(), 30);

    // A new map brings a new grid and a new, empty list; the old finders keep theirs.
    auto townGrid = map.collisionGrid();
    // townGrid holds on to the old grid, so the checks below compare two grids that are both
    // alive.
    map.read(mapWith({0, 0, 0, 0}, 2).dump(), nullptr);
    EXPECT_TRUE(map.acceptableTiles().empty());
    auto boss = map.getCurrentStar();
    EXPECT_EQ(dog->grid(), townGrid);
    EXPECT_EQ(boss->grid(), map.collisionGrid());
    EXPECT_NE(boss->grid(), townGrid);
    EXPECT_NE(boss->walkable(), dog->walkable());
    // Two finders were made from the first map and one from the second, at two entries each. Equal
    // sizes here would mean that the new map had gone on using the old list.
    EXPECT_EQ(dog->walkable()->size(), 4u);
    EXPECT_EQ(boss->walkable()->size(), 2u);
}

TEST(CollisionMapTest, BadMapsGiveAClearErrorAndChangeNothing) {
    const std::string good = mapWith({0, 1, 0, 1}, 2).dump();
    struct Case {
        std::string text;
        std::string fault;
    };
    // The second text is only a piece of the expected message, enough to tell the faults apart.
    // Tile values must be whole numbers that fit 32 unsigned bits: 4294967296 is one more than the
    // largest.
    const Case cases[] = {
        {"", "not a readable JSON map"},
        {good.substr(0, good.size() / 2), "not a readable JSON map"},
        {"[1, 2]", "not a JSON object"},
        {R"({"tilewidth": 32, "tileheight": 32})", "no \"layers\" array"},
        {R"({"tilewidth":32,"tileheight":32,"layers":[{"name":"ground","width":1,"data":[0]}]})",
         "no \"collision\" layer"},
        {R"({"tilewidth":32,"tileheight":32,"layers":[{"name":"collision","width":2,"data":[0,1,0]}]})",
         "3 values do not make whole rows of 2"},
        {R"({"tilewidth":32,"tileheight":32,"layers":[{"name":"collision","width":2,"data":[]}]})",
         "0 values do not make whole rows of 2"},
        {R"({"tilewidth":32,"tileheight":32,"layers":[{"name":"collision","width":2,"data":[0,"1"]}]})",
         "value 1 of the \"collision\" layer (\"1\") is not a tile value"},
        {R"({"tilewidth":32,"tileheight":32,"layers":[{"name":"collision","width":2,"data":[0,1.5]}]})",
         "(1.5) is not a tile value"},
        {R"({"tilewidth":32,"tileheight":32,"layers":[{"name":"collision","width":2,"data":[-1,0]}]})",
         "(-1) is not a tile value"},
        {R"({"tilewidth":32,"tileheight":32,"layers":[{"name":"collision","width":1,"data":[4294967296]}]})",
         "is not a tile value"},
        {R"({"tilewidth":32,"tileheight":32,"layers":[{"name":"collision","width":0,"data":[0]}]})",
         "the \"collision\" layer has no positive whole \"width\""},
        {R"({"tilewidth":32,"tileheight":32,"layers":[{"name":"collision","data":[0]}]})",
         "no positive whole \"width\""},
        {R"({"tilewidth":32,"tileheight":32,"layers":[{"name":"collision","width":1,"data":"0"}]})",
         "has no \"data\" array"},
        {R"({"tileheight":32,"layers":[{"name":"collision","width":1,"data":[0]}]})",
         "the map has no positive whole \"tilewidth\""},
        {R"({"tilewidth":32,"tileheight":-32,"layers":[{"name":"collision","width":1,"data":[0]}]})",
         "no positive whole \"tileheight\""},
    };
    for (const Case& c : cases) {
        CollisionMap map;
        // A good map is read first so that there is something to lose when the bad one fails.
        map.read(good, nullptr);
        auto grid = map.collisionGrid();
        try {
            map.read(c.text, nullptr);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const MapError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos)
                << error.what() << " (expected " << c.fault << ")";
            // Found at position 0, so the message starts with this prefix.
            EXPECT_EQ(std::string(error.what()).rfind("collision map: ", 0), 0u);
        }
        // Compares the pointers, not the contents: the very same grid object must still be in use.
        EXPECT_EQ(map.collisionGrid(), grid) << c.text;
        EXPECT_EQ(map.currentGridLevel(), "0,1,\n0,1") << c.text;
    }
}

TEST(CollisionMapTest, TextRowsWithAPieceThatIsNoNumberAreRefused) {
    CollisionMap map;
    map.createCollisionGrid("0,1");
    // An empty piece is 0, but a letter, a sign, a space or a number too large for a tile value is
    // refused. In the second text the first row is good and the fault comes later, so a half-built
    // grid must not replace the old one.
    for (const char* rows : {"0,x", "1,2\n3,-4", "0, 1", "99999999999"}) {
        EXPECT_THROW(map.createCollisionGrid(rows), MapError) << rows;
        EXPECT_EQ(*map.collisionGrid(), (LevelGrid{{0, 1}})) << rows;
    }
}

// The path is relative to the source directory given at build time. A file that cannot be opened
// yields an empty vector, not an error.
std::vector<std::uint8_t> repoFile(const std::string& path) {
    std::ifstream in(std::string(RALVORIA_SOURCE_DIR) + "/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CollisionMapTest, ReadsTheEmbeddedMapsAndNamesAMissingOne) {
    platform::testing::MemoryAssets assets;
    platform::RecordingRenderer renderer;
    platform::TextureCache textures(assets, renderer);
    // Only this map goes into the store, so the second read below asks for one that is not there.
    assets.add(resource::Resource::LEVEL1_COLLISION_JSON.packName, repoFile("assets/collision.json"));

    CollisionMap map;
    auto walls = map.readAsset(assets, textures, resource::Resource::LEVEL1_COLLISION_JSON);
    EXPECT_EQ(walls->columns(), 65);
    EXPECT_EQ(walls->rows(), 64);
    EXPECT_EQ(map.collisionGrid()->size(), 64u);
    EXPECT_EQ(map.collisionGrid()->front().size(), 65u);

    try {
        map.readAsset(assets, textures, resource::Resource_lv1::LEVEL1_COLLISION_JSON_FINAL);
        ADD_FAILURE() << "no error for a missing map";
    } catch (const MapError& error) {
        // The message must name the resource, so that whoever reads it knows which map is absent.
        EXPECT_NE(std::string(error.what()).find("LEVEL1_COLLISION_JSON_FINAL"), std::string::npos);
    }
    EXPECT_EQ(map.collisionGrid()->size(), 64u);
}

}  // namespace
