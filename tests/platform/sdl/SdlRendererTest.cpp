#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform {
namespace {

constexpr std::uint8_t kRed[4] = {255, 0, 0, 255};
constexpr std::uint8_t kGreen[4] = {0, 255, 0, 255};

std::vector<std::uint8_t> pixels(std::initializer_list<const std::uint8_t*> colours) {
    std::vector<std::uint8_t> rgba;
    for (const std::uint8_t* colour : colours) {
        rgba.insert(rgba.end(), colour, colour + 4);
    }
    return rgba;
}

std::string fileNameOfCurrentTest() {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

class SdlRendererTest : public testing::Test {
  protected:
    static constexpr int kWidth = 8;
    static constexpr int kHeight = 4;

    SdlLibraries libraries_{true};
    std::unique_ptr<SdlRenderer> renderer_ = SdlRenderer::offscreen(kWidth, kHeight);
    std::string shotPath_ = testing::TempDir() + "sdl_renderer_test_" + fileNameOfCurrentTest() + ".png";

    ~SdlRendererTest() override { std::remove(shotPath_.c_str()); }

    // The screenshot read back from its file.
    SdlPtr<SDL_Surface> shot() {
        EXPECT_TRUE(renderer_->saveScreenshot(shotPath_)) << renderer_->lastError();
        SdlPtr<SDL_Surface> loaded(IMG_Load(shotPath_.c_str()));
        EXPECT_TRUE(loaded) << IMG_GetError();
        return SdlPtr<SDL_Surface>(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }

    static SDL_Color pixelAt(SDL_Surface& surface, int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }
};

void expectColour(SDL_Color actual, SDL_Color expected, int tolerance = 2) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

TEST_F(SdlRendererTest, ScreenshotHasTheOutputSizeAndTheClearColour) {
    EXPECT_EQ(renderer_->outputWidth(), kWidth);
    EXPECT_EQ(renderer_->outputHeight(), kHeight);
    renderer_->clear(Color{10, 20, 30, 0});
    auto surface = shot();
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->w, kWidth);
    EXPECT_EQ(surface->h, kHeight);
    expectColour(pixelAt(*surface, 7, 3), {10, 20, 30, 255}, 0);
}

TEST_F(SdlRendererTest, ReadPixelsGivesWhatTheScreenshotSaves) {
    renderer_->clear(Color{10, 20, 30, 255});
    renderer_->fillRect({2, 1, 3, 2}, Color{200, 100, 50, 255});
    const auto read = renderer_->readPixels();
    ASSERT_TRUE(read) << renderer_->lastError();
    ASSERT_EQ(read->format->format, SDL_PIXELFORMAT_RGBA32);
    auto saved = shot();
    ASSERT_TRUE(saved);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{2, 1}, std::pair{4, 2}, std::pair{5, 3}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        expectColour(pixelAt(*read, x, y), pixelAt(*saved, x, y), 0);
    }
    expectColour(pixelAt(*read, 3, 2), {200, 100, 50, 255}, 0);
}

struct DrawCase {
    const char* name;
    Color clear;
    DrawStyle style;
    SDL_Color left;   // the pixel at x 0 of a red|green texture drawn over the left 4 x 2 pixels
    SDL_Color right;  // the pixel at x 3
};

class SdlRendererDrawTest : public SdlRendererTest, public testing::WithParamInterface<DrawCase> {};

TEST_P(SdlRendererDrawTest, DrawsTheTextureWithItsStyle) {
    const DrawCase& c = GetParam();
    auto texture = renderer_->createTexture(pixels({kRed, kGreen}), 2, 1);
    ASSERT_TRUE(texture);
    renderer_->clear(c.clear);
    renderer_->drawTexture(*texture, Rect{0, 0, 2, 1}, Rect{0, 0, 4, 2}, c.style);
    auto surface = shot();
    ASSERT_TRUE(surface);
    expectColour(pixelAt(*surface, 0, 1), c.left);
    expectColour(pixelAt(*surface, 3, 1), c.right);
    // Outside the target the clear colour stays.
    expectColour(pixelAt(*surface, 5, 1), {c.clear.r, c.clear.g, c.clear.b, 255}, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, SdlRendererDrawTest,
    testing::Values(
        DrawCase{"plain", {0, 0, 0}, DrawStyle{}, {255, 0, 0, 255}, {0, 255, 0, 255}},
        DrawCase{"flippedX", {0, 0, 0}, DrawStyle{.flipX = true}, {0, 255, 0, 255}, {255, 0, 0, 255}},
        DrawCase{"turnedHalfway", {0, 0, 0}, DrawStyle{.angle = 180}, {0, 255, 0, 255}, {255, 0, 0, 255}},
        DrawCase{"tinted", {0, 0, 0}, DrawStyle{.tint = {128, 128, 0}}, {128, 0, 0, 255}, {0, 128, 0, 255}},
        DrawCase{"halfAlpha", {0, 0, 255}, DrawStyle{.alpha = 0.5f}, {128, 0, 127, 255}, {0, 128, 127, 255}},
        DrawCase{"tintAlphaTimesAlpha",
                 {0, 0, 0},
                 DrawStyle{.tint = {255, 255, 255, 128}, .alpha = 0.5f},
                 {64, 0, 0, 255},
                 {0, 64, 0, 255}},
        DrawCase{"invisible", {0, 0, 255}, DrawStyle{.alpha = 0}, {0, 0, 255, 255}, {0, 0, 255, 255}},
        DrawCase{"additive",
                 {100, 100, 0},
                 DrawStyle{.blend = BlendMode::Additive},
                 {255, 100, 0, 255},
                 {100, 255, 0, 255}}),
    [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

// A zoomed picture larger than the output, placed off both left and top edges: only its visible
// part is copied, and every visible pixel still shows the source pixel the full copy would put there.
TEST_F(SdlRendererTest, APictureRunningOffTheOutputShowsTheSamePixelsWhereVisible) {
    // Eight columns of alternating red and green, one row; drawn 3 pixels wide each from x -5.
    std::vector<std::uint8_t> rgba;
    for (int column = 0; column < 8; ++column) {
        const std::uint8_t* colour = column % 2 == 0 ? kRed : kGreen;
        rgba.insert(rgba.end(), colour, colour + 4);
    }
    auto texture = renderer_->createTexture(rgba, 8, 1);
    ASSERT_TRUE(texture);
    renderer_->clear(Color{0, 0, 255});
    renderer_->drawTexture(*texture, Rect{0, 0, 8, 1}, Rect{-5, -3, 24, 6}, DrawStyle{});
    auto surface = shot();
    ASSERT_TRUE(surface);
    for (int x = 0; x < kWidth; ++x) {
        const int column = (x + 5) / 3;
        const SDL_Color expected = column % 2 == 0 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 255, 0, 255};
        expectColour(pixelAt(*surface, x, 0), expected, 0);
        expectColour(pixelAt(*surface, x, 3), {0, 0, 255, 255}, 0);
    }
}

// Large pictures the renderer draws in a cheaper way than it would draw any picture, each compared
// with a twin that differs by one pixel that stays off the output and is drawn the ordinary way:
// over a striped background, unscaled, zoomed, cut to a part and faded. The output is wider than a
// flat picture's tile, so the tiles meet on it.
struct PlacementCase {
    const char* name;
    Rect source;
    Rect target;
    float alpha;
};

class SdlRendererLargePictureTest : public SdlRendererTest,
                                    public testing::WithParamInterface<PlacementCase> {
  protected:
    static constexpr int kPictureWidth = 600;
    static constexpr int kPictureHeight = 300;
    static constexpr int kOutputWidth = 600;
    static constexpr int kOutputHeight = 120;

    SdlRendererLargePictureTest() { renderer_ = SdlRenderer::offscreen(kOutputWidth, kOutputHeight); }

    std::vector<std::uint8_t> shotBytes(const Texture& picture) {
        std::vector<std::uint8_t> stripes;
        for (int column = 0; column < kWidth; ++column) {
            const std::uint8_t* colour = column % 2 == 0 ? kRed : kGreen;
            stripes.insert(stripes.end(), colour, colour + 4);
        }
        auto background = renderer_->createTexture(stripes, kWidth, 1);
        renderer_->clear(Color{0, 0, 255});
        renderer_->drawTexture(*background, Rect{0, 0, kWidth, 1}, Rect{0, 0, kWidth, kHeight / 2.0f},
                               DrawStyle{});
        DrawStyle style;
        style.alpha = GetParam().alpha;
        renderer_->drawTexture(picture, GetParam().source, GetParam().target, style);
        auto surface = shot();
        const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
        return {bytes, bytes + surface->pitch * surface->h};
    }

    // The picture's pixels as a PNG file's bytes.
    std::vector<std::uint8_t> encodedPng(std::vector<std::uint8_t>& rgba) {
        const std::string path =
            testing::TempDir() + "sdl_renderer_test_picture_" + fileNameOfCurrentTest() + ".png";
        SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
            rgba.data(), kPictureWidth, kPictureHeight, 32, kPictureWidth * 4, SDL_PIXELFORMAT_RGBA32));
        EXPECT_EQ(IMG_SavePNG(surface.get(), path.c_str()), 0) << IMG_GetError();
        std::ifstream file(path, std::ios::binary);
        std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(file)),
                                      std::istreambuf_iterator<char>());
        std::remove(path.c_str());
        return png;
    }
};

