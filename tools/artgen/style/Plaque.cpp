/*
 * Draws menu plaques and the buttons made from them. A button state becomes a tinted base colour
 * and a small downward press; the body is drawn first, then the material's details in tones of
 * that same base, and a word button puts its lettering on top. Frames of a button picture go
 * through Sheet, which sets origin and clip before the caller's function draws.
 */
#include "tools/artgen/style/Plaque.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/style/Noise.h"
#include "tools/artgen/style/Palette.h"
#include "tools/artgen/style/Shapes.h"
#include "tools/artgen/style/Sheet.h"
#include "tools/artgen/style/Text.h"

namespace artgen::style {
namespace {

Colour materialColour(Material material) {
    switch (material) {
        case Material::Wood:
            return palette::wood;
        case Material::Parchment:
            return palette::parchment;
        case Material::Brass:
            return palette::brass;
    }
    return palette::wood;
}

void woodGrain(cairo_t* cr, double x, double y, double w, double h, double scale, const Colour& base) {
    // Seeding from the size alone gives plaques of equal inner size the same grain wherever they
    // stand.
    Noise noise(static_cast<std::uint64_t>(w * 131 + h * 17));
    // A height of 38 at scale 1 gives 5 bands and so 4 strokes; the minimum of 2 still leaves one
    // stroke.
    const int lines = std::max(2, static_cast<int>(h / (7 * scale)));
    for (int i = 1; i < lines; ++i) {
        const double ly = y + h * i / lines + noise.between(-1, 1) * scale;
        const double from = x + noise.between(0.05, 0.3) * w, to = x + noise.between(0.6, 0.95) * w;
        line(cr, {{from, ly}, {(from + to) / 2, ly + noise.between(-1, 1) * scale}, {to, ly}}, 1.0 * scale,
             base.shade(0.18));
    }
}

void parchmentStains(cairo_t* cr, double x, double y, double w, double h, double scale, const Colour& base) {
    Noise noise(static_cast<std::uint64_t>(w * 7 + h * 101));
    for (int i = 0; i < 5; ++i) {
        // The radius is at most 0.16 of the height and centres stay 0.2 of it from the edges, so
        // no stain crosses the top or bottom.
        const double r = noise.between(0.06, 0.16) * std::min(w, h);
        fillFlat(cr, ellipse(x + noise.between(0.15, 0.85) * w, y + noise.between(0.2, 0.8) * h, r * 1.4, r),
                 base.shade(0.08).withAlpha(0.6));
    }
    (void)scale;
}

void nailHeads(cairo_t* cr, double x, double y, double w, double h, double scale) {
    // At scale 1 with a corner radius of 10, a nail reaches about 9.1 from the arc's centre, so it
    // stays on the rounded plaque.
    const double inset = 5 * scale, r = 2 * scale;
    for (const auto& [nx, ny] : {std::pair{x + inset, y + inset},
                                 {x + w - inset, y + inset},
                                 {x + inset, y + h - inset},
                                 {x + w - inset, y + h - inset}}) {
        drawShape(cr, ellipse(nx, ny, r, r), palette::brass, {0.8 * scale, 0.8 * scale, 0.6 * scale});
    }
}

}  // namespace

Colour stateColour(const Colour& base, ButtonState state) {
    switch (state) {
        case ButtonState::Idle:
            return base;
        case ButtonState::Hover:
            return base.highlight(0.18);
        case ButtonState::Down:
            return base.shade(0.15);
    }
    return base;
}

void drawPlaque(cairo_t* cr, double x, double y, double w, double h, Material material, double scale,
                ButtonState state) {
    const ShapeStyle style = menuStyle(scale);
    // A stroke is centred on its path, so the body moves in by half the outline; otherwise the
    // outer half would fall outside the box.
    const double inset = style.outline / 2;
    const double press = state == ButtonState::Down ? 1.0 * scale : 0.0;
    x += inset;
    y += inset + press;
    w -= 2 * inset;
    // Pressing lowers only the top edge: a 40 high box at scale 1 spans 1 to 39 at rest and 2 to
    // 39 when down.
    h -= 2 * inset + press;
    const Colour base = stateColour(materialColour(material), state);
    const double radius = std::min(h * 0.3, 10 * scale);
    drawShape(cr, roundedRect(x, y, w, h, radius), base, style);
    switch (material) {
        case Material::Wood:
            woodGrain(cr, x, y, w, h, scale, base);
            nailHeads(cr, x, y, w, h, scale);
            break;
        case Material::Parchment:
            parchmentStains(cr, x, y, w, h, scale, base);
            break;
        case Material::Brass:
            strokePath(cr,
                       roundedRect(x + 3 * scale, y + 3 * scale, w - 6 * scale, h - 6 * scale, radius * 0.7),
                       1.2 * scale, base.shade(0.35));
            break;
    }
}

void drawWordButton(cairo_t* cr, double x, double y, double w, double h, std::string_view word,
                    Material material, double scale, ButtonState state) {
    drawPlaque(cr, x, y, w, h, material, scale, state);
    TextStyle text{Face::Main, h * 0.55, palette::parchment.highlight(0.5), palette::outline, 2 * scale};
    if (material == Material::Parchment) text.fill = palette::ink;
    if (material == Material::Parchment) text.outline = palette::parchment.highlight(0.4);
    // Keeps 8 scaled units free on each side; the size only shrinks from 0.55 of the height, never
    // grows.
    text.size = fittingSize(cr, word, w - 16 * scale, text);
    const double press = state == ButtonState::Down ? 1.0 * scale : 0.0;
    drawCentredText(cr, word, x + w / 2, y + h / 2 + press, text);
}

void drawButtonFrames(cairo_t* cr, int frameWidth, int frameHeight, int columns,
                      const std::function<void(cairo_t*, ButtonState)>& drawFrame) {
    // The order here is the frame order in the sheet, and the count passed below must match it.
    constexpr ButtonState states[] = {ButtonState::Idle, ButtonState::Hover, ButtonState::Down};
    Sheet{frameWidth, frameHeight, columns}.forEachFrame(
        cr, 3, [&](cairo_t* frame, int index) { drawFrame(frame, states[index]); });
}

}  // namespace artgen::style
