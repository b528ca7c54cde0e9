/*
 * Supplies two ready-made soldier outfits and paints two props, a musket and a puff of smoke. The
 * outfits are returned by value, so changing one leaves the next call's result as it was. The
 * props draw straight onto the cairo context and keep nothing between calls; the puff draws its
 * irregularity from a generator started with the caller's seed.
 */
#include "tools/artgen/characters/Soldiers.h"

#include <cmath>

#include "tools/artgen/style/Noise.h"
#include "tools/artgen/style/Shapes.h"

namespace artgen::characters {

using namespace style;
namespace pal = style::palette;

Outfit redcoat() {
    Outfit o;
    o.adult = true;
    o.skin = pal::skin.shade(0.04);
    o.hair = pal::hair;
    o.shirt = pal::whitewash;
    o.coat = pal::redCoat;
    o.facings = pal::linen;
    o.trousers = pal::whitewash.shade(0.08);
    o.gaiters = pal::tricorn;
    o.shoes = pal::boot;
    o.headwear = Headwear::Tricorn;
    o.hat = pal::tricorn;
    o.hatTrim = pal::whitewash;
    o.crossbelts = true;
    return o;
}

Outfit spanishSoldier() {
    Outfit o;
    o.adult = true;
    o.skin = pal::tannedSkin.highlight(0.25);
    o.hair = pal::hair.shade(0.2);
    o.shirt = pal::spanishWhite.shade(0.05);
    o.coat = pal::spanishWhite;
    o.facings = pal::spanishBlue;
    o.trousers = pal::spanishWhite.shade(0.06);
    o.gaiters = pal::tricorn;
    o.shoes = pal::boot;
    o.headwear = Headwear::Tricorn;
    o.hat = pal::tricorn;
    o.hatTrim = pal::gold;
    return o;
}

void drawMusket(cairo_t* cr, Point butt, double angle, double length) {
    const double a = angle * M_PI / 180;
    // Cairo's y grows downwards, hence the minus: 0 degrees gives (0, -1), straight up, and 90
    // gives (1, 0), to the right.
    const double dx = std::sin(a), dy = -std::cos(a);
    auto at = [&](double t) {
        return std::pair<double, double>{butt.x + dx * length * t, butt.y + dy * length * t};
    };
    const auto [sx, sy] = at(0.38);
    const auto [bx, by] = at(0.9);
    // The bayonet runs past the nominal length: with length 50 the barrel ends at 45 and the tip
    // lies at 56.
    const auto [tx, ty] = at(1.12);
    // The bayonet, then the iron barrel along the top, then the wooden stock.
    line(cr, {{bx, by}, {tx, ty}}, 2, pal::outline);
    line(cr, {{bx, by}, {tx, ty}}, 0.8, pal::steel);
    line(cr, {{butt.x, butt.y}, {bx, by}}, 2.6, pal::outline);
    line(cr, {{butt.x, butt.y}, {bx, by}}, 1.2, pal::iron);
    line(cr, {{butt.x, butt.y}, {sx, sy}}, 3.8, pal::outline);
    line(cr, {{butt.x, butt.y}, {sx, sy}}, 2.2, pal::wood);
}

void drawPuff(cairo_t* cr, double cx, double cy, double radius, const Colour& colour, int seed) {
    Noise noise(static_cast<std::uint64_t>(seed));
    for (int i = 0; i < 7; ++i) {
        // The jitter of 0.3 stays below half the spacing of about 0.9 radians, so neighbouring
        // clouds keep their order.
        const double a = i * 2 * M_PI / 7 + noise.between(-0.3, 0.3);
        const double d = radius * noise.between(0.35, 0.6);
        const double r = radius * noise.between(0.42, 0.6);
        drawShape(cr, ellipse(cx + std::cos(a) * d, cy + std::sin(a) * d * 0.8, r, r * 0.9), colour,
                  spriteStyle());
    }
    drawShape(cr, ellipse(cx, cy, radius * 0.6, radius * 0.55), colour.highlight(0.2), {0, 0, 1.5});
}

}  // namespace artgen::characters
