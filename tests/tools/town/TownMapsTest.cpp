/*
 * Checks the two committed Tiled maps against the text plan they are made from. The parameterised
 * tests run for both maps and take path and stage from GetParam(): one looks at the JSON's shape,
 * one compares the file with freshly made output, and one works out the walls again from the
 * ground and building layers. The last test loads both maps as collision grids and compares them
 * tile by tile.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/tools/town/TownFiles.h"
#include "tools/town/CollisionGrid.h"
#include "tools/town/TileKinds.h"
#include "tools/town/TownLayout.h"

namespace town {
namespace {

using repo::readRepoFile;

struct MapFile {
    const char* path;
    Stage stage;
};

class TownMapsTest : public ::testing::TestWithParam<MapFile> {};

TEST_P(TownMapsTest, IsATiledMapOfSixtyFourSquareTilesWithOneCollisionLayer) {
    const auto map = nlohmann::json::parse(readRepoFile(GetParam().path));
    EXPECT_EQ(map.at("type"), "map");
    EXPECT_EQ(map.at("orientation"), "orthogonal");
    EXPECT_EQ(map.at("infinite"), false);
    EXPECT_EQ(map.at("width"), 64);
    EXPECT_EQ(map.at("height"), 64);
    EXPECT_EQ(map.at("tilewidth"), 32);
    EXPECT_EQ(map.at("tileheight"), 32);
    ASSERT_EQ(map.at("tilesets").size(), 1u);
    // The const operator[] does not check for a missing key, so it relies on the at() and the size
    // check just above.
    const auto& tileset = map["tilesets"][0];
    EXPECT_EQ(tileset.at("firstgid"), 1);
    EXPECT_EQ(tileset.at("tilecount"), kTilesetTiles);

    int collisionLayers = 0;
    for (const auto& layer : map.at("layers")) {
        SCOPED_TRACE(layer.at("name").get<std::string>());
        EXPECT_EQ(layer.at("type"), "tilelayer");
        EXPECT_EQ(layer.at("width"), 64);
        EXPECT_EQ(layer.at("height"), 64);
        ASSERT_EQ(layer.at("data").size(), 64u * 64u);
        const bool collision = layer["name"] == "collision";
        collisionLayers += collision ? 1 : 0;
        for (const auto& value : layer["data"]) {
            const int gid = value.get<int>();
            if (collision) {
                ASSERT_TRUE(gid == 0 || gid == kWallGid) << gid;
            } else {
                // Gid 0 is an empty cell; tiles are numbered from firstgid 1, so the last valid
                // gid equals the tile count.
                ASSERT_TRUE(gid >= 0 && gid <= kTilesetTiles) << gid;
            }
        }
    }
    EXPECT_EQ(collisionLayers, 1);
}

TEST_P(TownMapsTest, IsWhatTheLayoutMakes) {
    const auto layout = TownLayout::parse(readRepoFile("tools/town/town_layout.txt"));
    // Compared as whole text read in binary, so spacing, key order and line endings count as well
    // as tile values.
    EXPECT_EQ(readRepoFile(GetParam().path), layout.tiledJson(GetParam().stage))
        << "run town_mapgen after editing tools/town/town_layout.txt";
}

TEST_P(TownMapsTest, WallsAreWhereTheGroundAndBuildingLayersSayForItsStage) {
    const auto map = nlohmann::json::parse(readRepoFile(GetParam().path));
    const nlohmann::json* layers[3] = {};
    for (const auto& layer : map.at("layers")) {
        const auto name = layer.at("name").get<std::string>();
        if (name == "ground") layers[0] = &layer;
        if (name == "buildings") layers[1] = &layer;
        if (name == "collision") layers[2] = &layer;
    }
    // A layer that was not found leaves its pointer null; stopping here keeps the loop from
    // dereferencing it.
    ASSERT_TRUE(layers[0] && layers[1] && layers[2]);
    // Layer data runs row by row: i = 130 is column 130 % 64 = 2, row 130 / 64 = 2.
    for (std::size_t i = 0; i < 64u * 64u; ++i) {
        const auto ground = groundFromGid(layers[0]->at("data")[i].get<int>());
        const auto building = buildingFromGid(layers[1]->at("data")[i].get<int>());
        EXPECT_EQ(layers[2]->at("data")[i].get<int>() != 0, isWall(ground, building, GetParam().stage))
            << "tile " << i % 64 << ", " << i / 64;
        EXPECT_TRUE(ground != Ground::None || building != Building::None)
            << "bare tile " << i % 64 << ", " << i / 64;
    }
}

INSTANTIATE_TEST_SUITE_P(BothMaps, TownMapsTest,
                         ::testing::Values(MapFile{repo::kTownMap, Stage::Town},
                                           MapFile{repo::kBossMap, Stage::Boss}));

TEST(BossStageMap, OnlyClosesTheTownsGateways) {
    const auto town = CollisionGrid::fromTiledJson(readRepoFile(repo::kTownMap));
    const auto boss = CollisionGrid::fromTiledJson(readRepoFile(repo::kBossMap));
    const auto layout = TownLayout::parse(readRepoFile("tools/town/town_layout.txt"));
    int closed = 0;
    for (int row = 0; row < kMapTiles; ++row) {
        for (int col = 0; col < kMapTiles; ++col) {
            const Tile tile{col, row};
            // Past this line the two maps differ on the tile, so one free in the town is a wall in
            // the boss stage.
            if (town.isFree(tile) == boss.isFree(tile)) continue;
            EXPECT_TRUE(town.isFree(tile)) << "the boss stage opens " << col << ", " << row;
            EXPECT_EQ(layout.groundAt(col, row), Ground::Gate) << col << ", " << row;
            ++closed;
        }
    }
    // Two identical maps would skip each tile above, so at least one closed gateway is required.
    EXPECT_GT(closed, 0);
}

}  // namespace
}  // namespace town
