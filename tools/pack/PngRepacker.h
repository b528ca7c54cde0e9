#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pack {

// Rewrites a PNG with the same header and the same samples, every row unfiltered and deflated at the
// highest level. On the game's flat-coloured art this comes out about as small, and decodes about
// three times as fast: the decoder no longer undoes a filter on every row.
class PngRepacker {
  public:
    // None for anything but a non-interlaced PNG of 8-bit gray, gray and alpha, RGB or RGBA samples
    // without a chunk that bears on its pixels (palette, transparency, gamma, colour space): those
    // are packed as they are.
    static std::optional<std::vector<std::uint8_t>> unfiltered(std::span<const std::uint8_t> png);
};

}  // namespace pack
