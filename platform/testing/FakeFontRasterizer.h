#pragma once

#include "platform/text/FontRasterizer.h"

namespace platform {

// Renders every glyph of the alphabet as an opaque white box of a fixed size, whatever the face;
// an empty face cannot be read. Characters in `missing` are left out, as a face without them would.
class FakeFontRasterizer : public FontRasterizer {
  public:
    FakeFontRasterizer(int glyphWidth = 10, int glyphHeight = 20, int lineHeight = 24,
                       std::u32string missing = {});
    Face rasterize(std::span<const std::uint8_t> trueTypeFace, int pixelSize,
                   const std::u32string& alphabet) override;
    int calls() const { return calls_; }

  private:
    int glyphWidth_;
    int glyphHeight_;
    int lineHeight_;
    std::u32string missing_;
    int calls_ = 0;
};

}  // namespace platform
