/*
 * Tests the placement table against the committed collision maps, the town plan and the picture
 * geometry tables. The fixture parses the table and both grids anew for each test; the tests then
 * turn placements into pixel boxes or the tiles they touch and look these up in a grid or the
 * plan. Reachability and the closed arena are worked out with regionFrom(), which spreads from a
 * start tile over free neighbours. A failure can therefore come from an edited map as well as from
 * an edited table row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "tests/tools/town/TownFiles.h"
#include "tools/town/CollisionGrid.h"
#include "tools/town/PlacementTable.h"
#include "tools/town/TownLayout.h"

namespace town {
namespace {

using repo::readRepoFile;

// Checks every placement of the town against the committed maps.
class TownPlacementsTest : public ::testing::Test {
  protected:
    // Throws instead of using ASSERT, which needs a function returning void; gtest reports the
    // exception as a failure of the test. Both a missing and a repeated name are refused, so
    // front() is the one candidate.
    Placement only(const std::string& name) const {
        const auto found = table_.named(name);
        if (found.size() != 1) throw std::runtime_error("one " + name + " expected");
        return found.front();
    }
    // Takes the tile under the box's top left pixel, not each tile the box touches: a box at 928,
    // 1280 gives 928 / 32 = 29 and 1280 / 32 = 40.
    static Tile tileOf(const Placement& placement) {
        const auto box = placement.box();
        return {box.x / kTileSize, box.y / kTileSize};
    }
    const CollisionGrid& mapOf(Stage stage) const { return stage == Stage::Town ? town_ : boss_; }
    std::set<Tile> arena() const { return boss_.regionFrom(tileOf(only("player_boss_stage"))); }

    const PlacementTable table_ = PlacementTable::parse(readRepoFile("tools/town/placements.tsv"));
    const CollisionGrid town_ = CollisionGrid::fromTiledJson(readRepoFile(repo::kTownMap));
    const CollisionGrid boss_ = CollisionGrid::fromTiledJson(readRepoFile(repo::kBossMap));
};

TEST_F(TownPlacementsTest, TableHoldsEveryPlacementOfTheLevel) {
    const std::pair<const char*, std::size_t> counts[] = {
        {"soldier", 24},
        {"coin", 24},
        {"treasure_spot", 10},
        {"barrel_spot", 11},
        {"burning_barrel", 5},
        {"chest", 3},
        {"dog_place", 5},
        {"stick_place", 5},
        {"ally", 3},
        {"rat", 6},
        {"runaway", 2},
        {"fallen_soldier", 5},
        {"boat", 4},
        {"wave", 2},
        {"musketeer", 2},
        {"boss_barrel_stack", 7},
        {"boss_stick_place", 3},
        {"boss", 1},
        {"player_boss_stage", 1},
        {"boss_barrel_cart", 1},
    };
    for (const auto& [name, count] : counts) EXPECT_EQ(table_.named(name).size(), count) << name;
}

TEST_F(TownPlacementsTest, EveryPlacementOnTheGroundHasItsHitboxOnFreeTiles) {
    for (const auto& placement : table_.all()) {
        if (placement.kind == PlacementKind::Float) continue;
        const auto tiles = placement.tiles();
        // Without this check a placement off the map would pass, as the loop below would have no
        // tile to test.
        EXPECT_FALSE(tiles.empty()) << placement.label() << " lies outside the map";
        for (const auto& tile : tiles) {
            EXPECT_TRUE(mapOf(placement.stage).isFree(tile))
                << placement.label() << " stands on the wall " << tile.first << ", " << tile.second;
        }
    }
}

TEST_F(TownPlacementsTest, EverythingThePlayerMustReachIsReachableFromHisStart) {
    for (const Stage stage : {Stage::Town, Stage::Boss}) {
        // only() returns by value; binding the result to a const reference keeps it alive to the
        // end of the loop body.
        const auto& start = only(stage == Stage::Town ? "player_start" : "player_boss_stage");
        const auto region = mapOf(stage).regionFrom(tileOf(start));
        ASSERT_FALSE(region.empty());
        for (const auto& placement : table_.all()) {
            if (placement.kind != PlacementKind::Reach || placement.stage != stage) continue;
            const auto tiles = placement.tiles();
            EXPECT_TRUE(
                std::any_of(tiles.begin(), tiles.end(), [&](const Tile& tile) { return region.count(tile); }))
                << placement.label() << " cannot be reached";
        }
    }
}

TEST_F(TownPlacementsTest, StraightRunsReachTheirEnds) {
    const struct {
        const char* name;
        int col, row, end;
        PlacementKind kind;
    } runs[] = {
        {"runaway", 17, 35, 63, PlacementKind::RunH},
        {"runaway", 27, 18, 0, PlacementKind::RunH},
        {"stray_dog", 21, 30, 24, PlacementKind::RunH},
    };
    for (const auto& run : runs) {
        const auto found = table_.named(run.name);
        // The name alone is ambiguous, since two runaways are listed, so the start tile picks the
        // row.
        const auto placement = std::find_if(found.begin(), found.end(), [&](const Placement& candidate) {
            return candidate.col == run.col && candidate.row == run.row;
        });
        ASSERT_NE(placement, found.end()) << run.name << " at " << run.col << ", " << run.row;
        EXPECT_EQ(placement->kind, run.kind);
        EXPECT_EQ(placement->end, run.end);
        // A run may go left, with its end below its start: 27 to 0 is walked as columns 0 to 27.
        for (int col = std::min(run.col, run.end); col <= std::max(run.col, run.end); ++col) {
            EXPECT_TRUE(town_.isFree({col, run.row})) << run.name << " runs into a wall at " << col;
        }
    }
}

TEST_F(TownPlacementsTest, HazardsThatStayForTheBossStageKeepTheirRuns) {
    for (const auto& placement : table_.all()) {
        // These are tested on the boss grid whichever stage their row names; tiles() covers the
        // whole run, so a gateway closed across it fails here.
        if (placement.name != "rat" && placement.name != "stray_dog") continue;
        for (const auto& tile : placement.tiles()) {
            EXPECT_TRUE(boss_.isFree(tile))
                << placement.label() << " is cut at " << tile.first << ", " << tile.second;
        }
    }
}

TEST_F(TownPlacementsTest, BossArenaIsClosedAndHoldsTheWholeBossStage) {
    const auto closedArena = arena();
    ASSERT_FALSE(closedArena.empty());
    for (const auto& [col, row] : closedArena) {
        // A region touching column or row 0 or 63 is bounded by the map's edge and not by walls,
        // so just columns and rows 1 to 62 are allowed.
        ASSERT_TRUE(col > 0 && row > 0 && col < kMapTiles - 1 && row < kMapTiles - 1)
            << "the arena reaches the map's edge at " << col << ", " << row;
    }
    EXPECT_FALSE(closedArena.count(tileOf(only("player_start")))) << "the arena is open to the town";
    // Whole-number division: with 4003 town tiles the limit is 1000, so the arena may hold at most
    // 999.
    EXPECT_LT(closedArena.size(), town_.regionFrom(tileOf(only("player_start"))).size() / 4);
    for (const auto& placement : table_.all()) {
        if (placement.stage != Stage::Boss) continue;
        for (const auto& tile : placement.tiles()) {
            EXPECT_TRUE(closedArena.count(tile))
                << placement.label() << " lies outside the arena at " << tile.first << ", " << tile.second;
        }
    }
}

TEST_F(TownPlacementsTest, BoatsAndWavesFloatOnTheWaterAndTheFlagStandsOnTheGround) {
    const auto layout = TownLayout::parse(readRepoFile("tools/town/town_layout.txt"));
    const auto groundAt = [&](double x, double y) {
        return layout.groundAt(static_cast<int>(x) / kTileSize, static_cast<int>(y) / kTileSize);
    };
    for (const auto& placement : table_.all()) {
        if (placement.kind != PlacementKind::Float) continue;
        const auto box = placement.box();
        if (placement.name == "flag") {
            // The - 1 picks the box's last pixel row: for y = 64 and h = 32 that is 95, in row 2,
            // while 96 would be in row 3.
            EXPECT_TRUE(town_.isFree({(box.x + box.w / 2) / kTileSize, (box.y + box.h - 1) / kTileSize}))
                << placement.label();
            continue;
        }
        // A boat's hull fills the lower part of its frame; a wave's box is its lower half.
        const double hullY = placement.name == "boat" ? box.y + box.h * 0.7 : box.y + box.h / 2.0;
        // For y = 100 and h = 50 a boat is tested at 135, in row 4, and a wave at 125, in row 3.
        const auto ground = groundAt(box.x + box.w / 2.0, hullY);
        EXPECT_TRUE(ground == Ground::Sea || ground == Ground::Shallows)
            << placement.label() << " is not on the water";
    }
}

// The frame size of every picture, from the pictures' geometry tables (tools/geometry/*.tsv).
std::map<std::string, std::pair<int, int>> pictureFrames() {
    std::map<std::string, std::pair<int, int>> frames;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(RALVORIA_SOURCE_DIR) + "/tools/geometry")) {
        if (entry.path().extension() != ".tsv") continue;
        std::ifstream in(entry.path());
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string file;
            int width = 0, height = 0, frameWidth = 0, frameHeight = 0;
            // A row counts when a name and four whole numbers can be read from it; others are
            // passed over, and a file name met again replaces the earlier size.
            if (fields >> file >> width >> height >> frameWidth >> frameHeight)
                frames[file] = {frameWidth, frameHeight};
        }
    }
    return frames;
}

TEST_F(TownPlacementsTest, DecorHitboxesAreTheLowerHalfOfTheirPictures) {
    const struct {
        const char* name;
        const char* file;
    } decor[] = {
        {"tree", "img/tree1.png"},     {"tree_group", "img/trees.png"},
        {"town_wall", "img/muro.png"}, {"tower", "img/torre.png"},
        {"cross", "img/cruz.png"},     {"tree_lined_walk", "img/alameda.png"},
        {"front", "img/frontal.png"},  {"burning_barrel", "img/barril_arde.png"},
    };
    // A stack's name does not tell its picture, so its tile does; moving a stack in the table
    // means changing its tile here.
    const struct {
        int col, row;
        const char* file;
    } barrelStacks[] = {
        {52, 43, "img/cajas_barriles01.png"}, {5, 37, "img/cajas_barriles02.png"},
        {16, 15, "img/cajas_barriles01.png"}, {25, 18, "img/cajas_barriles02.png"},
        {15, 34, "img/cajas_barriles02.png"}, {24, 35, "img/cajas_barriles01.png"},
        {26, 29, "img/barriles01.png"},       {14, 28, "img/barriles01.png"},
        {14, 18, "img/barriles01.png"},
    };
    const auto frames = pictureFrames();
    // ASSERT_NE returns from this lambda only, so after a picture without geometry the caller goes
    // on with the next placement.
    const auto expectLowerHalf = [&](const Placement& placement, const std::string& file) {
        const auto frame = frames.find(file);
        ASSERT_NE(frame, frames.end()) << file << " has no geometry row";
        EXPECT_EQ(placement.w, frame->second.first) << placement.label() << " against " << file;
        // The half is rounded down: a frame 85 high asks for a hitbox 42 high.
        EXPECT_EQ(placement.h, frame->second.second / 2) << placement.label() << " against " << file;
    };
    for (const auto& [name, file] : decor) {
        for (const auto& placement : table_.named(name)) expectLowerHalf(placement, file);
    }
    for (const auto& [col, row, file] : barrelStacks) {
        int found = 0;
        for (const auto& placement : table_.all()) {
            if (placement.name.find("barrel_stack") == std::string::npos) continue;
            if (placement.col != col || placement.row != row) continue;
            expectLowerHalf(placement, file);
            ++found;
        }
        // None found means the tile here and the one in the table differ; two mean a stack is
        // placed twice.
        EXPECT_EQ(found, 1) << "barrel stack at " << col << ", " << row;
    }
}

TEST_F(TownPlacementsTest, BossReachesThePlayersNewPlaceOnItsGrid) {
    // A boss starting on a wall gives an empty region, so the count below is 0 and the test fails.
    const auto fromBoss = boss_.regionFrom(tileOf(only("boss")));
    EXPECT_TRUE(fromBoss.count(tileOf(only("player_boss_stage"))));
}

}  // namespace
}  // namespace town
