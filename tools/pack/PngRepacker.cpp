/*
 * Decodes a PNG held in memory to its raw samples, then encodes those samples again with no row
 * filter at the highest deflate level. The entry point runs decode, which admits only plain 8-bit
 * forms, and then encode; both share one Samples object. libpng reads and writes through callbacks
 * on memory buffers, and its errors jump back into decode or encode, which then return false, so
 * the caller gets nullopt.
 */
#include "tools/pack/PngRepacker.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>

namespace pack {
namespace {

struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // Compares with what is left, as at never passes the size: with 10 bytes and at = 8, a request
    // for 4 exceeds the remaining 2 and jumps out through png_error.
    if (count > reader->bytes.size() - reader->at) {
        png_error(png, "truncated");
    }
    std::memcpy(out, reader->bytes.data() + reader->at, count);
    reader->at += count;
}

void appendToMemory(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

// Must be given although it does nothing: with a null flush function libpng falls back to its own,
// which treats the io pointer as a FILE*.
void flushNothing(png_structp) {}

// libpng reports errors by longjmp; warnings are not worth a line.
void quietWarning(png_structp, png_const_charp) {}

// The entries of rows point into bytes, so bytes must not be resized or the struct copied while
// rows is in use.
struct Samples {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int colorType = 0;
    std::size_t rowBytes = 0;
    std::vector<std::uint8_t> bytes;
    std::vector<png_bytep> rows;
};

constexpr png_uint_32 kChunksBearingOnPixels = PNG_INFO_PLTE | PNG_INFO_tRNS | PNG_INFO_gAMA | PNG_INFO_sRGB |
                                               PNG_INFO_iCCP | PNG_INFO_cHRM | PNG_INFO_sBIT;

bool plainSamples(png_structp png, png_infop info) {
    const int colorType = png_get_color_type(png, info);
    const bool plainType = colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA ||
                           colorType == PNG_COLOR_TYPE_RGB || colorType == PNG_COLOR_TYPE_RGB_ALPHA;
    // The mask test demands that none of these chunks is present, because encode writes only the
    // header and the samples and would lose them.
    return plainType && png_get_bit_depth(png, info) == 8 &&
           png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
           png_get_valid(png, info, kChunksBearingOnPixels) == 0;
}

// The samples as stored, without any transformation; the caller has set the jump buffer.
void readSamples(png_structp png, png_infop info, Samples& samples) {
    samples.width = png_get_image_width(png, info);
    samples.height = png_get_image_height(png, info);
    samples.colorType = png_get_color_type(png, info);
    samples.rowBytes = png_get_rowbytes(png, info);
    // Sized before the row pointers are taken; an RGBA picture 3 pixels wide has 12 bytes a row,
    // so row 2 starts at byte 24.
    samples.bytes.resize(samples.rowBytes * samples.height);
    samples.rows.resize(samples.height);
    for (png_uint_32 y = 0; y < samples.height; ++y) {
        samples.rows[y] = samples.bytes.data() + y * samples.rowBytes;
    }
    png_read_image(png, samples.rows.data());
    // Reads on to the end chunk, so a file cut off after its pixels is rejected too.
    png_read_end(png, nullptr);
}

bool decode(std::span<const std::uint8_t> encoded, Samples& samples) {
    if (encoded.size() < 8 || png_sig_cmp(encoded.data(), 0, 8) != 0) {
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, quietWarning);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    MemoryReader reader{encoded};
    bool decoded = false;
    // A libpng error returns here with a non-zero value, skipping to the cleanup with decoded
    // still false.
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &reader, readFromMemory);
        png_read_info(png, info);
        if (plainSamples(png, info)) {
            readSamples(png, info, samples);
            decoded = true;
        }
    }
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    return decoded;
}

bool encode(Samples& samples, std::vector<std::uint8_t>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, quietWarning);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    bool encoded = false;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_set_write_fn(png, &out, appendToMemory, flushNothing);
        png_set_IHDR(png, info, samples.width, samples.height, 8, samples.colorType, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, Z_BEST_COMPRESSION);
        png_set_rows(png, info, samples.rows.data());
        png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
        encoded = true;
    }
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    return encoded;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> PngRepacker::unfiltered(std::span<const std::uint8_t> png) {
    Samples samples;
    std::vector<std::uint8_t> out;
    if (!decode(png, samples) || !encode(samples, out)) {
        // Bytes written before a failure are dropped with out.
        return std::nullopt;
    }
    return out;
}

}  // namespace pack
