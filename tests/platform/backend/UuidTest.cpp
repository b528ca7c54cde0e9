/*
 * Compares SHA-1 digests and name-based UUIDs with known texts, and checks the form of random
 * UUIDs. Version 5 UUIDs are built on SHA-1, so when both groups fail, look at the digests first.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "platform/backend/Sha1.h"
#include "platform/backend/Uuid.h"

namespace {

// The high half of each byte comes first, so 0xa9 gives "a9".
std::string hex(const platform::Sha1::Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : digest) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    return text;
}

// Padding adds at least 9 bytes, a marker and an eight-byte length, to blocks of 64: a message of
// 55 bytes just fits one block (55 + 9 = 64), one of 56 needs a second.
TEST(Sha1, GivesTheStandardDigests) {
    struct Case {
        std::string message;
        const char* digest;
    };
    // The standard's examples, and lengths on each side of where the padding takes a second block.
    const Case cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
        {std::string(56, 'a'), "c2db330f6083854c99d4b5bfb6e8f29f201be699"},
        {std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hex(platform::Sha1::of(c.message)), c.digest) << c.message.size() << " bytes";
    }
}

TEST(Uuid, NameBasedIdentifiersAreTheVersionFiveOnesOfTheGamesNamespace) {
    struct Case {
        std::string name;
        const char* id;
    };
    // Worked out independently, with the game's namespace 3d8f2b1e-7c4a-4e21-9b6d-0f4c8a2e71d5.
    const Case cases[] = {
        {"", "6e0a999a-9e76-5d1a-9e84-9701e36898ef"},
        {"com_norvendi_ralvoria\n02:42:ac:11:00:02", "bacd1314-f2a5-59c8-9034-8623cc8999bf"},
        {std::string(200, 'x'), "76c2cb71-810b-55e0-971e-444037edacd4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::Uuid::fromName(c.name), c.id) << c.name;
    }
}

TEST(Uuid, RandomIdentifiersAreVersionFourAndDiffer) {
    // The fixed seed gives the same 100 ids in every run, so the check that they differ cannot
    // fail by chance.
    std::mt19937_64 generator(7);
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string id = platform::Uuid::random(generator);
        // The length is asserted first because the next lines index into the text.
        ASSERT_EQ(id.size(), 36u) << id;
        // With hyphens counted, position 14 opens the third group and holds the version, and
        // position 19 opens the fourth, where the standard variant allows only 8, 9, a or b.
        EXPECT_EQ(id[14], '4') << id;
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
