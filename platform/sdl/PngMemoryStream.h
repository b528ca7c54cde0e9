#pragma once

#include <png.h>

#include <cstdint>
#include <span>

namespace platform {

// Feeds libpng from encoded bytes in memory; reading past their end is a libpng error.
class PngMemoryStream {
  public:
    explicit PngMemoryStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Whether the bytes start with the PNG signature.
    bool isPng() const;
    // Makes png read from this stream, which must outlive the reading.
    void attach(png_structp png);

  private:
    static void read(png_structp png, png_bytep out, png_size_t count);

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace platform
