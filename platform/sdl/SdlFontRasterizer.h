#pragma once

#include "platform/text/FontRasterizer.h"

namespace platform {

// Renders TrueType and OpenType faces with SDL_ttf. Each glyph's bitmap is one line high (the
// face's height) and as wide as the glyph's cell, so glyphs laid side by side at their advance
// from the top of a line give the text.
class SdlFontRasterizer : public FontRasterizer {
  public:
    // Throws std::runtime_error when SDL_ttf cannot start.
    SdlFontRasterizer();
    ~SdlFontRasterizer() override;
    SdlFontRasterizer(const SdlFontRasterizer&) = delete;
    SdlFontRasterizer& operator=(const SdlFontRasterizer&) = delete;

    Face rasterize(std::span<const std::uint8_t> trueTypeFace, int pixelSize,
                   const std::u32string& alphabet) override;
};

}  // namespace platform
