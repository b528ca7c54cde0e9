/*
 * Checks how a BitFlag learns the legal bits of a FlagClass and filters what is toggled or asked
 * through them. A test builds a BitFlag on one of the constexpr tables, toggles values, and
 * compares the resulting set and the text a DebugLog caught from std::clog. The result of a scan
 * outlives the BitFlag that ran it, so the tests share state: the one that expects the 'NOTE' line
 * has to run before the others that use kTwoFlags.
 */
#include <gtest/gtest.h>

#include "src/items/core/BitFlag.h"
#include "tests/items/DebugLog.h"

namespace items {
namespace {

using Constant = FlagClass::Constant;
using testing::DebugLog;

// Every kind of constant the flag discovery has to sort out, in one class.
constexpr Constant kMixedConstants[] = {
    Constant::otherConstant("LABEL"),
    Constant::intConstant("TOP_INT", 1 << 30),
    Constant::intConstant("NEGATIVE", -1),
    Constant::intConstant("TOO_BIG", (1 << 30) + 1),
    Constant::uintConstant("TOP_UINT", 1u << 31),
    Constant::uintConstant("TWO_BITS", 3),
    Constant::uintConstant("NONE", 0),
    Constant::uintConstant("FOUR", 4),
};
constexpr FlagClass kMixed{"tests.Mixed", kMixedConstants};

// The legal mask of this class is 1 | 2 = 3; NOTE is there so that a scan leaves a line in the
// log.
constexpr Constant kTwoFlagConstants[] = {Constant::uintConstant("A", 1), Constant::uintConstant("B", 2),
                                          Constant::otherConstant("NOTE")};
constexpr FlagClass kTwoFlags{"tests.TwoFlags", kTwoFlagConstants};

// 6 is 110 in base two, two bits, so neither constant is a flag and the class ends up with no
// legal bits.
constexpr Constant kNoFlagConstants[] = {Constant::otherConstant("TITLE"), Constant::uintConstant("PAIR", 6)};
constexpr FlagClass kNoFlags{"tests.NoFlags", kNoFlagConstants};

TEST(BitFlagTest, DiscoveryKeepsSingleBitConstantsAndExplainsTheRest) {
    DebugLog log;
    // The scan runs in this constructor, so the log has to be capturing before it.
    BitFlag flags(&kMixed);
    // NONE has the value 0 and is passed over without a line, as are the three accepted flags. Bit
    // 31 is accepted from a uint, while an int stops at 1 << 30.
    EXPECT_EQ(
        log.text(),
        "0:[BitFlag] Ignoring 'LABEL' from class tests.Mixed as it's not an int or an uint\n"
        "0:[BitFlag] Ignoring const 'NEGATIVE' from class tests.Mixed as out of range. The max possible "
        "flag for an int is (1 << 30)\n"
        "0:[BitFlag] Ignoring const 'TOO_BIG' from class tests.Mixed as out of range. The max possible "
        "flag for an int is (1 << 30)\n"
        "0:[BitFlag] Ignoring const 'TWO_BITS' from class tests.Mixed as it's not a flag\n");

    // The accepted values enter the set; the rejected 3 is no flag of the class, so only its known bits pass.
    flags.toggleFlags(1u << 30, 1u << 31, 4);
    EXPECT_EQ(flags.flags(), (1u << 30) | (1u << 31) | 4u);
    // Toggling is an exclusive or, so a second 4 takes the bit out again.
    flags.toggleFlags(4);
    EXPECT_EQ(flags.flags(), (1u << 30) | (1u << 31));
}

TEST(BitFlagTest, AClassIsScannedOnceForTheRun) {
    {
        // The inner block ends this log before the next one starts, so the later comparison with
        // an empty text covers just the second and third BitFlag.
        DebugLog log;
        BitFlag first(&kTwoFlags);
        EXPECT_NE(log.text().find("'NOTE'"), std::string::npos);
    }
    DebugLog log;
    BitFlag second(&kTwoFlags);
    BitFlag third;
    // Setting the class later relies on the same remembered scan as passing it to the constructor.
    third.setFlagClass(&kTwoFlags);
    EXPECT_EQ(log.text(), "");
}

TEST(BitFlagTest, AClassWithoutFlagsIsScannedEachTimeAndNeverCleans) {
    for (int pass = 0; pass < 2; ++pass) {
        DebugLog log;
        BitFlag flags(&kNoFlags);
        EXPECT_NE(log.text().find("Ignoring 'TITLE' from class tests.NoFlags"), std::string::npos);
        EXPECT_NE(log.text().find("Ignoring const 'PAIR' from class tests.NoFlags as it's not a flag"),
                  std::string::npos);
        // With no legal bits there is no mask to clean with, so 12 goes in whole although it
        // matches no constant.
        flags.toggleFlags(12);
        EXPECT_EQ(flags.flags(), 12u);
    }
}

TEST(BitFlagTest, UnknownBitsAreDroppedWithTheCleaningLine) {
    BitFlag flags(&kTwoFlags);
    flags.toggleFlags(2);
    // Capturing starts after the setup, which keeps scan lines out of the exact comparison below.
    DebugLog log;
    flags.toggleFlags(4);
    EXPECT_EQ(flags.flags(), 2u);
    EXPECT_EQ(
        log.text(),
        "3:[BitFlag] While cleaning the flags, we found an unknown flag (4) that doesn't exist in our flag "
        "class (tests.TwoFlags)\n");
    // Only the unknown part of a mixed value is reported; the known part still toggles.
    flags.toggleFlags(5);
    // 5 splits into the known 1 and the unknown 4, and 2 ^ 1 gives 3.
    EXPECT_EQ(flags.flags(), 3u);
    EXPECT_NE(log.text().find("unknown flag (4)"), std::string::npos);
}

TEST(BitFlagTest, HasFlagsTestsTheCleanedMask) {
    BitFlag flags(&kTwoFlags);
    flags.toggleFlags(1);
    struct Case {
        std::initializer_list<std::uint32_t> asked;
        bool expected;
    };
    // The set holds 1. Asking for 4 cleans to an empty mask, which any set contains, hence true;
    // {1, 4} cleans to 1. {1, 2} fails because every known bit asked for must be present.
    const Case cases[] = {{{}, true},      {{1}, true}, {{2}, false},
                          {{1, 2}, false}, {{4}, true}, {{1, 4}, true}};
    DebugLog quiet;
    for (const Case& c : cases) {
        EXPECT_EQ(flags.hasFlagList(c.asked), c.expected) << "asked " << c.asked.size() << " flags";
    }
}

TEST(BitFlagTest, WithoutAClassEveryValueIsUsedAsItIs) {
    DebugLog log;
    BitFlag flags;
    flags.toggleFlags(6, 1);
    EXPECT_EQ(flags.flags(), 7u);
    EXPECT_TRUE(flags.hasFlags(4));
    EXPECT_FALSE(flags.hasFlags(8));
    EXPECT_EQ(log.text(), "");
}

TEST(BitFlagTest, SettingTheClassEmptiesTheSet) {
    BitFlag flags;
    flags.toggleFlags(7);
    // 7 contains the legal bits 1 and 2, yet they are not carried over.
    flags.setFlagClass(&kTwoFlags);
    EXPECT_EQ(flags.flags(), 0u);
    EXPECT_EQ(flags.flagClass(), &kTwoFlags);
}

TEST(BitFlagTest, TextShowsTheSetInBaseTwo) {
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0, "[BitFlag flags:0]"},
        {3, "[BitFlag flags:11]"},
        {2, "[BitFlag flags:10]"},
        {1u << 31, "[BitFlag flags:10000000000000000000000000000000]"}};
    for (const auto& [value, text] : cases) {
        BitFlag flags;
        // The set starts empty, so toggling stores the value itself, and without a class bit 31 is
        // not filtered out.
        flags.toggleFlags(value);
        EXPECT_EQ(flags.toString(), text);
    }
}

}  // namespace
}  // namespace items
