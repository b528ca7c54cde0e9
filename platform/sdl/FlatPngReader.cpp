#include "platform/sdl/FlatPngReader.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

#include "platform/sdl/PngMemoryStream.h"

namespace platform {

namespace {

// libpng reports errors by longjmp; warnings are not worth a line.
void quietWarning(png_structp, png_const_charp) {}

// Every pixel of the RGBA row the same as its first.
bool rowFlat(const std::vector<std::uint8_t>& row) {
    for (std::size_t x = 4; x < row.size(); x += 4) {
        if (std::memcmp(row.data() + x, row.data(), 4) != 0) {
            return false;
        }
    }
    return true;
}

// Reads the rows as 8-bit RGBA, comparing each with the first; the caller has set the jump buffer.
// Both rows belong to the caller, so a longjmp out of here leaks nothing.
bool allRowsFlat(png_structp png, png_infop info, int width, int height, std::vector<std::uint8_t>& first,
                 std::vector<std::uint8_t>& row) {
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) {
        return false;
    }
    first.resize(static_cast<std::size_t>(width) * 4);
    png_read_row(png, first.data(), nullptr);
    if (!rowFlat(first)) {
        return false;
    }
    row.resize(first.size());
    for (int y = 1; y < height; ++y) {
        png_read_row(png, row.data(), nullptr);
        if (row != first) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<FlatPicture> FlatPngReader::read(std::span<const std::uint8_t> encoded) {
    PngMemoryStream stream(encoded);
    if (!stream.isPng()) {
        return std::nullopt;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, quietWarning);
    if (png == nullptr) {
        return std::nullopt;
    }
    png_infop info = png_create_info_struct(png);
    // Declared before the jump point so a longjmp leaves them intact and they are freed once.
    std::vector<std::uint8_t> first;
    std::vector<std::uint8_t> row;
    std::optional<FlatPicture> flat;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        stream.attach(png);
        png_read_info(png, info);
        const int width = static_cast<int>(png_get_image_width(png, info));
        const int height = static_cast<int>(png_get_image_height(png, info));
        const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
        if (!interlaced && width > 0 && height > 0 && allRowsFlat(png, info, width, height, first, row)) {
            flat = FlatPicture{Color{first[0], first[1], first[2], first[3]}, width, height};
        }
    }
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    return flat;
}

}  // namespace platform
