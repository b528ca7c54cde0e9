#include <cmath>

#include "tools/artgen/level/Figure.h"
#include "tools/artgen/level/LevelPictures.h"
#include "tools/artgen/level/Treasures.h"
#include "tools/artgen/style/Palette.h"
#include "tools/artgen/style/Shapes.h"
#include "tools/artgen/style/Sheet.h"

namespace artgen::level {
namespace {

using namespace style;
namespace pal = style::palette;

// Rays of light behind a find that has come out of its barrel.
void rays(cairo_t* cr, double cx, double cy, double radius, double alpha) {
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + M_PI / 8;
        fillFlat(cr,
                 polygon({{cx, cy},
                          {cx + std::cos(a - 0.16) * radius, cy + std::sin(a - 0.16) * radius},
                          {cx + std::cos(a + 0.16) * radius, cy + std::sin(a + 0.16) * radius}}),
                 pal::flame.withAlpha(alpha));
    }
}

// Frame 0 is empty: the find lies hidden in its barrel. Then it rises out of the wreck, turns and shines.
void drawRisingFind(cairo_t* cr, Treasure treasure, int frame, int lastFrame, double frameWidth) {
    if (frame == 0) return;
    const double t = static_cast<double>(frame - 1) / (lastFrame - 1);  // 0 first frame shown, 1 the last
    const double size = 34 + 14 * std::min(1.0, t * 1.6);
    const double cx = frameWidth / 2, cy = 52 - 26 * std::sin(std::min(1.0, t * 1.4) * M_PI / 2);
    if (t > 0.5) rays(cr, cx, cy, 18 + 12 * t, 0.25 + 0.3 * t);
    // It turns as it rises: squeezed across on the way up.
    const double turn = std::fabs(std::cos(t * M_PI * 2));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, std::max(0.25, turn), 1);
    drawTreasure(cr, treasure, -size * 0.66, -size / 2, size * 1.32, size, 1);
    cairo_restore(cr);
    if (frame == lastFrame || frame == lastFrame - 2) {
        const double r = 4;
        const double gx = cx + size * 0.45, gy = cy - size * 0.4;
        fillFlat(cr,
                 polygon({{gx, gy - r},
                          {gx + 1, gy - 1},
                          {gx + r, gy},
                          {gx + 1, gy + 1},
                          {gx, gy + r},
                          {gx - 1, gy + 1},
                          {gx - r, gy},
                          {gx - 1, gy - 1}}),
                 pal::white);
    }
}

// The frightened man in the barrel, frames 1-8: his eyes peek over the wreck, he pops up, jumps out
// and lands ready to run.
void drawManInBarrel(cairo_t* cr, int frame) {
    if (frame == 0) return;
    const double rise[] = {0, 30, 22, 14, 6, 12, 4, 0, 0};
    const double ground = 69;
    Figure f;
    f.x = 34.5;
    f.feet = ground + rise[frame];
    f.height = 42;
    f.shirt = pal::whitewash;
    f.coat = pal::linen.withAlpha(0);
    f.trousers = pal::spanishBlue.shade(0.1);
    f.hair = pal::hair;
    f.mouthOpen = frame >= 3;
    f.leftArm = frame >= 3 ? 160 : 10;
    f.rightArm = frame >= 3 ? 165 : 10;
    f.bob = frame == 5 || frame == 6 ? 6 : 0;
    f.stride = frame >= 7 ? (frame == 7 ? 0.6 : -0.6) : 0;
    cairo_save(cr);
    // Below the barrel's rim he is still hidden by the broken staves.
    if (frame <= 4) {
        cairo_rectangle(cr, 0, 0, 69, ground - 14);
        cairo_clip(cr);
    }
    drawFigure(cr, f);
    cairo_restore(cr);
    if (frame >= 3) {  // sweat drops of fright
        fillFlat(cr, ellipse(20, f.feet - 44, 1.6, 2.4), pal::foam);
        fillFlat(cr, ellipse(49, f.feet - 46, 1.6, 2.4), pal::foam);
    }
}

}  // namespace

void addFindPictures(ArtRegistry& registry) {
    registry.add({"img/barril_mapa.png", 91 * 4, 72 * 2, [](cairo_t* cr, int, int) {
                      Sheet{91, 72, 4}.forEachFrame(cr, 8, [](cairo_t* c, int frame) {
                          drawRisingFind(c, Treasure::Plano, frame, 7, 91);
                      });
                  }});
    registry.add({"img/barril_llaves.png", 91 * 5, 72 * 2, [](cairo_t* cr, int, int) {
                      Sheet{91, 72, 5}.forEachFrame(cr, 9, [](cairo_t* c, int frame) {
                          drawRisingFind(c, Treasure::Llave, frame, 8, 91);
                      });
                  }});
    registry.add({"img/barril_fulano.png", 69 * 5, 72 * 2, [](cairo_t* cr, int, int) {
                      Sheet{69, 72, 5}.forEachFrame(cr, 9, drawManInBarrel);
                  }});
}

}  // namespace artgen::level
