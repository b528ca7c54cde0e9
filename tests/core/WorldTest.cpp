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
    void SetUp() override { GlobalData::CreateInstance()->useRandom(random); }
    void TearDown() override { GlobalData::GetInstance()->forgetPlatform(); }

    platform::Random random{2024};
};

TEST_F(WorldTest, DeviceRecordComesFromTheLastWordOfTheSystemName) {
    struct Case {
        const char* systemName;
        std::uint32_t width;
        std::uint32_t height;
        const char* device;
    };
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
    const World::DeviceRecord& record = World::DEVICE();
    device.systemNameText = "iPhone OS 6.0 iPad3,1";
    EXPECT_EQ(&World::DEVICE(), &record);
    EXPECT_EQ(World::DEVICE().device, record.device);
    EXPECT_EQ(World::getDeviceDetails().width, 2048u) << "a fresh record each call";

    GlobalData::GetInstance()->forgetPlatform();
    EXPECT_EQ(World::getDeviceDetails().device, "iphone4") << "no device reads as an empty system name";
}

TEST_F(WorldTest, TotalEnemiesNeverGoesBelowZero) {
    World::TOTAL_ENEMIES = 1;
    World::enemyRemoved();
    World::enemyRemoved();
    EXPECT_EQ(World::TOTAL_ENEMIES, 0u);
    World::TOTAL_ENEMIES = 15;
}

TEST_F(WorldTest, TablesHaveTheirRowsAndReadingCopiesLeavesThemAlone) {
    auto drain = [this](auto copy) {
        for (int level = 0; level < 2; ++level) {
            World::swapShuffle(copy);
            copy.pop_back();
        }
        return copy;
    };
    auto check = [&](const auto& table, std::size_t rows) {
        EXPECT_EQ(table.size(), rows);
        auto first = World::deepCopy(table);
        drain(first);
        drain(World::deepCopy(table));
        auto second = World::deepCopy(table);
        EXPECT_TRUE(std::equal(second.begin(), second.end(), table.begin(), table.end()));
        EXPECT_EQ(first, second);
    };
    check(World::ENEMIES_POSITIONS_LEVEL1, 21);
    check(World::SPANISH_POSITIONS_LEVEL1, 3);
    check(World::RALVO_POSITIONS_LEVEL1, 5);
    check(World::PALO_POSITIONS_LEVEL1, 5);
    check(World::PALO_POSITIONS_FINAL_LEVEL1, 3);
    check(World::RATS_POSITIONS_LEVEL1, 6);
    check(World::COINS_POSITIONS_LEVEL1, 24);
    check(World::ITEMS_POSITIONS_LEVEL1, 10);
    check(World::BARRILES_ARDIENDO_LEVEL1, 5);
    check(World::BARRILES_ROTOS_LEVEL1, 11);
    check(World::COFRES_LEVEL1, 3);
    for (const auto& run : World::RATS_POSITIONS_LEVEL1) {
        EXPECT_TRUE(run.direction == "vertical" || run.direction == "horizontal") << run.direction;
    }
}

TEST_F(WorldTest, SevenTreasureDrawsUseSevenDifferentPlacesAndLeaveThree) {
    auto spots = World::deepCopy(World::ITEMS_POSITIONS_LEVEL1);
    std::vector<Tile> used;
    for (int treasure = 0; treasure < 7; ++treasure) {
        World::swapShuffle(spots);
        used.push_back(spots.back());
        spots.pop_back();
    }
    EXPECT_EQ(spots.size(), 3u);
    std::vector<Tile> all = used;
    all.insert(all.end(), spots.begin(), spots.end());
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
        std::vector<int> rows{1, 2, 3};
        World::swapShuffle(rows);
        ++orders[rows];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        EXPECT_NEAR(count, shuffles / 6, 100) << order[0] << order[1] << order[2];
    }
}

TEST_F(WorldTest, SwapShuffleOfNoRowOrOneRowDrawsNothing) {
    platform::Random copy = random;
    std::vector<int> none;
    std::vector<int> one{4};
    World::swapShuffle(none);
    World::swapShuffle(one);
    EXPECT_EQ(one, std::vector<int>{4});
    EXPECT_EQ(random.uniform(), copy.uniform()) << "the run's random stream is untouched";
}

}  // namespace
