/*
 * Runs Facing through two tables, one of direction codes for walk() and one of leftover flags for
 * stand(). Each row works on its own copy of the starting flags, so no row depends on the one
 * before it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "src/Entities/player/Facing.h"

namespace {

TEST(FacingTest, HeldCodesSetTheirSideOnlyOnTheirOwnAxis) {
    struct Case {
        std::string_view code;
        Facing before;
        Facing after;
    };
    const Case cases[] = {
        {"L", {.isUp = true, .isRight = true}, {.isUp = true, .isLeft = true}},
        {"R", {.isDown = true, .isLeft = true}, {.isDown = true, .isRight = true}},
        {"U", {.isDown = true, .isLeft = true}, {.isUp = true, .isLeft = true}},
        {"D", {.isUp = true, .isRight = true}, {.isDown = true, .isRight = true}},
        // Diagonals leave the vertical flags as they were.
        {"UL", {.isDown = true, .isRight = true}, {.isDown = true, .isLeft = true}},
        {"DR", {}, {.isRight = true}},
        {"C", {.isUp = true}, {.isUp = true}},
        {"bogus", {.isLeft = true}, {.isLeft = true}},
    };
    for (const Case& c : cases) {
        // Names the row's code in a failure message, since the checks below are shared by the
        // whole table.
        SCOPED_TRACE(c.code);
        Facing facing = c.before;
        const bool walks = facing.walk(c.code).has_value();
        // walk() returns a value for the six direction codes and none for "C" or an unknown code,
        // whose rows also expect unchanged flags.
        EXPECT_EQ(walks, c.code != "C" && c.code != "bogus");
        EXPECT_EQ(facing.isUp, c.after.isUp);
        EXPECT_EQ(facing.isDown, c.after.isDown);
        EXPECT_EQ(facing.isLeft, c.after.isLeft);
        EXPECT_EQ(facing.isRight, c.after.isRight);
    }
}

TEST(FacingTest, StandingTakesTheLastMatchingRuleAndClearsTheFlags) {
    struct Case {
        Facing flags;
        std::optional<Heading> heading;
    };
    // No expected heading names the right: the right flag alone gives Left, and up with right
    // gives UpLeft.
    const Case cases[] = {
        {{.isUp = true}, Heading::Up},
        {{.isDown = true}, Heading::Down},
        {{.isLeft = true}, Heading::Left},
        {{.isRight = true}, Heading::Left},
        {{.isUp = true, .isRight = true}, Heading::UpLeft},
        {{.isDown = true, .isLeft = true}, Heading::DownLeft},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        Facing facing = c.flags;
        // The heading has to be taken first, because the same call clears the flags checked next.
        EXPECT_EQ(facing.stand(), c.heading);
        EXPECT_FALSE(facing.isUp || facing.isDown || facing.isLeft || facing.isRight);
    }
}

}  // namespace