// A picture of one translucent colour, made from pixels or decoded from a PNG, is kept as a tile of it.
TEST_P(SdlRendererLargePictureTest, AFlatPictureDrawsTheSamePixelsAsAFullCopy) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < kPictureWidth * kPictureHeight; ++i) {
        rgba.insert(rgba.end(), {30, 60, 90, 180});
    }
    auto flat = renderer_->createTexture(rgba, kPictureWidth, kPictureHeight);
    auto decodedFlat = renderer_->decodeTexture(encodedPng(rgba));
    rgba[rgba.size() - 4] = 200;  // the bottom-right pixel, never on the output
    auto full = renderer_->createTexture(rgba, kPictureWidth, kPictureHeight);
    ASSERT_TRUE(flat && decodedFlat && full);
    const auto fullShot = shotBytes(*full);
    for (const Texture* picture : {flat.get(), decodedFlat.get()}) {
        EXPECT_EQ(picture->width(), kPictureWidth);
        EXPECT_EQ(picture->height(), kPictureHeight);
        EXPECT_EQ(shotBytes(*picture), fullShot);
    }
}

// A picture with no see-through pixel is copied instead of blended at full alpha: the same pixels
// as the same picture with one translucent pixel off the output, which is blended.
TEST_P(SdlRendererLargePictureTest, AnOpaquePictureDrawsTheSamePixelsAsABlendedOne) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255});
        }
    }
    auto opaque = renderer_->createTexture(rgba, kPictureWidth, kPictureHeight);
    rgba.back() = 254;  // the bottom-right pixel, never on the output
    auto blended = renderer_->createTexture(rgba, kPictureWidth, kPictureHeight);
    ASSERT_TRUE(opaque && blended);
    EXPECT_EQ(shotBytes(*opaque), shotBytes(*blended));
}

