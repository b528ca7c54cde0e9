/*
 * Checks the small number helpers: random draws, truncated distance and the scale factor. The
 * random helpers take no generator as an argument, so the fixture lends GlobalData one with a
 * fixed seed, which makes each run draw the same numbers. The scale factor is likewise read
 * through GlobalData.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

#include "platform/app/Random.h"
#include "src/GlobalData.h"
#include "src/util/MathUtil.h"
#include "src/util/randomBetween.h"
#include "src/util/scaleFactor.h"
#include "src/util/truncDistance.h"

namespace {

class UtilTest : public ::testing::Test {
  protected:
    void SetUp() override { GlobalData::CreateInstance()->useRandom(random); }
    // GlobalData outlives the fixture that owns random, so this runs while random still exists.
    void TearDown() override { GlobalData::GetInstance()->forgetPlatform(); }

    platform::Random random{99};
};

TEST_F(UtilTest, IntegerRangesGiveEveryValueFromMinToMaxAndNothingElse) {
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {{0, 4}, {80, 100}, {4, 8}, {1, 5}, {5, 10}, {-3, 2}, {7, 7}};
    for (const auto& c : cases) {
        std::set<int> between;
        std::set<int> ranged;
        // The widest range, 80 to 100, has 21 values, so 400 draws leave next to no chance of
        // missing one. Comparing whole sets catches a missing value as well as one out of range.
        for (int i = 0; i < 400; ++i) {
            between.insert(util::randomBetween(c.min, c.max));
            ranged.insert(util::MathUtil::myRandomRange(c.min, c.max));
        }
        std::set<int> expected;
        for (int v = c.min; v <= c.max; ++v) {
            expected.insert(v);
        }
        EXPECT_EQ(between, expected) << c.min << ".." << c.max;
        EXPECT_EQ(ranged, expected) << c.min << ".." << c.max;
    }
}

TEST_F(UtilTest, RandomRangeStaysInsideLowToHigh) {
    // Each starts at the opposite end of the range, so the first draw replaces both. With 2000
    // draws over a width of 6, about 33 fall in each strip of 0.1, enough to come close to both
    // ends.
    double lowest = 7;
    double highest = 1;
    for (int i = 0; i < 2000; ++i) {
        double r = util::MathUtil::RandomRange(1, 7);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_GE(lowest, 1.0);
    EXPECT_LT(lowest, 1.1);
    EXPECT_LT(highest, 7.0);
    EXPECT_GT(highest, 6.9);
}

TEST_F(UtilTest, DrawsFollowTheRunsSeed) {
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(util::randomBetween(0, 1000));
    }
    // The same seed the fixture began with, so the sequence starts over and the first twenty draws
    // must come again.
    random.reseed(99);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(util::randomBetween(0, 1000), first[i]);
    }
}

TEST(TruncDistance, TruncatesTheDistanceTowardZero) {
    struct Case {
        double x1, y1, x2, y2;
        int distance;
    };
    // The distance from (0,0) to (1,1) is about 1.41 and gives 1, and 2.9 gives 2. The last row's
    // distance is far beyond an int and must come back as the largest int.
    const Case cases[] = {
        {0, 0, 3, 4, 5},       {0, 0, 1, 1, 1},
        {10, 10, 10, 10, 0},   {-3, -4, 0, 0, 5},
        {0, 0, 0, -2.9, 2},    {5.5, 0, 0, 0, 5},
        {0, 0, 100, 0.5, 100}, {0, 0, 1e300, 1e300, std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(util::truncDistance(c.x1, c.y1, c.x2, c.y2), c.distance)
            << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")";
    }
}

}  // namespace

TEST_F(UtilTest, ScaleFactorReadsGlobalDataHeldWithinOneToThree) {
    GlobalData& data = *GlobalData::GetInstance();
    // Kept and put back at the end, because later tests in the process share GlobalData.
    const std::uint32_t kept = data.SCALE_FACTOR();
    // Values outside the range move to its nearer end: 0 reads as 1, while 4 and 1000 read as 3.
    const std::pair<std::uint32_t, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {1000, 3}};
    for (const auto& [stored, read] : cases) {
        data.setSCALE_FACTOR(stored);
        EXPECT_EQ(util::scaleFactor(), read) << stored;
    }
    data.setSCALE_FACTOR(kept);
}
