/*
 * Checks that a batch of font requests gives the same fonts as building each one directly. The
 * requests go to GlyphFontBatch, whose build returns the fonts in request order; each is then
 * compared with a GlyphFont constructed from the same values, down to atlas pixels and glyph
 * rectangles. Error output is captured from both ways and compared too. A batch may be built once,
 * or destroyed without being built.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testing/FakeFontRasterizer.h"
#include "platform/testing/RecordingRenderer.h"
#include "platform/testing/RecordingTexture.h"
#include "platform/text/GlyphFont.h"
#include "platform/text/GlyphFontBatch.h"

namespace platform {
namespace {

void expectSameFont(const GlyphFont& built, const GlyphFont& direct, const std::u32string& alphabet) {
    EXPECT_EQ(built.pixelSize(), direct.pixelSize());
    EXPECT_EQ(built.lineHeight(), direct.lineHeight());
    EXPECT_EQ(built.letterSpacing(), direct.letterSpacing());
    ASSERT_EQ(built.glyphCount(), direct.glyphCount());
    // Comparing the two null tests first means that one check on direct is enough before both
    // atlases are dereferenced. The casts below need fonts made with a RecordingRenderer.
    ASSERT_EQ(built.atlas() == nullptr, direct.atlas() == nullptr);
    if (direct.atlas() != nullptr) {
        EXPECT_EQ(static_cast<const RecordingTexture&>(*built.atlas()).rgba(),
                  static_cast<const RecordingTexture&>(*direct.atlas()).rgba());
    }
    for (char32_t codepoint : alphabet) {
        const GlyphFont::Glyph* a = built.find(codepoint);
        const GlyphFont::Glyph* b = direct.find(codepoint);
        // Both fonts must agree on which characters are absent as well as on those they hold; past
        // this line, a non-null a means b is non-null too.
        ASSERT_EQ(a == nullptr, b == nullptr);
        if (a != nullptr) {
            EXPECT_EQ(a->advance, b->advance);
            EXPECT_EQ(a->source.x, b->source.x);
            EXPECT_EQ(a->source.y, b->source.y);
            EXPECT_EQ(a->source.w, b->source.w);
            EXPECT_EQ(a->source.h, b->source.h);
        }
    }
}

// The fonts of a batch, rendered on its worker, are those the font's own constructor builds, in the
// order asked, an unreadable face included (a font without glyphs, and its error line).
TEST(GlyphFontBatch, BuildsTheFontsTheirOwnConstructorBuilds) {
    const std::vector<std::uint8_t> face{1, 2, 3};
    const std::vector<std::uint8_t> unreadable;
    const std::vector<GlyphFontBatch::Request> requests = {
        {face, 20, U"abcñ¿", 2, 0},
        {face, 32, U" 1234567890.", 2, 1},
        {unreadable, 24, U"abc", 0, 0},
        {face, 18, U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", 0, 0},  // several shelves
    };
    FakeFontRasterizer rasterizer(30, 20, 24, U"ñ");
    RecordingRenderer renderer;
    ::testing::internal::CaptureStderr();
    // The batch is a temporary, built and destroyed within this statement, so its worker has
    // finished before the captured errors are read.
    std::vector<std::shared_ptr<GlyphFont>> built = GlyphFontBatch(rasterizer, requests).build(renderer);
    const std::string batchErrors = ::testing::internal::GetCapturedStderr();
    // Stops the test on a wrong count, since the loop below indexes built by request.
    ASSERT_EQ(built.size(), requests.size());
    ::testing::internal::CaptureStderr();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const GlyphFontBatch::Request& request = requests[i];
        GlyphFont direct(renderer, rasterizer, request.face, request.pixelSize, request.alphabet,
                         request.lineSpacing, request.letterSpacing);
        ASSERT_NE(built[i], nullptr);
        // Adds the request's index to failures reported inside expectSameFont, which does not know
        // it.
        SCOPED_TRACE(i);
        expectSameFont(*built[i], direct, request.alphabet);
    }
    EXPECT_EQ(batchErrors, ::testing::internal::GetCapturedStderr());
    // Equal error texts could both be empty; this makes sure that the unreadable face at size 24
    // was really reported.
    EXPECT_NE(batchErrors.find("font at size 24"), std::string::npos) << batchErrors;
}

TEST(GlyphFontBatch, BuildsOnceAndCanBeLeftUnbuilt) {
    const std::vector<std::uint8_t> face{1};
    // Declared ahead of both batches, so it is destroyed after them and outlasts their workers.
    FakeFontRasterizer rasterizer;
    RecordingRenderer renderer;
    {
        GlyphFontBatch leftAlone(rasterizer, {{face, 20, U"ab", 0, 0}});
    }  // waits for its worker, which then holds nothing of it
    GlyphFontBatch batch(rasterizer, {{face, 20, U"ab", 0, 0}});
    EXPECT_EQ(batch.build(renderer).size(), 1u);
    // The first build uses the batch up; a second call has to throw rather than return an empty or
    // repeated list.
    EXPECT_THROW(batch.build(renderer), std::logic_error);
}

}  // namespace
}  // namespace platform
