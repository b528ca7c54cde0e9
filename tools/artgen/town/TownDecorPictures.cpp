/*
 * Draws the town's decorations as still pictures and animation sheets and adds them to an
 * ArtRegistry. Drawing functions work in the pixel coordinates of their own picture or frame and
 * paint from back to front, so the order of the calls decides what covers what. Still pictures are
 * registered directly with a callback; animated ones go through addSheet, which works out the
 * sheet's size and has style::Sheet call the drawing function for the frames. An animation depends
 * on nothing but its frame number, so the frame counts in addTownDecorPictures must match the
 * cycle lengths built into the drawing functions.
 */
#include "tools/artgen/town/TownDecorPictures.h"

#include <cmath>

#include "tools/artgen/style/Noise.h"
#include "tools/artgen/style/Palette.h"
#include "tools/artgen/style/Shapes.h"
#include "tools/artgen/style/Sheet.h"

namespace artgen::town {

namespace {

namespace palette = style::palette;
using style::Colour;

const style::ShapeStyle kLine = style::spriteStyle();

// The parts are centred on x = 16, the middle of the 32-pixel picture. Each overlaps the one below
// by a pixel, so no gap shows between steps and shaft, and the stone gets lighter towards the top.
void drawCross(cairo_t* cr) {
    style::groundShadow(cr, 16, 60, 15, 3);
    style::drawShape(cr, style::rect(3, 52, 26, 9), palette::stone, kLine);
    style::drawShape(cr, style::rect(7, 45, 18, 8), palette::stone.highlight(0.1), kLine);
    style::drawShape(cr, style::rect(13, 6, 6, 40), palette::stone.highlight(0.2), kLine);
    style::drawShape(cr, style::rect(5, 14, 22, 6), palette::stone.highlight(0.2), kLine);
}

void drawLowWall(cairo_t* cr) {
    style::groundShadow(cr, 50, 52, 46, 4);
    style::drawShape(cr, style::polygon({{2, 20}, {70, 20}, {76, 26}, {94, 24}, {94, 54}, {2, 54}}),
                     palette::whitewash, kLine);
    style::drawShape(cr, style::polygon({{0, 14}, {72, 14}, {72, 22}, {0, 22}}), palette::terracotta, kLine);
    // The right-hand coping sits lower and tilted, leaving a gap between x = 72 and 76; the crack
    // drawn last runs down from that gap.
    style::drawShape(cr, style::polygon({{76, 20}, {95, 18}, {95, 26}, {78, 28}}), palette::terracotta,
                     kLine);
    palette::whitewash.shade(0.25).use(cr);
    // The first entry names the pair type, which lets the others be written as plain braces.
    for (const auto& [x, y] : {std::pair{12.0, 34.0}, {40.0, 42.0}, {62.0, 30.0}, {84.0, 44.0}}) {
        cairo_rectangle(cr, x, y, 9, 4);
    }
    cairo_fill(cr);
    style::line(cr, {{74, 24}, {80, 38}, {78, 54}}, 1);
}

void drawTower(cairo_t* cr) {
    style::groundShadow(cr, 26, 108, 22, 4);
    style::drawShape(cr, style::rect(6, 30, 36, 80), palette::stone.mix(palette::sand, 0.3), kLine);
    palette::darkStone.withAlpha(0.5).use(cr);
    for (double y = 40; y < 110; y += 10) {
        cairo_rectangle(cr, 6, y, 36, 1);
        // The joint fills the course above the line at y and alternates sides: y = 40 gives 4,
        // even, so x = 28, and y = 50 gives x = 18.
        cairo_rectangle(cr, (static_cast<int>(y) / 10) % 2 ? 18 : 28, y - 10, 1, 10);
    }
    // Lines and joints overlap where they meet. Filling them as one path lays the half-transparent
    // colour down once; separate fills would darken the crossings.
    cairo_fill(cr);
    style::drawShape(cr, style::rect(2, 24, 44, 10), palette::stone.highlight(0.2), kLine);
    // Four merlons, at x = 2, 14, 26 and 38; the last ends at 45, within the parapet's 46.
    for (double x = 2; x < 46; x += 12)
        style::drawShape(cr, style::rect(x, 17, 7, 8), palette::stone.highlight(0.2), kLine);
    style::drawShape(cr, style::polygon({{4, 18}, {24, 0}, {44, 18}}), palette::terracotta, kLine);
    style::drawShape(cr, style::roundedRect(19, 50, 10, 16, 5), palette::outline, kLine);
    style::drawShape(cr, style::roundedRect(18, 88, 12, 22, 6), palette::darkWood, kLine);
}

// The outline is scaled by r around (cx, cy) but is flatter below: it reaches r up and 0.7 r down.
// The light patch lies to the upper left and the dark one to the lower right, as under light from
// the top left.
void drawTreeCrown(cairo_t* cr, double cx, double cy, double r) {
    style::drawShape(cr,
                     style::blob({{cx - r, cy},
                                  {cx - r * 0.6, cy - r * 0.8},
                                  {cx, cy - r},
                                  {cx + r * 0.7, cy - r * 0.75},
                                  {cx + r, cy},
                                  {cx + r * 0.6, cy + r * 0.6},
                                  {cx, cy + r * 0.7},
                                  {cx - r * 0.7, cy + r * 0.55}}),
                     palette::leaf, kLine);
    style::fillFlat(cr, style::ellipse(cx - r * 0.3, cy - r * 0.35, r * 0.3, r * 0.2),
                    palette::leaf.highlight(0.3));
    style::fillFlat(cr, style::ellipse(cx + r * 0.35, cy + r * 0.25, r * 0.35, r * 0.2), palette::palm);
}

void drawTree(cairo_t* cr, double cx, double baseY, double height, double crown) {
    style::groundShadow(cr, cx + 3, baseY - 1, crown * 0.7, 4);
    style::drawShape(
        cr,
        style::polygon(
            {{cx - 4, baseY}, {cx + 4, baseY}, {cx + 3, baseY - height}, {cx - 3, baseY - height}}),
        palette::trunk, kLine);
    // The centre is set so that the crown hangs 0.3 of its radius below the trunk's top and hides
    // it. For img/tree1.png, with base 94, height 40 and crown 26, the centre is at 43.6 and the
    // crown ends at 61.8, while the trunk starts at 54.
    drawTreeCrown(cr, cx, baseY - height - crown * 0.4, crown);
    // The seed comes from position and height, so trees at different places get different flowers
    // while a redrawn tree keeps its own.
    style::Noise noise(static_cast<std::uint64_t>(cx * 7 + height));
    for (int flower = 0; flower < 7; ++flower) {
        // fx is drawn before fy, and swapping them would move the flowers. The downward range
        // stops at 0.4 because the crown is shallower below its centre.
        const double fx = cx + noise.between(-0.7, 0.7) * crown,
                     fy = baseY - height - crown * 0.4 + noise.between(-0.7, 0.4) * crown;
        style::fillFlat(cr, style::ellipse(fx, fy, 2, 1.6), flower % 3 ? palette::fire : palette::blood);
    }
}

void drawBurningBarrel(cairo_t* cr, int frame) {
    style::groundShadow(cr, 24, 103, 18, 3);
    style::drawShape(cr, style::roundedRect(8, 66, 32, 38, 6), palette::wood, kLine);
    for (const double y : {72.0, 96.0}) style::fillFlat(cr, style::rect(8, y, 32, 3), palette::iron);
    style::drawShape(cr, style::ellipse(24, 66, 16, 5), palette::darkWood, kLine);
    // Over frames 0 to 3 the sway is 0, 3, 0, -3 and the lift 0, 4, 0, 4, so frame 3 leads back
    // into frame 0. In frame 1 the flame's tip is at x = 27, y = 2.
    const double sway = std::sin(frame * M_PI / 2) * 3;
    const double lift = (frame % 2) * 4;
    style::drawShape(cr,
                     style::blob({{9, 66},
                                  {12, 40 - lift},
                                  {20 + sway, 22},
                                  {24 + sway, 6 - lift},
                                  {30 + sway, 26},
                                  {38, 42},
                                  {39, 66}}),
                     palette::fire, kLine);
    // The inner flame takes the sway with the opposite sign, so the two flames move against each
    // other.
    style::fillFlat(cr, style::blob({{15, 66}, {18, 48}, {24 - sway, 32 - lift}, {30, 50}, {33, 66}}),
                    palette::flame);
    style::fillFlat(cr, style::ellipse(24, 60, 6, 4), palette::white.withAlpha(0.8));
}

// A wave rolling in: over the ten frames it rises, its lip curls over and breaks into foam.
void drawWave(cairo_t* cr, int frame) {
    // The 9 is the last frame's number in a ten-frame sheet and makes t run from 0 to 1; a change
    // in the frame count must change it too.
    const double t = frame / 9.0;
    // The height is 0 in the first and last frames and about 0.98 in frames 4 and 5, so the crest
    // climbs from y = 46 to about 18 and sinks back. The curl keeps growing throughout, also while
    // the wave falls.
    const double height = std::sin(t * M_PI);
    const double crest = 46 - height * 28;
    const double curl = t * 12;
    style::drawShape(cr,
                     style::blob({{1, 55},
                                  {6, crest + 16},
                                  {16, crest + 4},
                                  {26, crest},
                                  {32 + curl * 0.3, crest + 3},
                                  {30 + curl * 0.4, crest + 9},
                                  {38, crest + 20},
                                  {41, 55}}),
                     palette::turquoise.mix(palette::sea, 0.35), kLine);
    style::fillFlat(
        cr,
        style::blob({{8, crest + 16}, {15, crest + 8}, {24, crest + 6}, {20, crest + 16}, {12, crest + 22}}),
        palette::turquoise.highlight(0.25));
    style::line(
        cr, {{14, crest + 5}, {22, crest + 1}, {30 + curl * 0.3, crest + 3}, {28 + curl * 0.4, crest + 8}}, 3,
        palette::foam);
    palette::foam.use(cr);
    for (int spray = 0; spray < 4; ++spray) {
        // Odd drops sit 3 pixels higher, and all of them rise up to 4 pixels more as t grows.
        // Filling inside the loop also clears the path, so cairo does not join one drop to the
        // next with a line.
        cairo_arc(cr, 20 + spray * 5 + curl * 0.5, crest - 2 - spray % 2 * 3 - t * 4, 1.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    style::line(cr, {{3, 53}, {14, 51}, {26, 53}, {39, 51}}, 2, palette::foam.withAlpha(0.9));
}

// x is the middle of the post and baseY its foot; the cap's tip is 64 pixels above that.
void drawLamp(cairo_t* cr, double x, double baseY) {
    style::drawShape(cr, style::rect(x - 1.5, baseY - 46, 3, 46), palette::iron, kLine);
    style::drawShape(
        cr,
        style::polygon({{x - 5, baseY - 58}, {x + 5, baseY - 58}, {x + 4, baseY - 46}, {x - 4, baseY - 46}}),
        palette::flame, kLine);
    style::drawShape(cr, style::polygon({{x - 6, baseY - 58}, {x, baseY - 64}, {x + 6, baseY - 58}}),
                     palette::iron, kLine);
}

// Here x is the left end of the 34-pixel seat, not its middle as for lamps and trees.
void drawBench(cairo_t* cr, double x, double baseY) {
    style::drawShape(cr, style::rect(x, baseY - 12, 34, 6), palette::lightWood, kLine);
    style::drawShape(cr, style::rect(x, baseY - 20, 34, 5), palette::wood, kLine);
    style::fillFlat(cr, style::rect(x + 3, baseY - 6, 3, 6), palette::iron);
    style::fillFlat(cr, style::rect(x + 28, baseY - 6, 3, 6), palette::iron);
}

// The tree-lined walk: one row of shade trees along the quay side of the promenade, with lamps and
// benches between; the picture's upper part stays clear, since people walk there behind it.
void drawTreeLinedWalk(cairo_t* cr) {
    // The line everything stands on. The tallest things are the trees, whose crowns peak at 270 -
    // 26 - 12.8 - 32, about y = 199, so the picture is empty above that; taller trees would eat
    // into the clear part.
    const double base = 270;
    style::fillFlat(cr, style::rect(0, base, 857, 6), palette::stone);
    style::strokePath(cr, style::rect(0, base, 857, 6), 1);
    for (const double x : {90.0, 290.0, 520.0, 720.0}) drawLamp(cr, x, base);
    for (const double x : {120.0, 560.0}) drawBench(cr, x, base);
    // Trees come after lamps and benches, so a crown or trunk covers whatever it overlaps.
    for (const double x : {57.0, 157.0, 397.0, 782.0}) drawTree(cr, x, base, 26, 32);
    for (const double x : {245.0, 640.0}) {
        style::drawShape(
            cr,
            style::blob(
                {{x - 16, base}, {x - 12, base - 16}, {x, base - 22}, {x + 12, base - 16}, {x + 16, base}}),
            palette::palm, kLine);
    }
}

// The town hall's arcade: a tiled roof on columns, open between them.
void drawArcade(cairo_t* cr) {
    // A double, but used as a count; it makes step 255 / 6 = 42.5. The column centres then run
    // from x = 2 to 257 in a picture 259 wide, so the outer columns are cut slightly by its edges.
    const double columns = 7;
    const double step = 255.0 / (columns - 1);
    for (int i = 0; i < columns; ++i) {
        const double x = 2 + i * step;
        style::drawShape(cr, style::rect(x - 3, 12, 6, 40), palette::whitewash, kLine);
        style::drawShape(cr, style::rect(x - 5, 46, 10, 5), palette::stone, kLine);
    }
    // One arch fewer than there are columns, since each spans from one column's centre to the
    // next.
    for (int i = 0; i + 1 < columns; ++i) {
        const double x = 2 + i * step;
        style::drawShape(
            cr,
            [=](cairo_t* c) {
                cairo_move_to(c, x, 12);
                cairo_line_to(c, x + step, 12);
                cairo_line_to(c, x + step, 30);
                // With the feet at 30 and both control points at 18, the curve peaks three
                // quarters of the way up, at y = 21, leaving 9 pixels of wall above the opening.
                cairo_curve_to(c, x + step, 18, x, 18, x, 30);
                cairo_close_path(c);
            },
            palette::whitewash, kLine);
    }
    // The roof goes on last and covers the upper ends of the columns and arches, which start at 12
    // while it reaches down to 13.
    style::drawShape(cr, style::rect(0, 2, 259, 11), palette::terracotta, kLine);
    palette::terracotta.shade(0.3).use(cr);
    for (double x = 4; x < 259; x += 8) cairo_rectangle(cr, x, 3, 1, 9);
    cairo_fill(cr);
}

void drawFlag(cairo_t* cr, int frame) {
    style::drawShape(cr, style::rect(1, 2, 3, 58), palette::darkWood, kLine);
    style::fillFlat(cr, style::ellipse(2.5, 2, 2, 2), palette::brass);
    // One full turn over 28 frames, the count the sheet is registered with, so the last frame
    // leads smoothly back into the first.
    const double phase = frame * 2 * M_PI / 28;
    auto wave = [phase](double x) { return std::sin(phase + x * 0.5) * 1.5; };
    style::drawShape(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, 4, 5);
            // Runs along the top edge to the right, then back along the bottom edge, so that
            // closing the path gives the cloth's outline. Both use the same wave at the same x,
            // which keeps the flag 12 pixels high everywhere.
            for (double x = 4; x <= 19; x += 3) cairo_line_to(c, x, 5 + wave(x));
            for (double x = 19; x >= 4; x -= 3) cairo_line_to(c, x, 17 + wave(x));
            cairo_close_path(c);
        },
        palette::spanishWhite, kLine);
    style::line(cr, {{6, 7 + wave(6)}, {17, 15 + wave(17)}}, 1.6, palette::blood);
    style::line(cr, {{6, 15 + wave(6)}, {17, 7 + wave(17)}}, 1.6, palette::blood);
}

// The fountain: a round stone basin, a column with a bowl and the running water in three frames.
void drawFountain(cairo_t* cr, int frame) {
    style::groundShadow(cr, 56, 100, 50, 6);
    style::drawShape(cr, style::ellipse(53, 78, 50, 22), palette::stone.mix(palette::sand, 0.3), kLine);
    style::drawShape(cr, style::ellipse(53, 74, 43, 16), palette::turquoise, kLine);
    // This flat front wall covers the lower half of the rim and of the water, leaving the water
    // visible behind y = 78.
    style::fillFlat(cr, style::rect(3, 78, 100, 14), palette::stone.mix(palette::sand, 0.3).shade(0.15));
    style::strokePath(cr, style::polygon({{3, 78}, {3, 92}, {103, 92}, {103, 78}}), 1);
    style::drawShape(cr, style::ellipse(53, 92, 50, 10), palette::stone.mix(palette::sand, 0.3).shade(0.15),
                     kLine);
    // Hides the upper arc of the outlined bottom ellipse, so just its lower curve remains. It is a
    // pixel narrower on each side than the wall, which spares the side outlines.
    style::fillFlat(cr, style::rect(4, 80, 98, 12), palette::stone.mix(palette::sand, 0.3).shade(0.15));
    style::drawShape(cr, style::rect(48, 34, 10, 40), palette::stone.highlight(0.15), kLine);
    style::drawShape(cr, style::ellipse(53, 34, 18, 6), palette::stone.highlight(0.15), kLine);
    for (int ring = 0; ring < 3; ++ring) {
        // The remainder sends a ring that has grown too wide back to the middle: frame 1 has radii
        // 13, 23 and 33, and in frame 2 the third ring is back at 8.
        const double r = 8 + ((ring * 10 + frame * 5) % 30);
        palette::foam.withAlpha(0.8).use(cr);
        cairo_set_line_width(cr, 1);
        cairo_save(cr);
        cairo_translate(cr, 53, 74);
        cairo_scale(cr, 1, 0.4);
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        // The scale flattens the circle while it is added to the path. Restoring before the stroke
        // keeps the line one pixel thick all round; otherwise it would be squashed too.
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    for (int jet = -1; jet <= 1; jet += 2) {
        // The side jets widen with the frame, mirrored by jet: they land 17 pixels from the middle
        // in frame 0 and 21 in frame 2.
        const double spread = 14 + frame * 2;
        style::line(cr,
                    {{53, 22},
                     {53 + jet * spread * 0.6, 18 - frame},
                     {53 + jet * spread, 36},
                     {53 + jet * (spread + 3), 66}},
                    2.5, palette::foam);
    }
    style::line(cr, {{53, 30}, {53, 12 - frame * 2}}, 3, palette::foam);
}

// A boat seen from above and a little in front, hull in the lower part of the frame so it sits in the
// water below the quay; it bobs a pixel up and down over three frames.
void drawBoat(cairo_t* cr, int frame, bool sailing) {
    // The offsets are 0, -1 and 1, and a negative one lifts the boat. The foam takes the bob in
    // its own coordinates because it is drawn before the translate that moves the rest.
    const double bob = frame == 1 ? -1 : (frame == 2 ? 1 : 0);
    style::fillFlat(cr, style::ellipse(90, 104 + bob, 80, 18), palette::foam.withAlpha(0.35));
    cairo_save(cr);
    cairo_translate(cr, 0, bob);
    const Colour hull = sailing ? palette::darkWood : palette::wood;
    style::drawShape(cr, style::blob({{12, 84}, {40, 70}, {140, 70}, {172, 86}, {140, 112}, {40, 112}}), hull,
                     kLine);
    style::drawShape(cr, style::blob({{24, 84}, {45, 76}, {135, 76}, {158, 86}, {135, 104}, {45, 104}}),
                     palette::lightWood, kLine);
    for (const double x : {60.0, 90.0, 120.0}) style::fillFlat(cr, style::rect(x, 78, 4, 24), palette::wood);
    style::drawShape(cr, style::rect(87, sailing ? 6 : 26, 4, 64), palette::darkWood, kLine);
    if (sailing) {
        style::drawShape(cr, style::polygon({{93, 10}, {150, 58}, {93, 62}}), palette::linen, kLine);
        style::drawShape(cr, style::polygon({{85, 16}, {40, 60}, {85, 62}}), palette::linen.shade(0.12),
                         kLine);
    } else {
        style::drawShape(cr, style::roundedRect(60, 62, 58, 8, 4), palette::linen, kLine);
        style::fillFlat(cr, style::rect(60, 84, 30, 10), palette::rope);
    }
    cairo_restore(cr);
}

// One animation laid out as a grid of equal frames. draw is a plain function pointer, so a lambda
// fits here just as long as it captures nothing; variants such as the two boats pass their fixed
// arguments inside the lambda.
struct SheetPicture {
    const char* file;
    int frameWidth, frameHeight, frames, columns;
    void (*draw)(cairo_t*, int);
};

void addSheet(ArtRegistry& registry, const SheetPicture& sheet) {
    // Rounds up so that a part-filled last row still gets its space: 10 frames in 10 columns need
    // (10 + 9) / 10 = 1 row, and 10 in 4 columns would need 3. columns must not be zero.
    const int rows = (sheet.frames + sheet.columns - 1) / sheet.columns;
    registry.add({sheet.file, sheet.frameWidth * sheet.columns, sheet.frameHeight * rows,
                  [sheet](cairo_t* cr, int, int) {
                      style::Sheet{sheet.frameWidth, sheet.frameHeight, sheet.columns}.forEachFrame(
                          cr, sheet.frames, sheet.draw);
                  }});
}

}  // namespace

// The sizes given here must match the coordinates used by the drawing functions, which do not look
// at the width and height passed to the callback.
void addTownDecorPictures(ArtRegistry& registry) {
    registry.add({"img/cruz.png", 32, 64, [](cairo_t* cr, int, int) { drawCross(cr); }});
    registry.add({"img/muro.png", 96, 56, [](cairo_t* cr, int, int) { drawLowWall(cr); }});
    registry.add({"img/torre.png", 48, 112, [](cairo_t* cr, int, int) { drawTower(cr); }});
    registry.add({"img/tree1.png", 64, 96, [](cairo_t* cr, int, int) { drawTree(cr, 32, 94, 40, 26); }});
    registry.add({"img/trees.png", 128, 96, [](cairo_t* cr, int, int) {
                      // The trees go from the farthest base line to the nearest, 88, 90, then 94,
                      // so the front tree overlaps those behind it.
                      drawTree(cr, 30, 88, 30, 22);
                      drawTree(cr, 96, 90, 34, 24);
                      drawTree(cr, 62, 94, 42, 27);
                  }});
    registry.add({"img/alameda.png", 857, 278, [](cairo_t* cr, int, int) { drawTreeLinedWalk(cr); }});
    registry.add({"img/frontal.png", 259, 52, [](cairo_t* cr, int, int) { drawArcade(cr); }});
    addSheet(registry, {"img/barril_arde.png", 48, 107, 4, 4, drawBurningBarrel});
    addSheet(registry, {"img/olas.png", 42, 57, 10, 10, drawWave});
    addSheet(registry, {"img/bandera.png", 20, 60, 28, 28, drawFlag});
    addSheet(registry, {"img/fuente.png", 107, 112, 3, 3, drawFountain});
    addSheet(registry,
             {"img/bote.png", 179, 130, 3, 3, [](cairo_t* cr, int frame) { drawBoat(cr, frame, false); }});
    addSheet(registry,
             {"img/bote_2.png", 179, 130, 3, 3, [](cairo_t* cr, int frame) { drawBoat(cr, frame, true); }});
}

}  // namespace artgen::town
