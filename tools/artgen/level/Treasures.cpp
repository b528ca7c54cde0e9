/*
 * Draws a chosen treasure into a box of the caller's size. drawTreasure() scales and centres a
 * fixed design space, builds a Pen whose widths undo that scale, and passes it to the one function
 * that knows the object. Those functions work purely in design coordinates and paint from back to
 * front, so reordering their calls changes what is hidden. Widths meant in pixels go through
 * Pen::detail() or are multiplied by unit; a bare number would grow and shrink with the box.
 */
#include "tools/artgen/level/Treasures.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/style/Palette.h"
#include "tools/artgen/style/Shapes.h"

namespace artgen::level {
namespace {

using namespace style;
namespace pal = style::palette;

// Every treasure is designed in a box of 100 x 76 units, the map's 55 x 42 frame enlarged.
constexpr double kDesignWidth = 100;
// Both sizes feed the scale in drawTreasure(); changing one would shift or resize every drawing
// here.
constexpr double kDesignHeight = 76;

// Carries the context with the widths already converted, so the drawing functions need not know
// the scale. It does not own the context.
struct Pen {
    cairo_t* cr;
    ShapeStyle style;  // in design units
    double unit;       // one pixel in design units

    // For solid parts that take the shared outline and shading style; fillFlat() is used directly
    // where neither is wanted.
    void shape(const PathFunction& path, const Colour& colour) const { drawShape(cr, path, colour, style); }
    void detail(std::initializer_list<std::pair<double, double>> points, double widthPx,
                const Colour& colour) const {
        // The context multiplies widths by the scale, and unit is its inverse, so the line ends up
        // widthPx pixels wide. At scale 0.5 a width of 1 is passed as 2.
        line(cr, points, widthPx * unit, colour);
    }
};

void drawPalo(const Pen& p) {
    // The stick comes first, then twig and knot over it, and the light streak last so that nothing
    // covers it.
    p.shape(polygon({{14, 66}, {20, 71}, {88, 14}, {82, 8}}), pal::trunk);
    p.shape(polygon({{46, 38}, {50, 42}, {40, 22}, {35, 23}}), pal::trunk);  // a side twig
    p.shape(ellipse(60, 32, 5, 4), pal::trunk.shade(0.1));                   // a knot
    p.detail({{24, 62}, {78, 17}}, 1, pal::trunk.highlight(0.4));
}

void drawHacha(const Pen& p) {
    p.shape(polygon({{20, 72}, {27, 74}, {62, 12}, {55, 9}}), pal::lightWood);
    p.shape(blob({{60, 12}, {74, 6}, {86, 0}, {95, 16}, {90, 36}, {76, 28}, {64, 24}}), pal::steel);
    p.detail({{90, 6}, {92, 28}}, 1.2, pal::white);  // the sharp edge catches the light
    // The iron socket is painted last because it hides the joint where the blade crosses the
    // handle.
    p.shape(roundedRect(52, 8, 14, 16, 3), pal::iron);
}

void drawEspadin(const Pen& p) {
    // A small sword: straight narrow blade, cup guard and a stain of blood on the blade.
    p.shape(polygon({{34, 48}, {40, 54}, {92, 6}, {88, 4}}), pal::steel);
    // The guard covers the root of the blade, and the grip and pommel then go over the guard.
    p.shape(ellipse(36, 51, 12, 9), pal::brass);
    p.shape(polygon({{12, 70}, {18, 74}, {36, 56}, {30, 50}}), pal::darkWood);
    p.shape(ellipse(12, 72, 5, 5), pal::brass);
    // Filled flat, as an outline would make the stain look like a separate object. The glint below
    // is drawn after it and runs along the blade.
    fillFlat(p.cr, blob({{58, 30}, {66, 22}, {72, 20}, {68, 28}, {62, 32}}), pal::blood);
    p.detail({{46, 44}, {86, 8}}, 1, pal::white.withAlpha(0.9));
}

void drawPistolon(const Pen& p) {
    // A flintlock pistol: long barrel to the left, curved stock to the right.
    p.shape(roundedRect(6, 22, 58, 12, 4), pal::iron);
    p.shape(ellipse(8, 28, 4, 7), pal::iron.shade(0.2));
    // The stock overlaps the rear end of the barrel; the lock and hammer then sit on top of both.
    p.shape(blob({{54, 20}, {76, 18}, {92, 42}, {94, 64}, {80, 68}, {70, 46}, {56, 38}}), pal::wood);
    p.shape(roundedRect(56, 16, 14, 8, 2), pal::brass);                   // the lock
    p.shape(polygon({{64, 14}, {70, 4}, {74, 6}, {70, 16}}), pal::iron);  // the hammer
    // The trigger guard is an open ring, so it is stroked rather than filled, with its width
    // converted by unit.
    strokePath(p.cr, ellipse(62, 44, 6, 6), 2.5 * p.unit, pal::brass);
    p.shape(ellipse(88, 64, 6, 5), pal::brass);
    p.detail({{12, 25}, {60, 25}}, 1, pal::steel);
}

void drawReloj(const Pen& p) {
    // The chain is first, so the case and crown lie over it wherever they meet.
    p.detail({{50, 14}, {40, 6}, {26, 10}, {18, 22}, {14, 40}, {18, 58}}, 2.2, pal::gold.shade(0.2));
    p.shape(ellipse(58, 44, 28, 28), pal::gold);
    p.shape(ellipse(58, 44, 21, 21), pal::porcelain);
    p.shape(ellipse(58, 11, 7, 6), pal::gold);
    for (int hour = 0; hour < 12; ++hour) {
        // Angles run clockwise from the top, hence sine for x and minus cosine for y. Hour 3 gives
        // a quarter turn and a tick from (75, 44) to (77, 44), inside the dial's radius of 21.
        const double a = hour * M_PI / 6;
        p.detail(
            {{58 + 17 * std::sin(a), 44 - 17 * std::cos(a)}, {58 + 19 * std::sin(a), 44 - 19 * std::cos(a)}},
            0.8, pal::ink);
    }
    p.detail({{58, 44}, {58, 30}}, 1.4, pal::ink);
    p.detail({{58, 44}, {68, 48}}, 1.4, pal::ink);
}

void drawSable(const Pen& p) {
    // A curved sabre with a brass knuckle guard.
    p.shape(blob({{30, 52}, {52, 30}, {74, 14}, {96, 6}, {80, 18}, {58, 36}, {36, 58}}), pal::steel);
    p.detail({{40, 48}, {60, 30}, {82, 14}}, 1, pal::white);
    p.shape(roundedRect(22, 50, 20, 8, 3), pal::brass);
    p.shape(polygon({{10, 70}, {16, 74}, {32, 58}, {26, 54}}), pal::darkWood);
    // The knuckle guard is the same arc stroked twice: 4 pixels dark, then 2.2 brass, leaving 0.9
    // of rim on each side. With y pointing down, the sweep passes below the centre. Both arcs must
    // be changed together.
    strokePath(
        p.cr, [](cairo_t* cr) { cairo_arc(cr, 22, 62, 13, M_PI * 0.2, M_PI * 1.1); }, 4 * p.unit,
        pal::outline);
    strokePath(
        p.cr, [](cairo_t* cr) { cairo_arc(cr, 22, 62, 13, M_PI * 0.2, M_PI * 1.1); }, 2.2 * p.unit,
        pal::brass);
}

void drawBotella(const Pen& p) {
    p.shape(blob({{40, 72}, {36, 40}, {44, 30}, {46, 14}, {54, 14}, {56, 30}, {64, 40}, {60, 72}}),
            pal::glassGreen);
    // Reaches down to y 16, past the top of the neck at 14, so no gap shows between cork and
    // glass.
    p.shape(roundedRect(45, 4, 10, 12, 2), pal::lightWood);  // the cork
    p.shape(roundedRect(39, 46, 22, 16, 2), pal::parchment);
    p.detail({{43, 52}, {57, 52}}, 1, pal::wine);
    p.detail({{43, 56}, {53, 56}}, 1, pal::wine);
    // Half transparent and drawn after the label, so the shine runs over glass and paper alike.
    p.detail({{41, 36}, {41, 66}}, 2, pal::white.withAlpha(0.55));
}

void drawJarron(const Pen& p) {
    p.shape(blob({{38, 72},
                  {28, 54},
                  {30, 34},
                  {40, 22},
                  {40, 10},
                  {60, 10},
                  {60, 22},
                  {70, 34},
                  {72, 54},
                  {62, 72}}),
            pal::porcelain);
    // The ellipse sits on the flat top edge at y 10 and turns it into a round mouth.
    p.shape(ellipse(50, 10, 13, 4), pal::porcelain.shade(0.1));
    p.detail({{32, 36}, {68, 36}}, 2, pal::cobalt);
    p.detail({{30, 58}, {70, 58}}, 2, pal::cobalt);
    for (const auto& [fx, fy] : {std::pair{42.0, 47.0}, {58.0, 47.0}}) {
        fillFlat(p.cr, ellipse(fx, fy, 5, 5), pal::cobalt);
        // The small porcelain dot has to follow the blue disc, or the disc would cover it.
        fillFlat(p.cr, ellipse(fx, fy, 2, 2), pal::porcelain);
    }
    p.detail({{36, 28}, {33, 44}}, 2, pal::white);
}

// The local origin is the top of the shank, which runs 36 units down with the bit on its right
// side. Rotation happens about that origin and leaves lengths alone, so the pen's widths still
// hold. A positive angle swings the lower end to the left: 0.55 moves it about 19 units.
void drawKey(const Pen& p, double x, double y, double angle, const Colour& metal) {
    cairo_save(p.cr);
    cairo_translate(p.cr, x, y);
    cairo_rotate(p.cr, angle);
    p.shape(roundedRect(-3, 0, 6, 36, 2), metal);
    p.shape(polygon({{3, 26}, {12, 26}, {12, 30}, {8, 30}, {8, 34}, {3, 34}}), metal);
    cairo_restore(p.cr);
}

void drawLlave(const Pen& p) {
    // All three keys turn about the same point and fan out from it. The ring goes on last, over
    // their upper ends, which makes them look threaded on it.
    drawKey(p, 50, 28, 0.55, pal::iron);
    drawKey(p, 50, 28, -0.15, pal::brass);
    drawKey(p, 50, 28, -0.8, pal::iron.highlight(0.2));
    strokePath(p.cr, ellipse(50, 20, 12, 11), 5 * p.unit, pal::outline);
    strokePath(p.cr, ellipse(50, 20, 12, 11), 3 * p.unit, pal::brass);
}

void drawPlano(const Pen& p) {
    // The town plan: a sheet of parchment with the coast, the streets and the walls.
    p.shape(polygon({{8, 14}, {90, 8}, {94, 64}, {12, 70}}), pal::parchment);
    // The sea shares its lower corners with the sheet and covers the inner half of the outline
    // there, which is why the sheet's edge is stroked again at the end.
    fillFlat(p.cr, polygon({{10, 46}, {40, 54}, {64, 50}, {93, 56}, {94, 64}, {12, 70}}),
             pal::turquoise.withAlpha(0.8));
    for (const auto& street : {std::pair{std::pair{20.0, 20.0}, std::pair{80.0, 40.0}},
                               {{30, 44}, {60, 14}},
                               {{54, 46}, {84, 18}}}) {
        p.detail({street.first, street.second}, 1.4, pal::ink);
    }
    fillFlat(p.cr, rect(26, 26, 10, 8), pal::terracotta);
    fillFlat(p.cr, rect(64, 22, 12, 8), pal::terracotta);
    // Two crossing strokes mark a spot centred on (48, 34).
    p.detail({{44, 30}, {52, 38}}, 2, pal::blood);
    p.detail({{52, 30}, {44, 38}}, 2, pal::blood);
    strokePath(p.cr, polygon({{8, 14}, {90, 8}, {94, 64}, {12, 70}}), 1 * p.unit, pal::outline);
}

void drawMovil(const Pen& p) {
    // The origin moves to the middle of the phone and the axes tilt, so the parts below are laid
    // out upright around (0, 0). The restore undoes both.
    cairo_save(p.cr);
    cairo_translate(p.cr, 50, 38);
    cairo_rotate(p.cr, -0.25);
    p.shape(roundedRect(-18, -34, 36, 68, 7), pal::tricorn);
    fillFlat(p.cr, roundedRect(-14, -27, 28, 50, 2), pal::sea.highlight(0.3));
    fillFlat(p.cr, roundedRect(-10, -22, 9, 9, 2), pal::gold);
    fillFlat(p.cr, roundedRect(2, -22, 9, 9, 2), pal::leaf);
    fillFlat(p.cr, roundedRect(-10, -9, 9, 9, 2), pal::terracotta);
    fillFlat(p.cr, roundedRect(2, -9, 9, 9, 2), pal::white);
    fillFlat(p.cr, ellipse(0, 29, 3, 3), pal::iron.highlight(0.3));
    // line() is called directly, so the width needs the conversion that Pen::detail() would make.
    line(p.cr, {{-12, -25}, {-4, -27}}, 2 * p.unit, pal::white.withAlpha(0.7));
    cairo_restore(p.cr);
}

}  // namespace

void drawTreasure(cairo_t* cr, Treasure treasure, double x, double y, double w, double h, double outlinePx) {
    // The smaller ratio keeps the proportions and fits the whole design. A 49 x 36 box gives 0.49
    // and 0.474, so 0.474 is used. Both sides must be positive, because unit divides by the scale.
    const double scale = std::min(w / kDesignWidth, h / kDesignHeight);
    cairo_save(cr);
    // The space left over is split evenly: the 49 x 36 box leaves about 1.6 across, so the drawing
    // starts 0.8 further right, and nothing is left over in height.
    cairo_translate(cr, x + (w - kDesignWidth * scale) / 2, y + (h - kDesignHeight * scale) / 2);
    cairo_scale(cr, scale, scale);
    const double unit = 1 / scale;
    // The last two style values follow the scale but have floors of 4 and 2.5 design units. At
    // scale 0.474 unit is about 2.11, so 3.17 and 2.11 are raised to those floors; the outline has
    // no floor.
    const Pen pen{cr, {outlinePx * unit, std::max(1.5 * unit, 4.0), std::max(1.0 * unit, 2.5)}, unit};
    // There is no default, so a new Treasure value draws nothing until it gets a case here.
    switch (treasure) {
        case Treasure::Palo:
            drawPalo(pen);
            break;
        case Treasure::Hacha:
            drawHacha(pen);
            break;
        case Treasure::Espadin:
            drawEspadin(pen);
            break;
        case Treasure::Pistolon:
            drawPistolon(pen);
            break;
        case Treasure::Reloj:
            drawReloj(pen);
            break;
        case Treasure::Sable:
            drawSable(pen);
            break;
        case Treasure::Botella:
            drawBotella(pen);
            break;
        case Treasure::Jarron:
            drawJarron(pen);
            break;
        case Treasure::Llave:
            drawLlave(pen);
            break;
        case Treasure::Plano:
            drawPlano(pen);
            break;
        case Treasure::Movil:
            drawMovil(pen);
            break;
    }
    cairo_restore(cr);
}

}  // namespace artgen::level
