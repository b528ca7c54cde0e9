/*
 * Draws the wooden pieces from which the level's cargo is built. Barrels and staves move cairo's
 * origin to their own anchor, so their shapes are written around (0, 0), and a save and restore
 * pair gives the caller its transform back. The crate is drawn directly in the caller's
 * coordinates. Bodies are painted first, with ironwork, planks and lids over them.
 */
#include "tools/artgen/level/Barrels.h"

#include "tools/artgen/style/Palette.h"
#include "tools/artgen/style/Shapes.h"

namespace artgen::level {

using namespace style;
namespace pal = style::palette;

void drawBarrel(cairo_t* cr, double cx, double bottom, double width, double height, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, bottom);
    // Turning after the move makes the foot the pivot; the other way round, the barrel would swing
    // about the caller's origin.
    cairo_rotate(cr, angle);
    // Here w and lid are half sizes, and top is the centre of the lid, placed so that its far rim
    // touches the full height. A 40 by 54 barrel has lid 8.8 and top -45.2.
    const double w = width / 2, lid = width * 0.22, top = -height + lid;
    // The body bulges at the middle, as a barrel does.
    drawShape(cr,
              blob({{-w * 0.86, -lid * 0.6},
                    {-w, (top - lid * 0.6) / 2},
                    {-w * 0.86, top},
                    {w * 0.86, top},
                    {w, (top - lid * 0.6) / 2},
                    {w * 0.86, -lid * 0.6},
                    {0, 0}}),
              pal::wood, spriteStyle());
    for (double f : {-0.45, 0.0, 0.45}) {
        line(cr, {{f * w * 0.9, top + lid * 0.8}, {f * w, (top) / 2}, {f * w * 0.9, -lid * 0.6}}, 1,
             pal::darkWood.withAlpha(0.55));
    }
    for (double at : {0.25, 0.78}) {
        // Measures from the lid's centre down to the foot of the sides: for that barrel the hoops
        // lie at about -35 and -14.
        const double y = top + (-lid * 0.6 - top) * at;
        line(cr, {{-w * 0.95, y}, {0, y + lid * 0.35}, {w * 0.95, y}}, 2.2, pal::iron);
    }
    drawShape(cr, ellipse(0, top, w * 0.86, lid), pal::lightWood, spriteStyle());
    strokePath(cr, ellipse(0, top, w * 0.62, lid * 0.66), 1, pal::darkWood.withAlpha(0.6));
    cairo_restore(cr);
}

void drawLyingBarrel(cairo_t* cr, double cx, double bottom, double length, double diameter, bool lidRight) {
    cairo_save(cr);
    cairo_translate(cr, cx, bottom - diameter / 2);
    // The shapes below always put the lid on the right; mirroring the x axis turns it to the left.
    if (!lidRight) cairo_scale(cr, -1, 1);
    const double l = length / 2, r = diameter / 2;
    drawShape(cr, blob({{-l, -r * 0.86}, {0, -r}, {l, -r * 0.86}, {l, r * 0.86}, {0, r}, {-l, r * 0.86}}),
              pal::wood, spriteStyle());
    for (double at : {-0.5, 0.5}) line(cr, {{at * l, -r * 0.97}, {at * l + 2, r * 0.97}}, 2.2, pal::iron);
    drawShape(cr, ellipse(l, 0, r * 0.35, r * 0.86), pal::lightWood, spriteStyle());
    cairo_restore(cr);
}

// Unlike the barrels, x is the left edge and not the middle. The upper 30 percent of the height is
// the top face, the rest the front.
void drawCrate(cairo_t* cr, double x, double bottom, double width, double height) {
    const double lid = height * 0.3, top = bottom - height;
    drawShape(cr, rect(x, top + lid, width, height - lid), pal::lightWood.shade(0.1), spriteStyle());
    drawShape(
        cr,
        polygon({{x, top + lid}, {x + width * 0.15, top}, {x + width * 1.0, top}, {x + width, top + lid}}),
        pal::lightWood, spriteStyle());
    line(cr, {{x + 2, top + lid + 2}, {x + width - 2, bottom - 2}}, 1.5, pal::darkWood);
    line(cr, {{x + 1, top + lid + (height - lid) / 2}, {x + width - 1, top + lid + (height - lid) / 2}}, 1,
         pal::darkWood.withAlpha(0.6));
}

void drawStave(cairo_t* cr, double cx, double cy, double length, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    drawShape(cr,
              blob({{-length / 2, -1.5},
                    {0, -3},
                    {length / 2, -1.5},
                    {length / 2, 1.5},
                    {0, 2},
                    {-length / 2, 1.5}}),
              pal::wood, spriteStyle());
    cairo_restore(cr);
}

}  // namespace artgen::level
