#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetStore.h"

namespace platform::testing {

// Assets held in memory by name. Built over another store (the embedded pack), it answers the names
// it does not hold from that one, so a test replaces a few assets and keeps the rest.
class MemoryAssets : public AssetStore {
  public:
    MemoryAssets() = default;
    explicit MemoryAssets(const AssetStore* under) : under_(under) {}

    std::optional<std::span<const std::uint8_t>> find(std::string_view name) const override;

    void add(std::string_view name, std::vector<std::uint8_t> bytes);
    // Bytes that read as the text: a map, or a sound named so the fake output's playbacks tell it.
    void addText(std::string_view name, std::string_view text);
    // A PNG header of that size, which the recording renderer decodes.
    void addPicture(std::string_view name, int width, int height);
    void drop(std::string_view name);

  private:
    const AssetStore* under_ = nullptr;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> files_;
};

}  // namespace platform::testing
