#pragma once

#include <cstdint>
#include <vector>

namespace platform::testing {

// The first bytes of a PNG of the given size (signature and the start of its IHDR chunk): all the
// recording renderer reads of a picture.
std::vector<std::uint8_t> pngHeader(int width, int height);

}  // namespace platform::testing
