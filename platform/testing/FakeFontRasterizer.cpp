/*
 * Builds a face from the numbers given at construction. The font bytes are only checked for being
 * empty, and the pixel size is ignored.
 */
#include "platform/testing/FakeFontRasterizer.h"

#include <stdexcept>

namespace platform {

FakeFontRasterizer::FakeFontRasterizer(int glyphWidth, int glyphHeight, int lineHeight,
                                       std::u32string missing)
    : glyphWidth_(glyphWidth),
      glyphHeight_(glyphHeight),
      lineHeight_(lineHeight),
      missing_(std::move(missing)) {}

FontRasterizer::Face FakeFontRasterizer::rasterize(std::span<const std::uint8_t> trueTypeFace, int,
                                                   const std::u32string& alphabet) {
    // Counted before the check, so a call that throws counts too.
    ++calls_;
    if (trueTypeFace.empty()) {
        throw std::runtime_error("cannot read the font face: no data");
    }
    Face face;
    face.lineHeight = lineHeight_;
    face.ascent = glyphHeight_;
    for (char32_t codepoint : alphabet) {
        // With U"b" missing, the alphabet U"abc" yields two glyphs, a and c.
        if (missing_.find(codepoint) != std::u32string::npos) {
            continue;
        }
        Glyph glyph{codepoint, glyphWidth_, glyphHeight_, glyphWidth_, {}};
        // Four bytes per pixel: the default 10 by 20 box takes 800 bytes.
        glyph.rgba.assign(static_cast<std::size_t>(glyphWidth_) * static_cast<std::size_t>(glyphHeight_) * 4,
                          255);
        face.glyphs.push_back(std::move(glyph));
    }
    return face;
}

}  // namespace platform
