#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/video/Renderer.h"

namespace platform {

// The colour and size of a PNG that is one flat colour.
struct FlatPicture {
    Color color;
    int width = 0;
    int height = 0;
};

// Reads a PNG row by row, holding one row at a time, to tell whether every pixel is the same colour,
// so a large flat picture never has to be decoded whole. Interlaced pictures are not looked into.
class FlatPngReader {
  public:
    // The picture's colour (as straight RGBA) and size when it is flat; nullopt when it is not, is
    // interlaced, or is not a PNG that can be read.
    static std::optional<FlatPicture> read(std::span<const std::uint8_t> encoded);
};

}  // namespace platform
