#include "platform/text/GlyphFont.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <vector>

#include "platform/text/FontRasterizer.h"

namespace platform {
namespace {

constexpr int kAtlasWidth = 512;
constexpr int kPadding = 1;

}  // namespace

GlyphFont::GlyphFont(Renderer& renderer, FontRasterizer& rasterizer, std::span<const std::uint8_t> face,
                     int pixelSize, const std::u32string& alphabet, int lineSpacing, int letterSpacing)
    : pixelSize_(pixelSize), letterSpacing_(letterSpacing) {
    FontRasterizer::Face rendered;
    try {
        rendered = rasterizer.rasterize(face, pixelSize, alphabet);
    } catch (const std::exception& error) {
        std::cerr << "ralvoria: font at size " << pixelSize << " cannot be built: " << error.what() << "\n";
        return;
    }
    lineHeight_ = rendered.lineHeight + lineSpacing;

    // Shelf packing: glyphs left to right in rows as tall as their tallest glyph.
    int atlasWidth = kAtlasWidth;
    for (const auto& glyph : rendered.glyphs) {
        atlasWidth = std::max(atlasWidth, glyph.width + 2 * kPadding);
    }
    int penX = kPadding;
    int penY = kPadding;
    int shelfHeight = 0;
    std::vector<Rect> places;
    for (const auto& glyph : rendered.glyphs) {
        if (penX + glyph.width + kPadding > atlasWidth) {
            penX = kPadding;
            penY += shelfHeight + kPadding;
            shelfHeight = 0;
        }
        places.push_back({static_cast<float>(penX), static_cast<float>(penY), static_cast<float>(glyph.width),
                          static_cast<float>(glyph.height)});
        penX += glyph.width + kPadding;
        shelfHeight = std::max(shelfHeight, glyph.height);
    }
    int atlasHeight = std::max(penY + shelfHeight + kPadding, 1);

    std::vector<std::uint8_t> pixels(
        static_cast<std::size_t>(atlasWidth) * static_cast<std::size_t>(atlasHeight) * 4, 0);
    for (std::size_t i = 0; i < rendered.glyphs.size(); ++i) {
        const auto& glyph = rendered.glyphs[i];
        const Rect& place = places[i];
        std::size_t expected =
            static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height) * 4;
        if (glyph.rgba.size() >= expected) {
            for (int row = 0; row < glyph.height; ++row) {
                auto from = glyph.rgba.begin() + static_cast<std::ptrdiff_t>(row) * glyph.width * 4;
                auto to = pixels.begin() + ((static_cast<std::ptrdiff_t>(place.y) + row) * atlasWidth +
                                            static_cast<std::ptrdiff_t>(place.x)) *
                                               4;
                std::copy(from, from + glyph.width * 4, to);
            }
        }
        glyphs_[glyph.codepoint] = Glyph{place, glyph.advance};
    }
    atlas_ = renderer.createTexture(pixels, atlasWidth, atlasHeight);
    if (!atlas_) {
        std::cerr << "ralvoria: the atlas of a font at size " << pixelSize << " cannot be made\n";
    }
}

GlyphFont::~GlyphFont() = default;

const GlyphFont::Glyph* GlyphFont::find(char32_t codepoint) const {
    auto found = glyphs_.find(codepoint);
    return found == glyphs_.end() ? nullptr : &found->second;
}

}  // namespace platform
