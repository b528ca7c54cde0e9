/*
 * Draws pictures with SDL, saves them as PNG files and passes their bytes to FlatPngReader::read,
 * which gives the size and colour of a picture of one colour and an empty result for others. The
 * fixture sets up the SDL libraries and removes the file after each test. The parameterised cases
 * vary the format, the size and the place of an odd pixel, and the last test feeds in damaged or
 * foreign bytes.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl/FlatPngReader.h"
#include "platform/sdl/SdlDeleter.h"
#include "platform/sdl/SdlLibraries.h"

namespace platform {
namespace {

// Works only while a test is running, as there is no current test info otherwise. Parameterised
// names contain a slash, as in a name ending in /OnePixel, which would read as a directory in the
// path; it becomes an underscore.
std::string fileNameOfCurrentTest() {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

// A picture of one colour in the given SDL format, with an optional odd pixel.
struct PictureCase {
    // Also becomes the last part of the test's name, so it must be unique among the cases and use
    // only letters, digits and underscores.
    const char* name;
    Uint32 format;
    int width;
    int height;
    int oddX = -1;  // the pixel of another colour, none when negative
    int oddY = -1;
    bool flat = true;
};

class FlatPngReaderTest : public testing::TestWithParam<PictureCase> {
  protected:
    SdlLibraries libraries_{true};
    // Named after the test, as CTest runs the cases side by side.
    std::string path_ = testing::TempDir() + "flat_png_reader_test_" + fileNameOfCurrentTest() + ".png";

    // Runs after a failed test too. The result of remove is ignored, so a file that was never
    // written does no harm.
    ~FlatPngReaderTest() override { std::remove(path_.c_str()); }

    // The case's picture in colour (30, 60, 90, 180), saved as a PNG by SDL_image.
    std::vector<std::uint8_t> encoded(const PictureCase& c) {
        SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, c.format));
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
        // return the bytes.
        EXPECT_TRUE(surface) << SDL_GetError();
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 30, 60, 90, 180));
        // Only oddX decides whether there is an odd pixel, so a case that sets it must set oddY as
        // well.
        if (c.oddX >= 0) {
            SDL_Rect odd{c.oddX, c.oddY, 1, 1};
            // Differs from the rest by one step of blue, 91 against 90, so a reader that compares
            // colours loosely is caught.
            SDL_FillRect(surface.get(), &odd, SDL_MapRGBA(surface->format, 30, 60, 91, 180));
        }
        EXPECT_EQ(IMG_SavePNG(surface.get(), path_.c_str()), 0) << IMG_GetError();
        std::ifstream file(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

TEST_P(FlatPngReaderTest, TellsAFlatPictureAndItsColourFromItsRows) {
    const PictureCase& c = GetParam();
    const auto flat = FlatPngReader::read(encoded(c));
    // Ends the test on a mismatch, which keeps the lines below from reading through an empty
    // result.
    ASSERT_EQ(flat.has_value(), c.flat);
    if (!c.flat) {
        return;
    }
    EXPECT_EQ(flat->width, c.width);
    EXPECT_EQ(flat->height, c.height);
    // RGBA32 is the only format with alpha among the cases; a case in another such format needs
    // this line widened. RGB888 drops the 180, so the colour must come back opaque, with 255.
    const bool hasAlpha = c.format == SDL_PIXELFORMAT_RGBA32;
    EXPECT_EQ(flat->color.r, 30);
    EXPECT_EQ(flat->color.g, 60);
    EXPECT_EQ(flat->color.b, 90);
    EXPECT_EQ(flat->color.a, hasAlpha ? 180 : 255);
}

// The odd pixels sit at the end of the first row, the start of the last row and inside a middle
// one, so a reader that samples a few pixels or stops early would wrongly call these pictures
// flat.
INSTANTIATE_TEST_SUITE_P(
    Pictures, FlatPngReaderTest,
    testing::Values(PictureCase{"FlatTranslucent", SDL_PIXELFORMAT_RGBA32, 700, 300},
                    PictureCase{"FlatWithoutAlpha", SDL_PIXELFORMAT_RGB888, 40, 500},
                    PictureCase{"OnePixel", SDL_PIXELFORMAT_RGBA32, 1, 1},
                    PictureCase{"OddInTheFirstRow", SDL_PIXELFORMAT_RGBA32, 700, 300, 699, 0, false},
                    PictureCase{"OddInTheLastRow", SDL_PIXELFORMAT_RGBA32, 700, 300, 0, 299, false},
                    PictureCase{"OddInTheMiddle", SDL_PIXELFORMAT_RGB888, 40, 500, 20, 250, false}),
    [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

// A plain TEST_F on a parameterised fixture: GetParam has no value here, so the test builds its
// own case.
TEST_F(FlatPngReaderTest, RefusesBytesThatAreNoWholePng) {
    auto png = encoded(PictureCase{"Flat", SDL_PIXELFORMAT_RGBA32, 700, 300});
    // The whole file must be accepted first, or the refusals below would prove nothing.
    ASSERT_TRUE(FlatPngReader::read(png));
    // The PNG signature and header chunk take 33 bytes, so 40 bytes still give the size but hold
    // no complete picture data.
    const std::vector<std::uint8_t> header(png.begin(), png.begin() + 40);
    std::vector<std::uint8_t> corrupt = png;
    // Flipping all bits guarantees that the byte changes, while the length of the file stays
    // right.
    corrupt[corrupt.size() / 2] ^= 0xff;
    const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_FALSE(FlatPngReader::read(header));
    EXPECT_FALSE(FlatPngReader::read(corrupt));
    EXPECT_FALSE(FlatPngReader::read(garbage));
    EXPECT_FALSE(FlatPngReader::read({}));
}

}  // namespace
}  // namespace platform
