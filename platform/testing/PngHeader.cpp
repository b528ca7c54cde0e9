/*
 * Writes a fixed start of 16 bytes, then width and height in 4 bytes each, 24 in all.
 */
#include "platform/testing/PngHeader.h"

namespace platform::testing {

std::vector<std::uint8_t> pngHeader(int width, int height) {
    std::vector<std::uint8_t> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                    0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (int value : {width, height}) {
        for (int shift : {24, 16, 8, 0}) {
            // Highest byte first: 800 is 0x320 and goes out as 0, 0, 3, 32.
            bytes.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(value) >> shift) & 0xFF));
        }
    }
    return bytes;
}

}  // namespace platform::testing
