/*
 * Finds embedded assets by name in a blob without copying their bytes. The constructor checks the
 * header, then each directory record, and keeps pairs of views that point into the blob. It
 * insists on sorted names because find() is a binary search over those pairs. The default
 * constructor does the same with the linked pack but carries on when that pack is malformed.
 */
#include "platform/assets/EmbeddedAssetStore.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

extern "C" {
extern const std::uint8_t ralvoria_asset_pack_begin[];
extern const std::uint8_t ralvoria_asset_pack_end[];
}

namespace platform {
namespace {

constexpr std::string_view kMagic = "RVPACK01";
constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kRecordSize = 24;

std::uint64_t readLittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    // The byte at position i lands 8 * i bits up: the bytes 18 01 (hex) give 0x18 + 0x100 = 280.
    // The caller must make sure that the range lies within bytes.
    for (std::size_t i = 0; i < width; ++i) value |= std::uint64_t{bytes[at + i]} << (8 * i);
    return value;
}

std::span<const std::uint8_t> slice(std::span<const std::uint8_t> blob, std::uint64_t offset,
                                    std::uint64_t size, const char* what) {
    // Subtracting, instead of adding offset and size, keeps huge values from wrapping round. In a
    // pack of 100 bytes, offset 90 with size 20 fails, as only 10 bytes are left.
    if (offset > blob.size() || size > blob.size() - offset) {
        throw std::invalid_argument(std::string("asset pack: ") + what + " lies beyond the end of the pack");
    }
    return blob.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
}

std::span<const std::uint8_t> linkedPack() {
    return {ralvoria_asset_pack_begin,
            static_cast<std::size_t>(ralvoria_asset_pack_end - ralvoria_asset_pack_begin)};
}

}  // namespace

EmbeddedAssetStore::EmbeddedAssetStore() {
    // The assignment happens only once the other constructor has succeeded, so a fault leaves
    // entries_ empty.
    try {
        *this = EmbeddedAssetStore(linkedPack());
    } catch (const std::invalid_argument& fault) {
        std::fprintf(stderr, "Ralvoria: the embedded assets are unreadable (%s); playing without them\n",
                     fault.what());
    }
}

EmbeddedAssetStore::EmbeddedAssetStore(std::span<const std::uint8_t> blob) {
    if (blob.size() < kHeaderSize || std::memcmp(blob.data(), kMagic.data(), kMagic.size()) != 0) {
        throw std::invalid_argument("asset pack: missing header");
    }
    const std::uint64_t count = readLittleEndian(blob, 8, 4);
    // Three entries need 3 * 24 = 72 bytes, so their directory spans bytes 16 to 87. Checking this
    // before the reserve keeps a damaged count from requesting memory out of proportion to the
    // pack.
    const auto directory = slice(blob, kHeaderSize, count * kRecordSize, "the directory");
    entries_.reserve(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = i * kRecordSize;
        const auto data = slice(blob, readLittleEndian(directory, at, 8),
                                readLittleEndian(directory, at + 8, 8), "an entry's data");
        const auto name = slice(blob, readLittleEndian(directory, at + 16, 4),
                                readLittleEndian(directory, at + 20, 4), "an entry's name");
        std::string_view nameText(reinterpret_cast<const char*>(name.data()), name.size());
        // Equal names fail too, so each name is unique.
        if (!entries_.empty() && entries_.back().first >= nameText) {
            throw std::invalid_argument("asset pack: names out of order at \"" + std::string(nameText) +
                                        "\"");
        }
        entries_.emplace_back(nameText, data);
    }
}

std::optional<std::span<const std::uint8_t>> EmbeddedAssetStore::find(std::string_view name) const {
    const auto it =
        std::lower_bound(entries_.begin(), entries_.end(), name,
                         [](const Entry& entry, std::string_view key) { return entry.first < key; });
    if (it == entries_.end() || it->first != name) return std::nullopt;
    return it->second;
}

std::vector<std::string_view> EmbeddedAssetStore::names() const {
    std::vector<std::string_view> result;
    result.reserve(entries_.size());
    for (const auto& entry : entries_) result.push_back(entry.first);
    return result;
}

}  // namespace platform