// The colours of two shots of RGBA pixels, each channel within the tolerance; on a difference, where
// the first one is and how large the largest.
void expectSameColours(const std::vector<std::uint8_t>& actual, const std::vector<std::uint8_t>& expected,
                       int pitch, int tolerance = 1) {
    ASSERT_EQ(actual.size(), expected.size());
    std::size_t differing = 0;
    std::size_t first = actual.size();
    int largest = 0;
    for (std::size_t at = 0; at < actual.size(); ++at) {
        const int difference = std::abs(actual[at] - expected[at]);
        if (at % 4 != 3 && difference > tolerance) {
            first = std::min(first, at);
            ++differing;
            largest = std::max(largest, difference);
        }
    }
    const auto row = static_cast<std::size_t>(pitch);
    EXPECT_EQ(differing, 0u) << "first at x " << first % row / 4 << ", y " << first / row
                             << ", largest difference " << largest;
}

// A picture mostly see-through, made from pixels or decoded from a PNG, is kept as the cells that
// show something: the same colours as its twin that is kept whole, whose see-through pixels are all
// black at the least alpha (which darkens what lies under them by at most one unit).
class SdlRendererCellPictureTest : public SdlRendererLargePictureTest {};

// Translucent and opaque patches in a few cells of a see-through picture, some across cell borders.
std::vector<std::uint8_t> mostlySeeThroughPixels(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((x / 50 + y / 40) % 5 == 0 && (x + y) % 7 != 0 && x % 200 < 90) {
                std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                pixel[0] = static_cast<std::uint8_t>(x);
                pixel[1] = static_cast<std::uint8_t>(y);
                pixel[2] = 120;
                pixel[3] = x % 3 == 0 ? 255 : static_cast<std::uint8_t>(40 + (x * y) % 200);
            }
        }
    }
    return rgba;
}

