/*
 * Writes small packs in memory and reads them back through the store, so the writer and the reader
 * are checked against each other. Lookups must match whole names, and equal contents must give
 * equal bytes. Damaged copies of a good pack must be refused when the store is constructed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/EmbeddedAssetStore.h"
#include "tools/pack/PackWriter.h"

namespace {

std::vector<std::uint8_t> bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The names are added out of order on purpose. The sample also holds an entry without data and two
// names that begin alike, img/a.png and img/ab.png.
std::vector<std::uint8_t> samplePack() {
    pack::PackWriter writer;
    writer.add("snd/Ting.ogg", bytes("ting"));
    writer.add("img/a.png", bytes("first picture"));
    writer.add("snd/cañon_01.ogg", bytes(""));
    writer.add("img/ab.png", bytes("second"));
    return writer.write();
}

std::string text(std::span<const std::uint8_t> data) {
    return {data.begin(), data.end()};
}

TEST(AssetPack, FindsEveryEntryByItsExactName) {
    const auto blob = samplePack();
    const platform::EmbeddedAssetStore store(blob);
    EXPECT_EQ(text(*store.find("img/a.png")), "first picture");
    EXPECT_EQ(text(*store.find("img/ab.png")), "second");
    EXPECT_EQ(text(*store.find("snd/Ting.ogg")), "ting");
    ASSERT_TRUE(store.find("snd/cañon_01.ogg"));
    // An entry without data is still found, which keeps it distinct from a name that is absent.
    EXPECT_TRUE(store.find("snd/cañon_01.ogg")->empty());
    // Near misses: a name cut short, one that was never added, the empty name, and one that
    // differs only in case.
    for (const char* absent : {"img/a", "img/a.pn", "img/b.png", "", "snd/ting.ogg"}) {
        EXPECT_FALSE(store.find(absent)) << absent;
    }
    EXPECT_EQ(store.names().size(), 4u);
}

TEST(AssetPack, BytesDependOnlyOnTheContents) {
    pack::PackWriter reversed;
    reversed.add("img/ab.png", bytes("second"));
    reversed.add("snd/cañon_01.ogg", bytes(""));
    reversed.add("img/a.png", bytes("first picture"));
    reversed.add("snd/Ting.ogg", bytes("ting"));
    // The same four entries added in the opposite order must give an identical pack.
    EXPECT_EQ(reversed.write(), samplePack());
}

TEST(AssetPack, WriterRefusesDuplicateAndEmptyNames) {
    pack::PackWriter writer;
    writer.add("img/a.png", bytes("x"));
    EXPECT_THROW(writer.add("img/a.png", bytes("y")), std::invalid_argument);
    EXPECT_THROW(writer.add("", bytes("y")), std::invalid_argument);
}

TEST(AssetPack, MalformedBlobsAreRefused) {
    const auto good = samplePack();
    auto badMagic = good;
    badMagic[0] = 'X';
    auto truncated = good;
    truncated.resize(good.size() - 3);
    auto hugeCount = good;
    hugeCount[11] = 0x7F;
    auto nameOutOfRange = good;
    // The directory starts at byte 16 and the offset field 16 bytes into a record; setting byte 3
    // of that field pushes the offset far beyond this small pack.
    nameOutOfRange[16 + 16 + 3] = 0x7F;  // first record's name offset
    auto namesOutOfOrder = good;
    // A record takes 24 bytes, so bytes 16 to 39 trade places with 40 to 63. Each record stays
    // intact; only their order is wrong.
    for (std::size_t i = 0; i < 24; ++i) {  // the first two directory records trade places
        std::swap(namesOutOfOrder[16 + i], namesOutOfOrder[16 + 24 + i]);
    }

    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases{
        {"empty", {}},
        {"bad magic", badMagic},
        {"truncated data", truncated},
        {"huge count", hugeCount},
        {"name beyond the end", nameOutOfRange},
        {"names out of order", namesOutOfOrder}};
    for (const auto& [label, blob] : cases) {
        EXPECT_THROW(platform::EmbeddedAssetStore{blob}, std::invalid_argument) << label;
    }
}

}  // namespace
