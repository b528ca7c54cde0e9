/*
 * Turns a typeface into a lookup table of glyphs and one texture that holds their pictures. The
 * work has two halves: a static step rasterizes and packs into plain memory, and a constructor
 * then uploads the pixels through the renderer. A rendering value carries the result between them,
 * including the error text when rasterizing failed, so the halves can run at different times.
 * After construction the table and the texture do not change.
 */
#include "platform/text/GlyphFont.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <utility>
#include <vector>

#include "platform/text/FontRasterizer.h"

namespace platform {
namespace {

constexpr int kAtlasWidth = 512;
constexpr int kPadding = 1;

}  // namespace

// Rendering is static because it runs here before the object exists; the other constructor does
// the rest.
GlyphFont::GlyphFont(Renderer& renderer, FontRasterizer& rasterizer, std::span<const std::uint8_t> face,
                     int pixelSize, const std::u32string& alphabet, int lineSpacing, int letterSpacing)
    : GlyphFont(renderer, render(rasterizer, face, pixelSize, alphabet), pixelSize, lineSpacing,
                letterSpacing) {}

GlyphFont::Rendering GlyphFont::render(FontRasterizer& rasterizer, std::span<const std::uint8_t> face,
                                       int pixelSize, const std::u32string& alphabet) {
    FontRasterizer::Face rendered;
    Rendering rendering;
    try {
        rendered = rasterizer.rasterize(face, pixelSize, alphabet);
    } catch (const std::exception& error) {
        // The failure travels as text in the result, so the caller gets a value and the
        // constructor reports it.
        rendering.error = error.what();
        return rendering;
    }
    rendering.lineHeight = rendered.lineHeight;

    // Shelf packing: glyphs left to right in rows as tall as their tallest glyph.
    int atlasWidth = kAtlasWidth;
    // Widens the atlas for a glyph that would not fit a row: one 600 wide gives 600 + 2 = 602,
    // which it fills with its padding.
    for (const auto& glyph : rendered.glyphs) {
        atlasWidth = std::max(atlasWidth, glyph.width + 2 * kPadding);
    }
    int penX = kPadding;
    int penY = kPadding;
    int shelfHeight = 0;
    std::vector<Rect> places;
    for (const auto& glyph : rendered.glyphs) {
        // Five glyphs 100 wide fit in 512, starting at 1, 102, 203, 304 and 405; the sixth would
        // need 506 + 100 + 1 = 607 and opens a new shelf.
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
    // A face without glyphs still gets a height of 1 + 0 + 1 = 2.
    int atlasHeight = std::max(penY + shelfHeight + kPadding, 1);

    std::vector<std::uint8_t>& pixels = rendering.atlas;
    // Starts fully transparent, so the padding between glyphs stays clear.
    pixels.assign(static_cast<std::size_t>(atlasWidth) * static_cast<std::size_t>(atlasHeight) * 4, 0);
    for (std::size_t i = 0; i < rendered.glyphs.size(); ++i) {
        const auto& glyph = rendered.glyphs[i];
        const Rect& place = places[i];
        std::size_t expected =
            static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height) * 4;
        // A glyph with fewer bytes than its size calls for is not copied: it stays transparent but
        // keeps its place and advance.
        if (glyph.rgba.size() >= expected) {
            for (int row = 0; row < glyph.height; ++row) {
                auto from = glyph.rgba.begin() + static_cast<std::ptrdiff_t>(row) * glyph.width * 4;
                auto to = pixels.begin() + ((static_cast<std::ptrdiff_t>(place.y) + row) * atlasWidth +
                                            static_cast<std::ptrdiff_t>(place.x)) *
                                               4;
                std::copy(from, from + glyph.width * 4, to);
            }
        }
        // A codepoint that comes twice keeps its last place and advance.
        rendering.glyphs[glyph.codepoint] = Glyph{place, glyph.advance};
    }
    rendering.atlasWidth = atlasWidth;
    rendering.atlasHeight = atlasHeight;
    return rendering;
}

GlyphFont::GlyphFont(Renderer& renderer, Rendering rendering, int pixelSize, int lineSpacing,
                     int letterSpacing)
    : pixelSize_(pixelSize), letterSpacing_(letterSpacing) {
    if (!rendering.error.empty()) {
        std::cerr << "ralvoria: font at size " << pixelSize << " cannot be built: " << rendering.error
                  << "\n";
        // Leaves the font with no glyphs, no atlas and a line height of 0.
        return;
    }
    lineHeight_ = rendering.lineHeight + lineSpacing;
    glyphs_ = std::move(rendering.glyphs);
    atlas_ = renderer.createTexture(rendering.atlas, rendering.atlasWidth, rendering.atlasHeight);
    // The glyphs stay in the table without an atlas, so a text can still be measured, while
    // GlyphText::draw skips it.
    if (!atlas_) {
        std::cerr << "ralvoria: the atlas of a font at size " << pixelSize << " cannot be made\n";
    }
}

GlyphFont::~GlyphFont() = default;

// The pointer leads into the font's own table and holds as long as the font does.
const GlyphFont::Glyph* GlyphFont::find(char32_t codepoint) const {
    auto found = glyphs_.find(codepoint);
    return found == glyphs_.end() ? nullptr : &found->second;
}

}  // namespace platform
