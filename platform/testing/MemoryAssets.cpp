/*
 * Looks names up in a map in memory first and in the store beneath second; the ways to add an
 * asset all end in one insert that replaces an earlier entry.
 */
#include "platform/testing/MemoryAssets.h"

#include "platform/testing/PngHeader.h"

namespace platform::testing {

std::optional<std::span<const std::uint8_t>> MemoryAssets::find(std::string_view name) const {
    if (auto found = files_.find(name); found != files_.end()) {
        // The span points into the map's own bytes: adding the same name again or dropping it ends
        // its use.
        return std::span<const std::uint8_t>(found->second);
    }
    return under_ != nullptr ? under_->find(name) : std::nullopt;
}

void MemoryAssets::add(std::string_view name, std::vector<std::uint8_t> bytes) {
    files_.insert_or_assign(std::string(name), std::move(bytes));
}

void MemoryAssets::addText(std::string_view name, std::string_view text) {
    add(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void MemoryAssets::addPicture(std::string_view name, int width, int height) {
    add(name, pngHeader(width, height));
}

// Uncovers the asset of that name in the store beneath, if there is one; an unknown name changes
// nothing.
void MemoryAssets::drop(std::string_view name) {
    if (auto found = files_.find(name); found != files_.end()) {
        files_.erase(found);
    }
}

}  // namespace platform::testing
