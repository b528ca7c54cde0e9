/*
 * Draws a text's glyphs eight times in a dark tint, shifted around their places, and then lets the
 * base class draw the text on top.
 */
#include "src/States/pages/OutlinedText.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/text/GlyphFont.h"

OutlinedText::OutlinedText(float x, float y, const platform::GlyphFont* font, std::string text,
                           float wrapWidth, Align align)
    : platform::GlyphText(x, y, font, std::move(text), wrapWidth, align) {}

void OutlinedText::draw(platform::Renderer& renderer, const platform::ViewCamera& camera) {
    const platform::Texture* atlas = font() != nullptr ? font()->atlas() : nullptr;
    if (atlas != nullptr && alpha > 0) {
        // Every glyph once in the outline colour at each of the eight neighbouring offsets, then the
        // text itself over them.
        static constexpr std::array<std::pair<float, float>, 8> kDirections{
            {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
        // A font of 48 pixels gives 3; one of 24 gives 1.5, which is raised to 2.
        float thickness = std::max(kMinThickness, static_cast<float>(font()->pixelSize()) / 16);
        // The rectangle of one text pixel on the screen: its corner is the text's origin and its
        // size converts glyph places and sizes. thickness is not multiplied by it, so the outline
        // does not widen with the text's scale.
        platform::Rect unit = pictureOnScreen(camera, 1, 1);
        platform::DrawStyle style = drawStyle();
        style.tint = kOutlineColour;
        for (const auto& [dx, dy] : kDirections) {
            for (const Placed& glyph : layout()) {
                platform::Rect target{unit.x + glyph.x * unit.w + dx * thickness,
                                      unit.y + glyph.y * unit.h + dy * thickness, glyph.source.w * unit.w,
                                      glyph.source.h * unit.h};
                renderer.drawTexture(*atlas, glyph.source, target, style);
            }
        }
    }
    platform::GlyphText::draw(renderer, camera);
}
