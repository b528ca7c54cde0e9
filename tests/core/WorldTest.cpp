/*
 * Pins down World's static tables, its shuffle, its enemy counter and the device record it derives
 * from a system name, each against literal expected values. The fixture hands GlobalData a seeded
 * random source before a test body and makes it forget the platform afterwards; the shuffle tests
 * rest on that source, the device tests on a fake query. Tables and counter are static and outlive
 * a test, so table readers work on deep copies and the counter test writes a value back at its
 * end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/app/Random.h"
#include "platform/testing/FakeDeviceQuery.h"
#include "src/GlobalData.h"
#include "src/World.h"

namespace {

using Tile = World::TilePosition;

class WorldTest : public ::testing::Test {
  protected:
    // CreateInstance comes first because TearDown and the test bodies reach the singleton through
    // GetInstance.
    void SetUp() override { GlobalData::CreateInstance()->useRandom(random); }
    void TearDown() override { GlobalData::GetInstance()->forgetPlatform(); }

    // gtest builds a new fixture for each test, so every test starts from this seed whatever ran
    // before it. As a member, the source is still alive when TearDown makes GlobalData forget it.
    platform::Random random{2024};
};

TEST_F(WorldTest, DeviceRecordComesFromTheLastWordOfTheSystemName) {
    struct Case {
        const char* systemName;
        std::uint32_t width;
        std::uint32_t height;
        const char* device;
    };
    // In "iPhone OS 6.1 iPhone5,2" the piece after the last space, "iPhone5,2", selects 1136 x 640
    // and "iphone5". A last piece without a comma, or an empty one, gives the 960 x 640 "iphone4"
    // record. One that has a comma but matches no known device takes the query's own resolution,
    // and its name becomes the manufacturer, a space and the whole system name.
    const Case cases[] = {
        {"iPhone OS 6.1 iPhone5,2", 1136, 640, "iphone5"},
        {"iPhone OS 5.0 iPhone1,1", 480, 320, "iphone"},
        {"iPhone OS 5.0 iPhone2,1", 480, 320, "iphone"},
        {"iPhone OS 6.0 iPhone4,1", 960, 640, "iphone4"},
        {"iPhone OS 6.0 iPad2,5", 1024, 768, "ipad"},
        {"iPhone OS 6.0 iPad1,1", 1024, 768, "ipad"},
        {"iPhone OS 6.0 iPad3,4", 2048, 1536, "ipad"},
        {"iPhone OS 7.0 iPhone6,1", 1920, 1080, "Norvendi iPhone OS 7.0 iPhone6,1"},
        {"Linux 3.4 ipad2,5", 1920, 1080, "Norvendi Linux 3.4 ipad2,5"},  // matched with its case
        {"Linux 6.1.0 x86_64", 960, 640, "iphone4"},                      // no comma: the iPhone3 row
        {"iPhone5,2", 1136, 640, "iphone5"},                              // one piece
        {"iPhone OS 6.1 iPhone5,2 ", 960, 640, "iphone4"},                // an empty last piece
        {"", 960, 640, "iphone4"},
        {"Android 4.1 GT,I9300,x", 1920, 1080, "Norvendi Android 4.1 GT,I9300,x"},
    };
    platform::testing::FakeDeviceQuery device;
    // No recognised device in the cases has this resolution, so a 1920 x 1080 record can only come
    // from the query.
    device.resolutionWidth = 1920;
    device.resolutionHeight = 1080;
    device.manufacturerText = "Norvendi";
    for (const auto& c : cases) {
        device.systemNameText = c.systemName;
        auto record = World::getDeviceDetails(device);
        EXPECT_EQ(record.width, c.width) << c.systemName;
        EXPECT_EQ(record.height, c.height) << c.systemName;
        EXPECT_EQ(record.device, c.device) << c.systemName;
    }
}

TEST_F(WorldTest, DeviceRecordReadsGlobalDatasDeviceAndIsBuiltOnce) {
    platform::testing::FakeDeviceQuery device;
    device.systemNameText = "iPhone OS 6.1 iPhone5,2";
    GlobalData::GetInstance()->useDevice(device);
    EXPECT_EQ(World::getDeviceDetails().device, "iphone5");
    // Held by reference so that the next call can be compared by address: the changed system name
    // must not lead to a second object.
    const World::DeviceRecord& record = World::DEVICE();
    device.systemNameText = "iPhone OS 6.0 iPad3,1";
    EXPECT_EQ(&World::DEVICE(), &record);
    EXPECT_EQ(World::DEVICE().device, record.device);
    // The iPad name set above shows here, since getDeviceDetails reads the query again while
    // DEVICE() keeps its object.
    EXPECT_EQ(World::getDeviceDetails().width, 2048u) << "a fresh record each call";

    // The query is a local of this test, so GlobalData drops it before it goes out of scope.
    // TearDown calls forgetPlatform again, which therefore has to bear being called twice.
    GlobalData::GetInstance()->forgetPlatform();
    EXPECT_EQ(World::getDeviceDetails().device, "iphone4") << "no device reads as an empty system name";
}

TEST_F(WorldTest, TotalEnemiesNeverGoesBelowZero) {
    // One enemy and two removals: the count goes 1, 0, 0. It is unsigned, so a plain second
    // decrement would wrap round to its largest value.
    World::TOTAL_ENEMIES = 1;
    World::enemyRemoved();
    World::enemyRemoved();
    EXPECT_EQ(World::TOTAL_ENEMIES, 0u);
    // The EXPECT above, unlike an ASSERT, lets a failing test still reach this line, so later
    // tests in the process do not start from zero.
    World::TOTAL_ENEMIES = 15;
}

// Every table holds the town's rows in their order. A reader draws from a copy, shuffling it and
// taking its last rows until none is left, and the table keeps its rows for the next level.
TEST_F(WorldTest, TablesHaveTheirRowsAndReadingCopiesLeavesThemAlone) {
    struct Case {
        const char* name;
        // A function rather than a stored vector, so that each call reads the table as it is at
        // that moment; the second loop below depends on this.
        std::vector<Tile> (*read)();  // a fresh copy of the table, as a reader takes it
        std::vector<Tile> expected;
    };
    const Case cases[] = {
        {"ENEMIES_POSITIONS_LEVEL1",
         [] { return World::deepCopy(World::ENEMIES_POSITIONS_LEVEL1); },
         {{17, 2},  {34, 2},  {23, 21}, {5, 25},  {5, 28},  {5, 14},  {5, 20},
          {10, 35}, {29, 17}, {28, 17}, {44, 47}, {47, 35}, {50, 18}, {51, 13},
          {47, 26}, {31, 55}, {32, 59}, {32, 54}, {8, 39},  {17, 21}, {34, 10}}},
        {"SPANISH_POSITIONS_LEVEL1",
         [] { return World::deepCopy(World::SPANISH_POSITIONS_LEVEL1); },
         {{34, 38}, {16, 10}, {47, 4}}},
        {"RALVO_POSITIONS_LEVEL1",
         [] { return World::deepCopy(World::RALVO_POSITIONS_LEVEL1); },
         {{29, 40}, {21, 35}, {43, 35}, {34, 28}, {20, 39}}},
        {"PALO_POSITIONS_LEVEL1",
         [] { return World::deepCopy(World::PALO_POSITIONS_LEVEL1); },
         {{35, 17}, {42, 47}, {49, 38}, {44, 41}, {33, 48}}},
        {"PALO_POSITIONS_FINAL_LEVEL1",
         [] { return World::deepCopy(World::PALO_POSITIONS_FINAL_LEVEL1); },
         {{16, 18}, {24, 32}, {24, 23}}},
        {"COINS_POSITIONS_LEVEL1",
         [] { return World::deepCopy(World::COINS_POSITIONS_LEVEL1); },
         {{20, 35}, {21, 35}, {22, 35}, {18, 15}, {18, 14}, {40, 23}, {39, 23}, {56, 33},
          {57, 33}, {54, 42}, {55, 42}, {33, 49}, {34, 19}, {34, 18}, {34, 5},  {23, 22},
          {24, 22}, {11, 27}, {10, 27}, {12, 11}, {10, 11}, {43, 4},  {43, 5},  {43, 6}}},
        {"ITEMS_POSITIONS_LEVEL1",
         [] { return World::deepCopy(World::ITEMS_POSITIONS_LEVEL1); },
         {{9, 4}, {37, 9}, {53, 2}, {60, 7}, {2, 18}, {59, 38}, {33, 61}, {0, 38}, {34, 0}, {63, 40}}},
        {"BARRILES_ARDIENDO_LEVEL1",
         [] { return World::deepCopy(World::BARRILES_ARDIENDO_LEVEL1); },
         {{38, 47}, {10, 39}, {49, 32}, {60, 17}, {58, 42}}},
        {"BARRILES_ROTOS_LEVEL1",
         [] { return World::deepCopy(World::BARRILES_ROTOS_LEVEL1); },
         {{9, 35},
          {28, 28},
          {57, 34},
          {9, 17},
          {47, 14},
          {46, 46},
          {15, 32},
          {45, 25},
          {15, 5},
          {62, 25},
          {46, 42}}},
        {"COFRES_LEVEL1", [] { return World::deepCopy(World::COFRES_LEVEL1); }, {{3, 3}, {59, 15}, {1, 36}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Vector equality also compares the order, so a row moved within a table fails here.
        EXPECT_EQ(c.read(), c.expected);
        std::vector<Tile> drawn = c.read();
        World::swapShuffle(drawn);
        // After a shuffle only the set of rows is fixed, not their order. The form with four
        // iterators also fails when the lengths differ.
        EXPECT_TRUE(std::is_permutation(drawn.begin(), drawn.end(), c.expected.begin(), c.expected.end()));
        while (!drawn.empty()) {
            World::swapShuffle(drawn);
            drawn.pop_back();
        }
    }
    // A separate loop, run once all the copies are drained, so that a draw from one table that
    // disturbed another would show as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read(), c.expected) << "the draws of the first level took nothing from the tables";
    }

    const std::vector<World::RatRun> rats{{32, 37, 39, "vertical"},   {8, 37, 13, "horizontal"},
                                          {40, 46, 48, "vertical"},   {58, 25, 62, "horizontal"},
                                          {52, 35, 56, "horizontal"}, {51, 39, 42, "vertical"}};
    EXPECT_EQ(World::deepCopy(World::RATS_POSITIONS_LEVEL1), rats);
}

TEST_F(WorldTest, SevenTreasureDrawsUseSevenDifferentPlacesAndLeaveThree) {
    auto spots = World::deepCopy(World::ITEMS_POSITIONS_LEVEL1);
    std::vector<Tile> used;
    for (int treasure = 0; treasure < 7; ++treasure) {
        World::swapShuffle(spots);
        // The row is copied out before pop_back destroys it.
        used.push_back(spots.back());
        spots.pop_back();
    }
    EXPECT_EQ(spots.size(), 3u);
    std::vector<Tile> all = used;
    // 7 drawn and 3 left make 10 rows again. A place drawn twice would push another one out and
    // break the comparison with the sorted table.
    all.insert(all.end(), spots.begin(), spots.end());
    // Ordering by column and then row leaves no ties between different places, so equal sets sort
    // into identical vectors.
    auto byPlace = [](const Tile& a, const Tile& b) {
        return std::tie(a.column, a.row) < std::tie(b.column, b.row);
    };
    std::sort(all.begin(), all.end(), byPlace);
    auto table = World::deepCopy(World::ITEMS_POSITIONS_LEVEL1);
    std::sort(table.begin(), table.end(), byPlace);
    EXPECT_EQ(all, table) << "every place used at most once, none invented";
}

TEST_F(WorldTest, SwapShuffleMakesEveryOrderEquallyLikely) {
    std::map<std::vector<int>, int> orders;
    const int shuffles = 6000;
    for (int i = 0; i < shuffles; ++i) {
        // Each round starts again from 1, 2, 3, so a count measures a single shuffle and not the
        // sum of earlier ones.
        std::vector<int> rows{1, 2, 3};
        World::swapShuffle(rows);
        ++orders[rows];
    }
    // An order that never came up has no entry in the map, and the loop below would pass over it
    // unnoticed.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        // 6000 / 6 is 1000, so each order must come up 900 to 1100 times. The fixed seed makes the
        // counts repeat from run to run.
        EXPECT_NEAR(count, shuffles / 6, 100) << order[0] << order[1] << order[2];
    }
}

TEST_F(WorldTest, SwapShuffleOfNoRowOrOneRowDrawsNothing) {
    // The copy keeps the generator's state from before the shuffles; a single draw by either of
    // them would put the two streams out of step.
    platform::Random copy = random;
    std::vector<int> none;
    std::vector<int> one{4};
    World::swapShuffle(none);
    World::swapShuffle(one);
    EXPECT_EQ(one, std::vector<int>{4});
    EXPECT_EQ(random.uniform(), copy.uniform()) << "the run's random stream is untouched";
}

}  // namespace
