#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pack {

// Collects named files and writes them as one asset pack blob (the layout EmbeddedAssetStore reads).
// The bytes depend only on the names and contents, never on the order of adding.
class PackWriter {
  public:
    // Throws std::invalid_argument when the name is empty or already taken.
    void add(const std::string& name, std::vector<std::uint8_t> contents);
    std::vector<std::uint8_t> write() const;
    std::size_t size() const { return entries_.size(); }

  private:
    std::map<std::string, std::vector<std::uint8_t>> entries_;
};

}  // namespace pack
