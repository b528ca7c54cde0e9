#include <cmath>

#include "tools/artgen/characters/CharacterPictures.h"
#include "tools/artgen/style/Palette.h"
#include "tools/artgen/style/Shapes.h"

namespace artgen::characters {
namespace {

using namespace style;
namespace pal = style::palette;

// The old gold coin lying in the street, 55 x 42, drawn twice the size it is shown at: a thick doubloon
// tilted toward the viewer, its rim, a cross of the old mint and a shine at the top left.
void drawOldCoin(cairo_t* cr, int width, int height) {
    const double cx = width / 2.0, cy = height / 2.0 - 2;
    const double rx = 19, ry = 15;
    const ShapeStyle coin = {2, 3, 2, pal::outline};  // outlines halve to the sprite's 1 px when shown
    groundShadow(cr, cx + 1, cy + ry + 2, rx * 0.9, 3.5, 0.3);
    // The edge: the coin's thickness below its face.
    drawShape(cr, ellipse(cx, cy + 3, rx, ry), pal::gold.shade(0.35), coin);
    drawShape(cr, ellipse(cx, cy, rx, ry), pal::gold, coin);
    strokePath(cr, ellipse(cx, cy, rx - 4, ry - 3.2), 1.6, pal::gold.shade(0.3));
    // A cross with flared arms, struck in the middle, and four dots between its arms.
    const double arm = 7.5, thick = 2.2;
    const PathFunction cross = polygon({{cx - thick, cy - arm * 0.8},
                                        {cx + thick, cy - arm * 0.8},
                                        {cx + thick * 0.6, cy - thick * 0.6},
                                        {cx + arm, cy - thick},
                                        {cx + arm, cy + thick},
                                        {cx + thick * 0.6, cy + thick * 0.6},
                                        {cx + thick, cy + arm * 0.8},
                                        {cx - thick, cy + arm * 0.8},
                                        {cx - thick * 0.6, cy + thick * 0.6},
                                        {cx - arm, cy + thick},
                                        {cx - arm, cy - thick},
                                        {cx - thick * 0.6, cy - thick * 0.6}});
    fillFlat(
        cr,
        [&](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, 1, 1);
            cross(c);
            cairo_restore(c);
        },
        pal::gold.shade(0.4));
    fillFlat(cr, cross, pal::gold.highlight(0.3));
    for (int i = 0; i < 4; ++i) {
        const double a = M_PI / 4 + i * M_PI / 2;
        fillFlat(cr, ellipse(cx + std::cos(a) * 8, cy + std::sin(a) * 6.4, 1.3, 1.1), pal::gold.shade(0.35));
    }
    // The shine.
    fillFlat(cr, ellipse(cx - 10, cy - 8, 3.5, 2), pal::white.withAlpha(0.75));
    fillFlat(cr, ellipse(cx - 5, cy - 11, 1.5, 1), pal::white.withAlpha(0.6));
}

// A particle of the gold burst: a white dot, tinted and added to the picture by the burst.
void drawParticle(cairo_t* cr, int width, int height) {
    const double cx = width / 2.0, cy = height / 2.0;
    fillFlat(cr, ellipse(cx, cy, 3.5, 3.5), pal::white.withAlpha(0.45));
    fillFlat(cr, ellipse(cx, cy, 2.6, 2.6), pal::white);
}

}  // namespace

void addEffectPictures(ArtRegistry& registry) {
    registry.add({"img/monedaantigua.png", 55, 42, drawOldCoin});
    registry.add({"img/particle_circle.png", 8, 8, drawParticle});
}

}  // namespace artgen::characters
