/*
 * Rasterizes short strings with a real font face and checks the glyphs that come back: their
 * order, their buffer sizes, and white colour with the coverage in alpha. Characters missing from
 * the face are skipped, while bytes or sizes that cannot give a face throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "TestFont.h"
#include "platform/sdl/SdlFontRasterizer.h"

namespace platform {
namespace {

TEST(SdlFontRasterizerTest, RendersWhiteGlyphsWithCoverageInAlpha) {
    auto face = testing_sdl::mainFaceBytes();
    ASSERT_FALSE(face.empty());
    SdlFontRasterizer rasterizer;
    FontRasterizer::Face rendered = rasterizer.rasterize(face, 24, U"Añ 1¿");

    EXPECT_GT(rendered.lineHeight, 20);
    EXPECT_GT(rendered.ascent, 10);
    ASSERT_EQ(rendered.glyphs.size(), 5u);
    std::u32string order;
    for (const auto& glyph : rendered.glyphs) {
        order += glyph.codepoint;
        // This holds for the space in the string as well: it may have no ink but must still move
        // the pen.
        EXPECT_GT(glyph.advance, 0);
        EXPECT_EQ(glyph.rgba.size(), static_cast<std::size_t>(glyph.width * glyph.height * 4));
    }
    EXPECT_EQ(order, U"Añ 1¿");

    const auto& letter = rendered.glyphs[0];
    std::size_t covered = 0;
    // Steps through RGBA pixels. The colour is checked only where alpha is above zero; that of
    // uncovered pixels is left open.
    for (std::size_t i = 0; i < letter.rgba.size(); i += 4) {
        if (letter.rgba[i + 3] > 0) {
            ++covered;
            EXPECT_EQ(letter.rgba[i], 255);
            EXPECT_EQ(letter.rgba[i + 1], 255);
            EXPECT_EQ(letter.rgba[i + 2], 255);
        }
    }
    EXPECT_GT(covered, 20u);
}

TEST(SdlFontRasterizerTest, LeavesOutGlyphsTheFaceLacks) {
    SdlFontRasterizer rasterizer;
    // U+4E00 (a CJK ideograph) is not in a Latin display face.
    auto rendered = rasterizer.rasterize(testing_sdl::mainFaceBytes(), 18, U"a\U00004E00b");
    // The missing character yields no entry at all, not an empty or substitute glyph.
    ASSERT_EQ(rendered.glyphs.size(), 2u);
    EXPECT_EQ(rendered.glyphs[0].codepoint, U'a');
    EXPECT_EQ(rendered.glyphs[1].codepoint, U'b');
}

TEST(SdlFontRasterizerTest, ThrowsOnBytesThatAreNoFace) {
    SdlFontRasterizer rasterizer;
    std::vector<std::uint8_t> garbage(256, 0x5A);
    EXPECT_THROW(rasterizer.rasterize(garbage, 18, U"a"), std::runtime_error);
    EXPECT_THROW(rasterizer.rasterize({}, 18, U"a"), std::runtime_error);
    // Here the face is valid and only the size of 0 is at fault, yet the same exception type is
    // expected.
    EXPECT_THROW(rasterizer.rasterize(testing_sdl::mainFaceBytes(), 0, U"a"), std::runtime_error);
}

}  // namespace
}  // namespace platform
