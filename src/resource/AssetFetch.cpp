/*
 * Looks assets up in the store by pack name and writes one line to the error stream when a lookup
 * or a decode fails, leaving the caller to carry on.
 */
#include "src/resource/AssetFetch.h"

#include <ostream>

namespace resource {

std::optional<std::span<const std::uint8_t>> AssetFetch::bytes(const platform::AssetStore& store,
                                                               const Asset& asset, std::ostream& errors) {
    // Only packName takes part in the lookup; constant and file merely feed the message. An entry
    // of zero bytes still counts as found.
    auto found = store.find(asset.packName);
    if (!found) {
        errors << "Ralvoria: asset " << asset.constant << " (" << asset.file << ", packed as "
               << asset.packName << ") is missing; going on without it\n";
    }
    return found;
}

void AssetFetch::reportUndecodable(const Asset& asset, std::string_view reason, std::ostream& errors) {
    errors << "Ralvoria: asset " << asset.constant << " (" << asset.file << ", packed as " << asset.packName
           << ") cannot be decoded: " << reason << "; going on without it\n";
}

std::optional<std::string_view> AssetFetch::text(const platform::AssetStore& store, const Asset& asset,
                                                 std::ostream& errors) {
    const auto found = bytes(store, asset, errors);
    if (!found) return std::nullopt;
    // The view points at the store's bytes, not a copy, and promises no terminating zero, so use
    // its size.
    return std::string_view(reinterpret_cast<const char*>(found->data()), found->size());
}

}  // namespace resource
