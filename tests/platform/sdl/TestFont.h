#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace platform::testing_sdl {

// The main face as the build embeds it, read from the system's font package.
inline std::vector<std::uint8_t> mainFaceBytes() {
    std::ifstream file(RALVORIA_TEST_MAIN_FONT, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace platform::testing_sdl
