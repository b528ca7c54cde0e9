#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

// The assets embedded in the executable, found by file name (as "assets/bruno.png").
class AssetStore {
public:
    virtual ~AssetStore() = default;
    virtual std::optional<std::span<const std::uint8_t>> find(std::string_view name) const = 0;
};

}  // namespace platform
