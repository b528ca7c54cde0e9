#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/AssetStore.h"

namespace platform {

// The assets packed into one blob by the build and linked into the executable.
//
// Blob layout (little endian): the magic "RVPACK01", the entry count (u32), a reserved u32, then one
// directory record per entry sorted by name (data offset u64, data size u64, name offset u32, name
// length u32), then the names, then the data. Offsets count from the start of the blob.
class EmbeddedAssetStore : public AssetStore {
  public:
    // Reads the pack linked into the executable. A damaged pack is reported on stderr and leaves the
    // store empty, so every asset reads as missing.
    EmbeddedAssetStore();
    // Reads any blob of the layout above; the blob must outlive the store. Throws std::invalid_argument
    // naming the fault when the blob is malformed.
    explicit EmbeddedAssetStore(std::span<const std::uint8_t> blob);

    std::optional<std::span<const std::uint8_t>> find(std::string_view name) const override;

    // Every entry's name, in name order.
    std::vector<std::string_view> names() const;

  private:
    using Entry = std::pair<std::string_view, std::span<const std::uint8_t>>;
    std::vector<Entry> entries_;
};

}  // namespace platform
