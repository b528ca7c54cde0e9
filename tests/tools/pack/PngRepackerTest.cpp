/*
 * Builds small PNGs in memory with libpng and checks which of them pack::PngRepacker::unfiltered
 * rewrites and which it declines by returning no value. picture() makes the input from a Form, and
 * look() decodes any PNG to a Seen, so two files are compared by header form and pixels, whatever
 * their compressed bytes are. The last test applies look() to the pictures in the art folder and
 * to their copies in the EmbeddedAssetStore.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/EmbeddedAssetStore.h"
#include "tools/pack/PngRepacker.h"

namespace {

// A picture as libpng's simplified reader makes it: its header's form and its pixels as RGBA.
struct Seen {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    png_uint_32 format = 0;
    std::vector<std::uint8_t> rgba;
    bool operator==(const Seen&) const = default;
};

// Returns nullopt when libpng cannot read the header or the pixels. The result owns its pixels, so
// the input bytes may be a temporary.
std::optional<Seen> look(std::span<const std::uint8_t> png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
    // The file's own format has to be copied here, because the next line overwrites it with the
    // layout wanted for the output. Without this copy, a grey picture turned into RGBA would
    // compare equal to the grey one.
    Seen seen{image.width, image.height, image.format, {}};
    image.format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE depends on image.format, so it is taken after the switch to RGBA: 37 x 23
    // pixels need 3404 bytes. The row stride of 0 passed below means tightly packed rows.
    seen.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, seen.rgba.data(), 0, nullptr)) return std::nullopt;
    return seen;
}

enum class Extra { none, transparency, gamma };

// The tests fill this by position, so the order of the fields matters. The defaults describe an
// 8-bit RGBA picture without interlacing.
struct Form {
    int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    int interlace = PNG_INTERLACE_NONE;
    Extra extra = Extra::none;
};

// libpng hands over its output in pieces, and the io pointer set by png_set_write_fn is the vector
// that collects them.
void append(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

// A vector has nothing to flush, but the callback is still needed: given a null one, libpng falls
// back to its own flush, which treats the io pointer as a FILE*.
void flush(png_structp) {}

int channelsOf(int colorType) {
    switch (colorType) {
        case PNG_COLOR_TYPE_GRAY:
        case PNG_COLOR_TYPE_PALETTE:
            return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        default:
            return 4;
    }
}

// A picture of varied samples in the form, written with libpng's adaptive filters, as cairo does.
std::vector<std::uint8_t> picture(const Form& form) {
    constexpr png_uint_32 kWidth = 37;
    constexpr png_uint_32 kHeight = 23;
    // The division is exact for the depths used here: 16-bit RGBA gives 37 * (4 * 16 / 8) = 296
    // bytes a row. A depth below 8 would be rounded down, to 0 for 1-bit grey.
    const std::size_t rowBytes =
        kWidth * static_cast<std::size_t>(channelsOf(form.colorType) * form.bitDepth / 8);
    std::vector<std::uint8_t> samples(rowBytes * kHeight);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The cast wraps modulo 256: sample 480 is 53 + 12 * 17 = 257, stored as 1.
        samples[i] = static_cast<std::uint8_t>(i / 9 + (i % 13) * 17);
    }
    std::vector<png_bytep> rows;
    // The rows point into samples, which must therefore not be resized before the picture is
    // written.
    for (png_uint_32 y = 0; y < kHeight; ++y) rows.push_back(samples.data() + y * rowBytes);
    // With 256 entries, any sample byte is a valid palette index.
    std::vector<png_color> palette(256);
    for (int i = 0; i < 256; ++i)
        palette[static_cast<std::size_t>(i)] = {png_byte(i), png_byte(255 - i), png_byte(i / 2)};
    const png_byte opaque[1] = {128};
    std::vector<std::uint8_t> png;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    // libpng reports errors by jumping back here with a non-zero value. The vectors are all
    // constructed above this line, so the jump skips no destructor.
    if (setjmp(png_jmpbuf(writer)) == 0) {
        png_set_write_fn(writer, &png, append, flush);
        png_set_IHDR(writer, info, kWidth, kHeight, form.bitDepth, form.colorType, form.interlace,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (form.colorType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(writer, info, palette.data(), 256);
        if (form.extra == Extra::transparency) png_set_tRNS(writer, info, opaque, 1, nullptr);
        if (form.extra == Extra::gamma) png_set_gAMA(writer, info, 1.0 / 2.2);
        png_set_rows(writer, info, rows.data());
        png_write_png(writer, info, PNG_TRANSFORM_IDENTITY, nullptr);
    } else {
        ADD_FAILURE() << "libpng failed to write the test picture";
    }
    png_destroy_write_struct(&writer, &info);
    return png;
}

TEST(PngRepacker, KeepsTheHeaderAndEverySampleOfThePlainForms) {
    for (const int colorType :
         {PNG_COLOR_TYPE_RGB_ALPHA, PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA}) {
        SCOPED_TRACE(colorType);
        const auto original = picture({colorType});
        const auto repacked = pack::PngRepacker::unfiltered(original);
        ASSERT_TRUE(repacked.has_value());
        const auto before = look(original);
        // Two empty optionals compare equal, so without this check a pair of unreadable pictures
        // would pass the comparison below.
        ASSERT_TRUE(before.has_value());
        EXPECT_EQ(look(*repacked), before);
        // The header itself is unchanged: size, bit depth, colour type, interlace.
        EXPECT_TRUE(std::equal(original.begin() + 8, original.begin() + 33, repacked->begin() + 8));
    }
}

TEST(PngRepacker, LeavesOtherFormsAndOtherBytesAlone) {
    const auto rgba = picture({});
    const std::vector<std::uint8_t> truncated(rgba.begin(),
                                              rgba.begin() + static_cast<std::ptrdiff_t>(rgba.size() / 2));
    const std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    // The first five pictures each add one feature to an 8-bit form without interlacing: a
    // palette, 16-bit samples, Adam7, tRNS or gAMA. The other three are a PNG cut in half, plain
    // text and no bytes at all. The index printed on failure counts from 0, so 5 is the cut file.
    const std::vector<std::vector<std::uint8_t>> kept{
        picture({PNG_COLOR_TYPE_PALETTE}),
        picture({PNG_COLOR_TYPE_RGB_ALPHA, 16}),
        picture({PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_ADAM7}),
        picture({PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE, Extra::transparency}),
        picture({PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, Extra::gamma}),
        truncated,
        text,
        {},
    };
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_FALSE(pack::PngRepacker::unfiltered(kept[i]).has_value()) << i;
    }
}

// A file that cannot be opened gives an empty vector, which look() then turns into nullopt.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PngRepacker, EveryEmbeddedPictureShowsThePixelsTheArtToolDrew) {
    const platform::EmbeddedAssetStore store;
    const std::filesystem::path art = RALVORIA_ASSET_DIR "/art";
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
        if (entry.path().extension() != ".png") continue;
        // The store is searched by the path relative to the art folder, with forward slashes on
        // every platform.
        const std::string name = std::filesystem::relative(entry.path(), art).generic_string();
        SCOPED_TRACE(name);
        const auto embedded = store.find(name);
        ASSERT_TRUE(embedded.has_value());
        const auto drawn = look(readFile(entry.path()));
        ASSERT_TRUE(drawn.has_value());
        EXPECT_EQ(look(*embedded), drawn);
        ++pictures;
    }
    // Keeps the test from passing when the folder holds few pictures or none, as the loop would
    // then check little or nothing.
    EXPECT_GT(pictures, 100);
}

}  // namespace
