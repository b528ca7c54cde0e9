#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Renders the glyphs of a TrueType face once, for GlyphFont's atlas.
class FontRasterizer {
public:
    struct Glyph {
        char32_t codepoint = 0;
        int width = 0;    // bitmap size in pixels
        int height = 0;
        int advance = 0;  // horizontal advance in pixels
        std::vector<std::uint8_t> rgba;  // white glyph, coverage in alpha, row by row
    };
    struct Face {
        int lineHeight = 0;  // the face's recommended line spacing at this size
        int ascent = 0;
        std::vector<Glyph> glyphs;  // in the order of the alphabet given; missing glyphs left out
    };
    virtual ~FontRasterizer() = default;
    // Throws std::runtime_error when the face cannot be read.
    virtual Face rasterize(std::span<const std::uint8_t> trueTypeFace, int pixelSize,
                           const std::u32string& alphabet) = 0;
};

}  // namespace platform
