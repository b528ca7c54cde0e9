#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

#include "platform/assets/AssetStore.h"
#include "src/resource/Asset.h"

namespace resource {

// Reads assets from the store by handle. A missing or undecodable asset is reported with one line naming
// the constant and its file, and the caller goes on without it.
class AssetFetch {
  public:
    // The asset's bytes, or none after reporting it missing on errors.
    static std::optional<std::span<const std::uint8_t>> bytes(const platform::AssetStore& store,
                                                              const Asset& asset, std::ostream& errors);
    // For a caller whose decoder refused the bytes.
    static void reportUndecodable(const Asset& asset, std::string_view reason, std::ostream& errors);
    // The asset's text (the collision maps), or none after reporting it missing.
    static std::optional<std::string_view> text(const platform::AssetStore& store, const Asset& asset,
                                                std::ostream& errors);
};

}  // namespace resource
