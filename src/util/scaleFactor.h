#pragma once

#include <cstdint>

namespace util {

// SCALE_FACTOR, the game's one size step (1, 2 or 3) by which screens choose their pictures, sizes and
// positions, for a screen of width by height pixels: 3 when wider than 1280; else 2 when 1280 wide,
// wider than 890 or taller than 490; else 1.
std::uint32_t scaleFactorFor(std::uint32_t width, std::uint32_t height);

// SCALE_FACTOR of the running game, as GlobalData keeps it, held within 1..3; 1 before GlobalData
// exists.
int scaleFactor();

}  // namespace util