// The twin kept whole: every see-through pixel black at the least alpha, which darkens what lies
// under it by at most one unit.
void leaveNothingSeeThrough(std::vector<std::uint8_t>& rgba) {
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
        rgba[alpha] = std::max<std::uint8_t>(rgba[alpha], 1);
    }
}

TEST_P(SdlRendererCellPictureTest, AMostlySeeThroughPictureDrawsTheSameColoursAsAWholeOne) {
    std::vector<std::uint8_t> rgba = mostlySeeThroughPixels(kPictureWidth, kPictureHeight);
    auto cells = renderer_->createTexture(rgba, kPictureWidth, kPictureHeight);
    auto decoded = renderer_->decodeTexture(encodedPng(rgba));
    leaveNothingSeeThrough(rgba);
    auto whole = renderer_->createTexture(rgba, kPictureWidth, kPictureHeight);
    ASSERT_TRUE(cells && decoded && whole);
    const auto wholeShot = shotBytes(*whole);
    for (const Texture* picture : {cells.get(), decoded.get()}) {
        EXPECT_EQ(picture->width(), kPictureWidth);
        EXPECT_EQ(picture->height(), kPictureHeight);
        expectSameColours(shotBytes(*picture), wholeShot, kOutputWidth * 4);
    }
}

// Mirrored, zoomed and placed inside the output, each cell lands mirrored where the mirror puts its
// part of the picture. SDL's software renderer mirrors a copy through scratch surfaces of its own and
// blends what it made unscaled, which rounds a blended pixel by up to two units apart from a copy
// mirrored whole.
TEST_F(SdlRendererTest, AMirroredPictureKeptAsCellsDrawsTheSameColoursAsAWholeOne) {
    constexpr int kSide = 300;
    renderer_ = SdlRenderer::offscreen(640, 640);
    std::vector<std::uint8_t> rgba = mostlySeeThroughPixels(kSide, kSide);
    auto cells = renderer_->createTexture(rgba, kSide, kSide);
    leaveNothingSeeThrough(rgba);
    auto whole = renderer_->createTexture(rgba, kSide, kSide);
    ASSERT_TRUE(cells && whole);
    DrawStyle mirrored{.flipX = true, .flipY = true};
    auto drawn = [&](const Texture& picture) {
        renderer_->clear(Color{0, 0, 255});
        renderer_->drawTexture(picture, Rect{0, 0, kSide, kSide}, Rect{20, 20, 2 * kSide, 2 * kSide},
                               mirrored);
        auto surface = shot();
        const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
        return std::vector<std::uint8_t>(bytes, bytes + surface->pitch * surface->h);
    };
    expectSameColours(drawn(*cells), drawn(*whole), 640 * 4, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, SdlRendererLargePictureTest,
    testing::Values(PlacementCase{"CentredUnscaled", {0, 0, 600, 300}, {-2, -90, 600, 300}, 1.0f},
                    PlacementCase{"Zoomed", {0, 0, 600, 300}, {-300, -200, 1200, 600}, 1.0f},
                    PlacementCase{"PartFaded", {10, 10, 300, 200}, {7, -21, 300, 200}, 0.5f},
                    PlacementCase{"Inside", {0, 0, 280, 120}, {20, 20, 280, 120}, 1.0f}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// The same placements, and zoomed ones landing on fractional output pixels and running off an edge
// by part of a source pixel, for the picture kept as cells.
INSTANTIATE_TEST_SUITE_P(
    Placements, SdlRendererCellPictureTest,
    testing::Values(PlacementCase{"CentredUnscaled", {0, 0, 600, 300}, {-2, -90, 600, 300}, 1.0f},
                    PlacementCase{"Zoomed", {0, 0, 600, 300}, {-300, -200, 1200, 600}, 1.0f},
                    PlacementCase{"PartFaded", {10, 10, 300, 200}, {7, -21, 300, 200}, 0.5f},
                    PlacementCase{"Inside", {0, 0, 280, 120}, {20, 20, 280, 120}, 1.0f},
                    PlacementCase{
                        "ZoomedOffAFractionalPixel", {0, 0, 600, 300}, {-0.654f, -41.3f, 1200, 600}, 1.0f},
                    PlacementCase{"ZoomedOffAWholePixel", {0, 0, 600, 300}, {-1.9873f, -1, 1200, 600}, 1.0f},
                    PlacementCase{"ZoomedThriceFaded", {100, 50, 300, 100}, {-5, -31, 900, 300}, 0.5f},
                    PlacementCase{"UnevenlyScaled", {0, 0, 600, 300}, {-3, -7.5f, 900, 450}, 1.0f}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// A turned copy larger than the output is made by the renderer itself on SDL's software renderer,
// over the visible pixels only. Its twin is the same copy through SDL's own turning, on a second
// software renderer. They must pick the same source pixels but at the few edge pixels where the
// two round the other way: under half a percent of the output, each such pixel within the
// difference between two neighbouring source pixels or between the picture and what lies under it.
struct TurnedCase {
    const char* name;
    Rect target;
    DrawStyle style;
    bool opaque = false;  // without the translucent band: a plain copy goes straight onto the output
};

class SdlRendererTurnedTest : public testing::TestWithParam<TurnedCase> {
  protected:
    static constexpr int kOutputWidth = 240;
    static constexpr int kOutputHeight = 160;
    static constexpr int kSide = 60;

    SdlLibraries libraries_{true};

    // A picture whose neighbouring pixels differ by little, with a translucent band unless opaque: a
    // pixel picked one source pixel over differs by a few units only, a misplaced picture by far more.
    static std::vector<std::uint8_t> gradient(bool opaque) {
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const auto alpha = static_cast<std::uint8_t>(!opaque && y > 40 && y < 48 ? 128 : 255);
                rgba.insert(rgba.end(), {static_cast<std::uint8_t>(4 * x), static_cast<std::uint8_t>(4 * y),
                                         static_cast<std::uint8_t>(2 * (x + y)), alpha});
            }
        }
        return rgba;
    }

    static std::vector<std::uint8_t> bytesOf(const SDL_Surface& surface) {
        const auto* bytes = static_cast<const std::uint8_t*>(surface.pixels);
        return {bytes, bytes + surface.pitch * surface.h};
    }

    static void drawBackdrop(Renderer& renderer) {
        renderer.clear(Color{0, 0, 255});
        renderer.fillRect(Rect{0, 0, kOutputWidth, kOutputHeight / 2.0f}, Color{200, 30, 0});
    }

    std::vector<std::uint8_t> ours(std::vector<std::uint8_t>& rgba) {
        auto renderer = SdlRenderer::offscreen(kOutputWidth, kOutputHeight);
        auto picture = renderer->createTexture(rgba, kSide, kSide);
        EXPECT_TRUE(picture);
        drawBackdrop(*renderer);
        renderer->drawTexture(*picture, Rect{0, 0, kSide, kSide}, GetParam().target, GetParam().style);
        auto shot = renderer->readPixels();
        EXPECT_TRUE(shot);
        return bytesOf(*shot);
    }

    // The same copy through SDL's own turning, styled as the renderer styles it.
    std::vector<std::uint8_t> sdls(std::vector<std::uint8_t>& rgba) {
        auto renderer = SdlRenderer::offscreen(kOutputWidth, kOutputHeight);
        drawBackdrop(*renderer);
        auto pixels = renderer->readPixels();
        SdlPtr<SDL_Surface> output(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        SdlPtr<SDL_Renderer> twin(SDL_CreateSoftwareRenderer(output.get()));
        SdlPtr<SDL_Surface> source(SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), kSide, kSide, 32,
                                                                      kSide * 4, SDL_PIXELFORMAT_RGBA32));
        SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(twin.get(), source.get()));
        const DrawStyle& style = GetParam().style;
        SDL_SetTextureColorMod(texture.get(), style.tint.r, style.tint.g, style.tint.b);
        SDL_SetTextureAlphaMod(
            texture.get(), static_cast<Uint8>(std::lround(style.alpha * static_cast<float>(style.tint.a))));
        SDL_SetTextureBlendMode(texture.get(),
                                style.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        const Rect& target = GetParam().target;
        const SDL_Rect from{0, 0, kSide, kSide};
        const SDL_FRect to{target.x, target.y, target.w, target.h};
        const int flip = (style.flipX ? SDL_FLIP_HORIZONTAL : 0) | (style.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(twin.get(), texture.get(), &from, &to, style.angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        SdlPtr<SDL_Surface> read(SDL_ConvertSurfaceFormat(output.get(), SDL_PIXELFORMAT_RGBA32, 0));
        return bytesOf(*read);
    }
};

TEST_P(SdlRendererTurnedTest, PicksTheSamePixelsAsSdlsTurnedCopyButAtAFewEdges) {
    std::vector<std::uint8_t> rgba = gradient(GetParam().opaque);
    const std::vector<std::uint8_t> drawn = ours(rgba);
    const std::vector<std::uint8_t> expected = sdls(rgba);
    ASSERT_EQ(drawn.size(), expected.size());
    int differing = 0;
    int largest = 0;
    int farOff = 0;
    for (std::size_t at = 0; at < drawn.size(); at += 4) {
        int difference = 0;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            difference = std::max(difference, std::abs(drawn[at + channel] - expected[at + channel]));
        }
        differing += difference > 1 ? 1 : 0;
        largest = std::max(largest, difference);
        // A neighbouring source pixel differs by at most 8 units in a channel, scaled by the tint;
        // more is the backdrop, which is only right at the picture's edge.
        farOff += difference > 8 ? 1 : 0;
    }
    const double pixels = static_cast<double>(drawn.size() / 4);
    std::cout << GetParam().name << ": " << differing << " of " << pixels << " pixels differ ("
              << 100.0 * differing / pixels << " %), " << farOff << " by more than a neighbour, largest by "
              << largest << "\n";
    EXPECT_LT(differing / pixels, 0.005);
    EXPECT_LT(farOff / pixels, 0.002);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, SdlRendererTurnedTest,
    testing::Values(
        TurnedCase{"ThriceAtThirtyDegrees", {-60, -70, 180 * 2, 180 * 2}, DrawStyle{.angle = 30}},
        TurnedCase{"NearlyStraight", {-50, -100, 360, 360}, DrawStyle{.angle = 1.3f}},
        TurnedCase{"OpaqueStraightOntoTheOutput", {-60, -70, 360, 360}, DrawStyle{.angle = 30}, true},
        TurnedCase{"OpaqueMirroredOntoTheOutput",
                   {-100, -90, 420, 330},
                   DrawStyle{.angle = 250, .flipY = true},
                   true},
        TurnedCase{"OpaqueFadedBlended", {-60, -70, 360, 360}, DrawStyle{.alpha = 0.5f, .angle = 30}, true},
        TurnedCase{"UnevenlyScaledPastAHalfTurn", {-20, -40, 290, 250}, DrawStyle{.angle = 200}},
        TurnedCase{"MirroredAndFaded",
                   {-100, -90, 420, 330},
                   DrawStyle{.alpha = 0.5f, .angle = 123.4f, .flipX = true}},
        TurnedCase{"TintedAndMirroredBothWays",
                   {-30, -80, 300, 320},
                   DrawStyle{.tint = {200, 150, 90}, .angle = 300, .flipX = true, .flipY = true}},
        TurnedCase{
            "AddedOffTheRight", {90, -50, 320, 260}, DrawStyle{.angle = 77, .blend = BlendMode::Additive}},
        TurnedCase{"SmallKeepsSdlsOwn", {50, 30, 90, 75}, DrawStyle{.angle = 45}},
        TurnedCase{"FractionalKeepsSdlsOwn", {-60.5f, -70.25f, 360.5f, 360}, DrawStyle{.angle = 30}}),
    [](const testing::TestParamInfo<TurnedCase>& info) { return std::string(info.param.name); });

TEST_F(SdlRendererTest, APictureEntirelyOffTheOutputDrawsNothing) {
    auto texture = renderer_->createTexture(pixels({kRed}), 1, 1);
    ASSERT_TRUE(texture);
    renderer_->clear(Color{0, 0, 255});
    renderer_->drawTexture(*texture, Rect{0, 0, 1, 1}, Rect{kWidth + 1.0f, 0, 4, 4}, DrawStyle{});
    renderer_->drawTexture(*texture, Rect{0, 0, 1, 1}, Rect{-10, -10, 4, 4}, DrawStyle{});
    auto surface = shot();
    ASSERT_TRUE(surface);
    for (int x = 0; x < kWidth; ++x) {
        expectColour(pixelAt(*surface, x, 1), {0, 0, 255, 255}, 0);
    }
}

TEST_F(SdlRendererTest, FillsRectanglesBlendedAndAdded) {
    renderer_->clear(Color{0, 0, 200});
    renderer_->fillRect(Rect{0, 0, 2, 4}, Color{255, 0, 0, 128});
    renderer_->fillRect(Rect{4, 0, 2, 4}, Color{0, 50, 0, 255}, BlendMode::Additive);
    auto surface = shot();
    ASSERT_TRUE(surface);
    expectColour(pixelAt(*surface, 1, 2), {128, 0, 100, 255});
    expectColour(pixelAt(*surface, 5, 2), {0, 50, 200, 255});
    expectColour(pixelAt(*surface, 3, 2), {0, 0, 200, 255}, 0);
}

TEST_F(SdlRendererTest, DecodesPngAndRefusesOtherBytes) {
    renderer_->clear(Color{1, 2, 3});
    ASSERT_TRUE(renderer_->saveScreenshot(shotPath_));
    std::ifstream file(shotPath_, std::ios::binary);
    std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());

    auto decoded = renderer_->decodeTexture(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), kWidth);
    EXPECT_EQ(decoded->height(), kHeight);

    std::vector<std::uint8_t> truncated(png.begin(),
                                        png.begin() + static_cast<std::ptrdiff_t>(png.size() / 3));
    std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_FALSE(renderer_->decodeTexture(truncated));
    EXPECT_FALSE(renderer_->decodeTexture(garbage));
    EXPECT_FALSE(renderer_->decodeTexture({}));
}

TEST_F(SdlRendererTest, RefusesPixelsThatDoNotFillTheSize) {
    auto two = pixels({kRed, kGreen});
    EXPECT_TRUE(renderer_->createTexture(two, 1, 2));
    EXPECT_FALSE(renderer_->createTexture(two, 2, 2));
    EXPECT_FALSE(renderer_->createTexture(two, 0, 1));
    EXPECT_FALSE(renderer_->createTexture(two, -2, -1));
}

TEST_F(SdlRendererTest, ScreenshotToAnUnwritablePathFailsWithAReason) {
    EXPECT_FALSE(renderer_->saveScreenshot("/nonexistent/dir/shot.png"));
    EXPECT_FALSE(renderer_->lastError().empty());
}

// Files written by this process may grow only to the limit while it lives; a write beyond it fails
// (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*savedSignal_)(int) = SIG_DFL;
};

std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(SdlRendererTest, ScreenshotWriteFailingMidwayLeavesTheOldFileAndNoPartialOne) {
    std::ofstream(shotPath_, std::ios::binary) << "the old picture";
    renderer_->clear(Color{1, 2, 3});
    {
        // Room for the PNG's signature and header chunk, not for its pixels.
        FileSizeLimit limit(40);
        EXPECT_FALSE(renderer_->saveScreenshot(shotPath_));
    }
    EXPECT_FALSE(renderer_->lastError().empty());
    EXPECT_EQ(contentsOf(shotPath_), "the old picture");
    EXPECT_FALSE(std::filesystem::exists(shotPath_ + ".part"));

    ASSERT_TRUE(renderer_->saveScreenshot(shotPath_)) << renderer_->lastError();
    EXPECT_EQ(contentsOf(shotPath_).substr(1, 3), "PNG");
}

}  // namespace
}  // namespace platform
