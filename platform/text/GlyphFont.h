#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/video/Renderer.h"

namespace platform {

class FontRasterizer;

// A bitmap font: the glyphs of an alphabet rendered once from a TrueType face at a pixel size into
// one atlas texture. Glyphs are white, so a text's colour tints them. A face that cannot be read
// gives a font without glyphs (texts in it draw nothing) and one error line.
class GlyphFont {
  public:
    struct Glyph {
        Rect source;  // in the atlas
        int advance = 0;
    };

    // A face's glyphs packed into the pixels of an atlas, or why the face could not be read.
    struct Rendering {
        std::string error;   // empty when the face was read
        int lineHeight = 0;  // the face's
        int atlasWidth = 0;
        int atlasHeight = 0;
        std::vector<std::uint8_t> atlas;  // RGBA, row by row
        std::unordered_map<char32_t, Glyph> glyphs;
    };

    GlyphFont(Renderer& renderer, FontRasterizer& rasterizer, std::span<const std::uint8_t> face,
              int pixelSize, const std::u32string& alphabet, int lineSpacing = 0, int letterSpacing = 0);
    // The font of glyphs rendered beforehand (render): only its atlas texture is made here.
    GlyphFont(Renderer& renderer, Rendering rendering, int pixelSize, int lineSpacing = 0,
              int letterSpacing = 0);
    // What the first constructor does before it makes the atlas texture; it touches no renderer, so
    // it may run on another thread.
    static Rendering render(FontRasterizer& rasterizer, std::span<const std::uint8_t> face, int pixelSize,
                            const std::u32string& alphabet);
    ~GlyphFont();
    GlyphFont(const GlyphFont&) = delete;
    GlyphFont& operator=(const GlyphFont&) = delete;

    // Null for a character outside the alphabet.
    const Glyph* find(char32_t codepoint) const;
    const Texture* atlas() const { return atlas_.get(); }
    // Distance from one line's top to the next: the face's line height plus the line spacing.
    int lineHeight() const { return lineHeight_; }
    int letterSpacing() const { return letterSpacing_; }
    int pixelSize() const { return pixelSize_; }
    std::size_t glyphCount() const { return glyphs_.size(); }

  private:
    int pixelSize_;
    int lineHeight_ = 0;
    int letterSpacing_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unique_ptr<Texture> atlas_;
};

}  // namespace platform
