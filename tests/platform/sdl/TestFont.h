#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/AssetStore.h"

namespace platform::testing_sdl {

// The main face as the build embeds it, read from the system's font package.
inline std::vector<std::uint8_t> mainFaceBytes() {
    std::ifstream file(RALVORIA_TEST_MAIN_FONT, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// An asset store over files held in memory.
class MemoryAssetStore : public AssetStore {
  public:
    void add(const std::string& name, std::vector<std::uint8_t> bytes) { files_[name] = std::move(bytes); }

    std::optional<std::span<const std::uint8_t>> find(std::string_view name) const override {
        auto file = files_.find(std::string(name));
        if (file == files_.end()) {
            return std::nullopt;
        }
        return std::span<const std::uint8_t>(file->second);
    }

  private:
    std::map<std::string, std::vector<std::uint8_t>> files_;
};

}  // namespace platform::testing_sdl
