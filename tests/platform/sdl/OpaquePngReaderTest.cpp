/*
 * Compares two routes from the same PNG bytes to a texture: OpaquePngReader's own, and SDL_image
 * decoding the picture whole into a surface. Test pictures are generated, saved by SDL_image and
 * read back as bytes; both textures are then drawn with the same sequence of copies, and the
 * output bytes must be equal. The fixture's single output surface is reused, so a drawing has to
 * be copied out before the next one starts. A second test feeds the reader bytes it must refuse.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl/OpaquePngReader.h"
#include "platform/sdl/SdlDeleter.h"
#include "platform/sdl/SdlLibraries.h"

namespace platform {
namespace {

// The copies made in drawn() fit inside this size: the largest ends at x 40 + 110.5 = 150.5 and y
// 30 + 64.2 = 94.2, so clipping hides no difference.
constexpr int kOutputWidth = 160;
constexpr int kOutputHeight = 100;

class OpaquePngReaderTest : public testing::Test {
  protected:
    // Declaration order matters here: members are destroyed in reverse, so the renderer goes
    // before the surface it draws into, and the libraries object outlives both.
    SdlLibraries libraries_{true};
    SdlPtr<SDL_Surface> output_{
        SDL_CreateRGBSurfaceWithFormat(0, kOutputWidth, kOutputHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
    SdlPtr<SDL_Renderer> renderer_{SDL_CreateSoftwareRenderer(output_.get())};
    // The test's name is part of the path, so two tests of this fixture running at once do not
    // overwrite each other's picture.
    std::string path_ = testing::TempDir() + "opaque_png_reader_test_" +
                        testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";

    ~OpaquePngReaderTest() override { std::remove(path_.c_str()); }

    // A width x height picture of every colour a little different, in the given SDL format, saved
    // as a PNG by SDL_image.
    std::vector<std::uint8_t> encoded(Uint32 format, int width, int height) {
        // RGBA32 means the bytes R, G, B, A in memory on any byte order, which lets the loop below
        // write plain bytes.
        SdlPtr<SDL_Surface> surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        for (int y = 0; y < height; ++y) {
            auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < width; ++x) {
                // The colour casts wrap modulo 256, for example x 37 gives 259 and so 3. Alpha
                // stays within 200 to 255, so in a format that keeps alpha the picture is
                // translucent at x 0 (200) and opaque at x 55 (255).
                const std::uint8_t pixel[4] = {
                    static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                    static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(200 + x % 56)};
                std::copy(pixel, pixel + 4, row + x * 4);
            }
        }
        // The format decides which kind of picture results: RGB24 has no alpha channel and drops
        // the translucency, RGBA32 keeps it.
        SdlPtr<SDL_Surface> converted(SDL_ConvertSurfaceFormat(surface.get(), format, 0));
        EXPECT_TRUE(converted) << SDL_GetError();
        EXPECT_EQ(IMG_SavePNG(converted.get(), path_.c_str()), 0) << IMG_GetError();
        std::ifstream file(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // The texture SDL makes from the picture decoded whole.
    SdlPtr<SDL_Texture> sdlTexture(const std::vector<std::uint8_t>& png) {
        SdlPtr<SDL_Surface> decoded(
            IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1));
        EXPECT_TRUE(decoded) << IMG_GetError();
        return SdlPtr<SDL_Texture>(SDL_CreateTextureFromSurface(renderer_.get(), decoded.get()));
    }

    // The output after the texture is drawn in the ways the game draws pictures: copied whole,
    // scaled down, and blended, tinted, scaled up and mirrored, over a background it partly covers.
    std::vector<std::uint8_t> drawn(SDL_Texture& texture) {
        SDL_SetRenderDrawColor(renderer_.get(), 10, 20, 30, 255);
        // Clearing first makes the result independent of whatever the previous call left on the
        // shared output.
        SDL_RenderClear(renderer_.get());
        SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_NONE);
        SDL_Rect whole{0, 0, 60, 40};
        SDL_RenderCopy(renderer_.get(), &texture, nullptr, &whole);
        SDL_FRect smaller{60, 0, 33.3f, 18.5f};
        SDL_RenderCopyF(renderer_.get(), &texture, nullptr, &smaller);
        SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_BLEND);
        // The alpha and colour modulation stay set on the texture after the call, so a second
        // drawing of the same texture would start out tinted. The test draws each texture once.
        SDL_SetTextureAlphaMod(&texture, 128);
        SDL_SetTextureColorMod(&texture, 250, 120, 60);
        SDL_Rect part{5, 3, 20, 10};
        SDL_FRect larger{40, 30, 110.5f, 64.2f};
        SDL_RenderCopyExF(renderer_.get(), &texture, &part, &larger, 0, nullptr, SDL_FLIP_HORIZONTAL);
        const auto* bytes = static_cast<const std::uint8_t*>(output_->pixels);
        return {bytes, bytes + output_->pitch * output_->h};
    }
};

TEST_F(OpaquePngReaderTest, MakesTheTextureThatSdlMakesFromTheDecodedPicture) {
    // 60x40 fills the first rectangle of drawn() unscaled, 61x47 has to be squeezed into it by
    // uneven factors, and 1x1 is the smallest picture there can be.
    const struct {
        int width;
        int height;
    } sizes[] = {{60, 40}, {61, 47}, {1, 1}};
    for (const auto& size : sizes) {
        const std::vector<std::uint8_t> png = encoded(SDL_PIXELFORMAT_RGB24, size.width, size.height);
        std::unique_ptr<SdlTexture> read = OpaquePngReader::read(*renderer_, png);
        SdlPtr<SDL_Texture> reference = sdlTexture(png);
        ASSERT_TRUE(read && reference) << size.width << "x" << size.height;
        EXPECT_TRUE(read->opaque());
        EXPECT_EQ(read->width(), size.width);
        EXPECT_EQ(read->height(), size.height);
        Uint32 readFormat = 0;
        Uint32 referenceFormat = 0;
        SDL_QueryTexture(read->handle(), &readFormat, nullptr, nullptr, nullptr);
        SDL_QueryTexture(reference.get(), &referenceFormat, nullptr, nullptr, nullptr);
        // One side is a std::string so that the names are compared by content and not as pointers;
        // a mismatch then prints readable format names.
        EXPECT_EQ(SDL_GetPixelFormatName(readFormat), std::string(SDL_GetPixelFormatName(referenceFormat)));
        EXPECT_EQ(drawn(*read->handle()), drawn(*reference)) << size.width << "x" << size.height;
    }
}

// Pictures with see-through pixels or a palette, and bytes that are no whole PNG, are left to the
// general decoder.
TEST_F(OpaquePngReaderTest, LeavesOtherPicturesAlone) {
    const std::vector<std::uint8_t> translucent = encoded(SDL_PIXELFORMAT_RGBA32, 30, 20);
    const std::vector<std::uint8_t> opaque = encoded(SDL_PIXELFORMAT_RGB24, 30, 20);
    // Shows that the uncut bytes are accepted, so the refusals of the two shortened copies below
    // come from the cut alone.
    ASSERT_TRUE(OpaquePngReader::read(*renderer_, opaque));
    // The closing IEND chunk of a PNG takes 12 bytes, so dropping 40 also cuts into what comes
    // before it.
    const std::vector<std::uint8_t> truncated(opaque.begin(), opaque.end() - 40);
    // A PNG's signature (8 bytes) and IHDR chunk (25) make 33, so 40 bytes hold a complete header
    // and just 7 bytes of what follows.
    const std::vector<std::uint8_t> headerOnly(opaque.begin(), opaque.begin() + 40);
    const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    for (const std::vector<std::uint8_t>* bytes : {&translucent, &truncated, &headerOnly, &garbage}) {
        EXPECT_FALSE(OpaquePngReader::read(*renderer_, *bytes)) << bytes->size() << " bytes";
    }
}

}  // namespace
}  // namespace platform
