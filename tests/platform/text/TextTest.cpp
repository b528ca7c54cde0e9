/*
 * Checks the way from a font to drawn text: GlyphFont packs an alphabet into an atlas, GlyphText
 * lays a string out into placed glyphs, and draw sends them through a ViewCamera to a renderer
 * that records its calls. The fixture's fake rasterizer gives boxes of fixed size, so expected
 * positions are plain multiples of 10 and 26. Each text points to its font, which is therefore
 * declared first and outlives it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/GlyphFont.h"
#include "platform/text/GlyphText.h"
#include "platform/scene/ViewCamera.h"
#include "platform/testing/FakeFontRasterizer.h"
#include "platform/testing/RecordingRenderer.h"
#include "platform/testing/RecordingTexture.h"

namespace platform {
namespace {

// Box glyphs 10 wide and 20 tall, lines 24 apart plus a spacing of 2.
class TextTest : public ::testing::Test {
  protected:
    GlyphFont makeFont(const std::u32string& alphabet) {
        return GlyphFont(renderer, rasterizer, face, 20, alphabet, 2);
    }
    // Collects the characters that got a place in the layout. Spaces inside a line are among them,
    // while newlines, colour marks and spaces dropped at a break are not.
    static std::u32string text32(const GlyphText& text) {
        std::u32string drawn;
        for (const auto& glyph : text.layout()) drawn += glyph.codepoint;
        return drawn;
    }
    static std::vector<float> xs(const GlyphText& text) {
        std::vector<float> positions;
        for (const auto& glyph : text.layout()) positions.push_back(glyph.x);
        return positions;
    }

    RecordingRenderer renderer;
    FakeFontRasterizer rasterizer{10, 20, 24};
    std::vector<std::uint8_t> face{1, 2, 3};
};

TEST_F(TextTest, TheFontPacksItsAlphabetIntoOneWhiteAtlas) {
    GlyphFont font = makeFont(U"ab¿ñ");
    ASSERT_NE(font.atlas(), nullptr);
    EXPECT_EQ(font.glyphCount(), 4u);
    EXPECT_EQ(font.lineHeight(), 26);
    const GlyphFont::Glyph* enye = font.find(U'ñ');
    ASSERT_NE(enye, nullptr);
    EXPECT_EQ(font.find(U'z'), nullptr);
    const auto& atlas = static_cast<const RecordingTexture&>(*font.atlas());
    auto pixel = [&](float x, float y) {
        // Four bytes make a pixel and the fourth is its alpha, so the index is (y * width + x) * 4
        // + 3.
        return atlas.rgba()[(static_cast<std::size_t>(y) * static_cast<std::size_t>(atlas.width()) +
                             static_cast<std::size_t>(x)) *
                                4 +
                            3];
    };
    EXPECT_EQ(pixel(enye->source.x, enye->source.y), 255);
    // The box covers source.x up to, but not including, source.x + source.w, so this reads the
    // first column to its right.
    EXPECT_EQ(pixel(enye->source.x + enye->source.w, enye->source.y), 0);  // the padding between glyphs
}

TEST_F(TextTest, AnUnreadableFaceGivesAFontThatDrawsNothing) {
    // The face must be emptied before makeFont, which hands it to the font's constructor.
    face.clear();
    ::testing::internal::CaptureStderr();
    GlyphFont font = makeFont(U"abc");
    std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("font"), std::string::npos);
    EXPECT_EQ(font.atlas(), nullptr);
    GlyphText text(0, 0, &font, "abc");
    ViewCamera camera(800, 480);
    text.draw(renderer, camera);
    EXPECT_TRUE(renderer.callsOf(RecordingRenderer::Call::Kind::Texture).empty());
}

TEST_F(TextTest, CharactersOutsideTheAlphabetAreNeitherDrawnNorTakeRoom) {
    GlyphFont digits = makeFont(U" 1234567890.");
    struct Case {
        std::string text;
        std::u32string drawn;
        float width;
    };
    // In "12 ab3" the digits and the space remain, 4 characters of 10, so 40 wide. The ellipsis
    // takes several bytes in UTF-8 but has to be skipped as one character.
    for (const Case& c : {Case{"12 ab3", U"12 3", 40}, Case{"puntos", U"", 0}, Case{"9….", U"9.", 20}}) {
        GlyphText text(0, 0, &digits, c.text);
        EXPECT_EQ(text32(text), c.drawn) << c.text;
        EXPECT_FLOAT_EQ(text.width, c.width) << c.text;
    }
    GlyphText text(0, 0, &digits, "1a2");
    // The "2" directly follows the "1" at 10; a skipped "a" that took room would push it to 20.
    EXPECT_EQ(xs(text), (std::vector<float>{0, 10}));
}

TEST_F(TextTest, ColourMarksTintTheCharactersAfterThemAndMalformedMarksAreText) {
    // The marks' own characters belong to the alphabet, otherwise a malformed mark would be
    // dropped as unknown characters instead of showing as text.
    GlyphFont font = makeFont(U"@[],0123456789ab");
    GlyphText text(0, 0, &font, "a@[255,255,0]1b@[0,0,300]2");
    text.tint = {10, 20, 30, 255};
    EXPECT_EQ(text32(text), U"a1b2");
    const auto& glyphs = text.layout();
    // A glyph ahead of the first mark carries no colour of its own and is drawn with the text's
    // tint.
    EXPECT_FALSE(glyphs[0].color.has_value());
    ASSERT_TRUE(glyphs[1].color.has_value());
    EXPECT_EQ(glyphs[1].color->b, 0);
    EXPECT_EQ(glyphs[2].color->g, 255);
    EXPECT_EQ(glyphs[3].color->b, 255);  // channels are clamped

    ViewCamera camera(800, 480);
    text.draw(renderer, camera);
    auto draws = renderer.callsOf(RecordingRenderer::Call::Kind::Texture);
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].style.tint.r, 10);
    // The mark's colour replaces the tint: multiplying 255 by the tint's 10 out of 255 would give
    // 10 here.
    EXPECT_EQ(draws[1].style.tint.r, 255);

    // One mark has too few channels, one has letters for numbers and one is never closed; each
    // must keep its "@" as the first glyph.
    for (std::string malformed : {"@[1,2]a", "@[a,b,c]", "@[1,2,3"}) {
        GlyphText literal(0, 0, &font, malformed);
        EXPECT_EQ(literal.layout().front().codepoint, U'@') << malformed;
    }
}

TEST_F(TextTest, LinesBreakAtNewlinesAndBetweenWordsAtTheWrapWidth) {
    GlyphFont font = makeFont(U" abcdefghij");
    struct Case {
        std::string text;
        float wrap;
        int lines;
        std::u32string drawn;
    };
    // A wrap width of 0 means no wrapping, so only newlines break. At 75, "abc def" takes 70 and
    // fits, and "ghi" moves down. At 40 the ten letters split into 4, 4 and 2.
    const Case cases[] = {
        {"abc\ndef", 0, 2, U"abcdef"},
        {"abc def ghi", 75, 2, U"abc defghi"},  // the space at the break is dropped
        {"abc def ghi", 35, 3, U"abcdefghi"},
        {"abcdefghij", 40, 3, U"abcdefghij"},  // a word too long for the line
        {"", 0, 0, U""},
    };
    for (const Case& c : cases) {
        GlyphText text(0, 0, &font, c.text, c.wrap);
        EXPECT_EQ(text.lineCount(), c.lines) << c.text << " at " << c.wrap;
        EXPECT_EQ(text32(text), c.drawn) << c.text << " at " << c.wrap;
        // The line spacing counts for the last line too: two lines are 52 high, and an empty text,
        // having no lines, is 0 high.
        EXPECT_FLOAT_EQ(text.height, 26.0f * c.lines) << c.text;
    }
    GlyphText wrapped(0, 0, &font, "abc def ghi", 75);
    EXPECT_FLOAT_EQ(wrapped.layout()[7].y, 26);  // "g" opens the second line
    EXPECT_FLOAT_EQ(wrapped.layout()[7].x, 0);
}

TEST_F(TextTest, ColourMarksTakeNoRoomWhenLinesWrap) {
    // The font holds the marks' characters too, so a mark left in the text would take room.
    GlyphFont font = makeFont(U" abcdefghij@[],0123456789");
    GlyphText plain(0, 0, &font, "abc def ghi", 75);
    // One mark sits inside a word and one between a word and its space, so neither place may add
    // width or become a point to break at.
    GlyphText marked(0, 0, &font, "abc d@[255,0,0]ef@[0,0,255] ghi", 75);
    EXPECT_EQ(marked.lineCount(), plain.lineCount());
    EXPECT_EQ(xs(marked), xs(plain));
    // The sizes must match before the loop indexes both layouts by the same i.
    ASSERT_EQ(marked.layout().size(), plain.layout().size());
    for (std::size_t i = 0; i < plain.layout().size(); ++i) {
        EXPECT_FLOAT_EQ(marked.layout()[i].y, plain.layout()[i].y) << i;
    }
}

TEST_F(TextTest, LinesAlignWithinTheWrapWidthOrTheWidestLine) {
    GlyphFont font = makeFont(U"ab");
    struct Case {
        GlyphText::Align align;
        float wrap;
        float secondLineX;
    };
    // "aaaa" over "b": the second line is 10 wide.
    for (Case c : {Case{GlyphText::Align::Left, 0, 0}, Case{GlyphText::Align::Center, 0, 15},
                   Case{GlyphText::Align::Right, 0, 30}, Case{GlyphText::Align::Center, 100, 45},
                   Case{GlyphText::Align::Right, 100, 90}}) {
        GlyphText text(0, 0, &font, "aaaa\nb", c.wrap, c.align);
        EXPECT_FLOAT_EQ(text.layout().back().x, c.secondLineX);
    }
}

TEST_F(TextTest, DrawingPlacesGlyphsThroughScaleAndCamera) {
    GlyphFont font = makeFont(U"ab");
    GlyphText text(100, 50, &font, "ab");
    text.scale = {2, 2};
    ViewCamera camera(800, 480);
    camera.setScroll({10, 0});
    text.draw(renderer, camera);
    auto draws = renderer.callsOf(RecordingRenderer::Call::Kind::Texture);
    ASSERT_EQ(draws.size(), 2u);
    // The second glyph is the one checked because its place depends on the advance, which has to
    // grow with the scale just as the box does, from 10 by 20 to 20 by 40.
    EXPECT_FLOAT_EQ(draws[1].target.x, 110);  // (100 - 10) + 10 * 2
    EXPECT_FLOAT_EQ(draws[1].target.w, 20);
    EXPECT_FLOAT_EQ(draws[1].target.h, 40);
}

}  // namespace
}  // namespace platform
