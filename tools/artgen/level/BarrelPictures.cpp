/*
 * Paints the breakable barrel, the treasure chest and the stacked cargo, and registers each as a
 * named picture with its pixel size and painter. The two animated ones go through a Sheet, which
 * runs a frame painter over a grid of equal cells, while the still ones are registered directly
 * and lay themselves out from w and h. Nothing is remembered between frames: pose, dust seed and
 * sparkle all follow from the frame number. Later shapes cover earlier ones, so the order of the
 * calls is the depth of the picture.
 */
#include <cmath>

#include "tools/artgen/level/Barrels.h"
#include "tools/artgen/level/LevelPictures.h"
#include "tools/artgen/style/Noise.h"
#include "tools/artgen/style/Palette.h"
#include "tools/artgen/style/Shapes.h"
#include "tools/artgen/style/Sheet.h"

namespace artgen::level {
namespace {

using namespace style;
namespace pal = style::palette;

void coin(cairo_t* cr, double cx, double cy, double r) {
    drawShape(cr, ellipse(cx, cy, r, r * 0.8), pal::gold, {1, 1, 0.8});
}

void dust(cairo_t* cr, double cx, double cy, double spread, double alpha, std::uint64_t seed) {
    Noise noise(seed);
    for (int i = 0; i < 6; ++i) {
        // Wider clouds also get bigger puffs: a spread of 0.6 scales the radius by 0.84, a spread
        // of 1.6 by 1.24.
        const double r = noise.between(3, 6) * (0.6 + spread * 0.4);
        fillFlat(cr,
                 ellipse(cx + noise.between(-1, 1) * spread * 14, cy + noise.between(-0.4, 0.3) * spread * 6,
                         r, r * 0.7),
                 pal::sand.shade(0.1).withAlpha(alpha));
    }
}

// The wreck on the ground: staves pointing every way and a bent hoop.
void wreck(cairo_t* cr, double cx, double ground, double spread) {
    strokePath(cr, ellipse(cx + 2, ground - 4, 13 * spread, 4), 2.2, pal::iron);
    // Each row holds an x offset, a y offset from the ground and an angle in radians; spread
    // stretches only the x offset.
    const double staves[][3] = {{-14, -3, 0.3}, {12, -2, -0.4},  {-4, -6, 1.4},
                                {6, -8, 2.6},   {-18, -9, -0.9}, {18, -7, 0.9}};
    for (const auto& s : staves) drawStave(cr, cx + s[0] * spread, ground + s[1], 18, s[2]);
    drawShape(cr, ellipse(cx - 3, ground - 12, 9, 4), pal::lightWood, spriteStyle());  // the lid on top
}

// Breakable barrel, frames 0-7: whole, two shakes, the burst, the staves falling, the wreck.
void drawBreakingBarrel(cairo_t* cr, int frame) {
    // The middle of the 69-pixel cell, with the ground 3 pixels above its lower edge at 72.
    const double cx = 34.5, ground = 69;
    if (frame <= 2) {
        groundShadow(cr, cx, ground - 2, 20, 4);
        // Indexed by the frame itself, so the table needs one entry for each frame the test above
        // lets in.
        const double tilt[] = {0, -0.1, 0.09};
        drawBarrel(cr, cx, ground, 40, 54, tilt[frame]);
        if (frame > 0) {
            // The cracks use cell coordinates, because drawBarrel has already undone its own tilt.
            // Frame 2 keeps the first crack and adds a second.
            line(cr, {{cx - 4, 30}, {cx, 38}, {cx - 3, 46}}, 1.2, pal::outline);
            if (frame == 2) line(cr, {{cx + 8, 26}, {cx + 5, 34}, {cx + 9, 40}}, 1.2, pal::outline);
            dust(cr, cx, ground - 2, 0.6, 0.5, 11 + frame);
        }
        return;
    }
    const double t = (frame - 3) / 4.0;  // 0 at the burst, 1 once the wreck has settled
    groundShadow(cr, cx, ground - 2, 22, 4, 0.22);
    // Only t = 0, 0.25 and 0.5 are used here; the last two frames show the wreck instead.
    if (frame <= 5) {
        const int pieces = 8;
        for (int i = 0; i < pieces; ++i) {
            // Centres the fan on straight up: the eight staves span 7 * 0.42 = 2.94 radians,
            // nearly the upper half circle.
            const double a = -M_PI / 2 + (i - (pieces - 1) / 2.0) * 0.42;
            const double reach = 12 + 26 * t;
            // Growing with the square of t makes the drop speed up: 0, 2.5, then 10 pixels, while
            // the reach grows evenly from 12 to 25.
            const double fall = 40 * t * t;
            // Adding 1.6, about a quarter turn, sets each stave across its line of flight; t * 2
            // then spins it by one radian up to frame 5.
            drawStave(cr, cx + std::cos(a) * reach, 40 + std::sin(a) * reach * 0.7 + fall, 20,
                      a + 1.6 + t * 2);
        }
        // The coins start at y 18, pass 21.75 and reach 28 as the lift fades and the fall takes
        // over.
        for (int i = 0; i < 3; ++i) coin(cr, cx - 10 + i * 10, 28 - 10 * (1 - t) + 20 * t * t, 3.5);
        dust(cr, cx, ground - 8, 1 + t, 0.6 - t * 0.3, 21 + frame);
        if (frame == 3) drawShape(cr, ellipse(cx, 16, 16, 5), pal::lightWood, spriteStyle());
        return;
    }
    wreck(cr, cx, ground - 2, 1.0);
    // Frames 6 and 7 share the same wreck; the thin dust is gone in the last one, which leaves a
    // still final picture.
    if (frame == 6) dust(cr, cx, ground - 6, 1.6, 0.3, 31);
}

// Seven gold sparks turning around a point, one step per frame.
void sparkle(cairo_t* cr, double cx, double cy, double radius, int step) {
    // The sparks sit a quarter turn apart and the ring advances half a radian per step. Their
    // sizes cycle through 2, 3 and 4, so they twinkle as they turn.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 + step * 0.5;
        const double r = 2 + ((i + step) % 3);
        const double x = cx + std::cos(a) * radius, y = cy + std::sin(a) * radius * 0.6;
        // Two thin diamonds, one upright and one flat, cross to make a four-pointed star.
        fillFlat(cr, polygon({{x, y - r}, {x + r * 0.3, y}, {x, y + r}, {x - r * 0.3, y}}), pal::white);
        fillFlat(cr, polygon({{x - r, y}, {x, y - r * 0.3}, {x + r, y}, {x, y + r * 0.3}}), pal::flame);
    }
}

// The chest: closed at frame 0; frames 1-4 open and glittering with gold.
void drawChest(cairo_t* cr, int frame) {
    // The box is centred in its cell: 8 + 39 / 2 = 27.5, the x that the shadow and the sparkle use
    // too.
    const double x = 8, w = 39, bottom = 40;
    groundShadow(cr, 27.5, bottom - 2, 22, 3.5);
    drawShape(cr, roundedRect(x, bottom - 20, w, 20, 2), pal::wood, spriteStyle());
    line(cr, {{x + 9, bottom - 20}, {x + 9, bottom}}, 2, pal::brass);
    line(cr, {{x + w - 9, bottom - 20}, {x + w - 9, bottom}}, 2, pal::brass);
    if (frame == 0) {
        drawShape(cr, roundedRect(x, bottom - 32, w, 13, 6), pal::wood.highlight(0.1), spriteStyle());
        drawShape(cr, rect(x + w / 2 - 3, bottom - 22, 6, 7), pal::brass, spriteStyle());
        return;
    }
    // The lid stands open behind, the gold heaps in the box.
    drawShape(cr, roundedRect(x, bottom - 42, w, 14, 6), pal::wood.shade(0.1), spriteStyle());
    // Painted after the box and the lid, so the gold hides the lower part of the lid and ends at
    // the box's upper edge.
    drawShape(cr,
              blob({{x + 3, bottom - 20},
                    {x + 12, bottom - 27},
                    {x + 24, bottom - 29},
                    {x + w - 4, bottom - 24},
                    {x + w - 3, bottom - 19}}),
              pal::gold, spriteStyle());
    // Every second coin sits 3 pixels higher, giving y 18, 15, 18, 15 along the heap.
    for (int i = 0; i < 4; ++i) coin(cr, x + 8 + i * 8, bottom - 22 - (i % 2) * 3, 3);
    sparkle(cr, 27.5, bottom - 26, 15, frame);
}

// The lower row comes first because the upper pieces overlap it. The top crate's foot at h - 36
// lies 2 pixels below the lower crate's top at h - 38, which closes the gap between them.
void drawStackOne(cairo_t* cr, int w, int h) {
    groundShadow(cr, w / 2.0, h - 4, w * 0.46, 5);
    drawCrate(cr, 4, h - 4, 38, 34);
    drawBarrel(cr, 58, h - 2, 30, 40);
    drawBarrel(cr, 80, h - 6, 26, 36);
    drawCrate(cr, 10, h - 36, 30, 28);
    drawBarrel(cr, 66, h - 36, 24, 32);
}

void drawStackTwo(cairo_t* cr, int w, int h) {
    groundShadow(cr, w / 2.0, h - 4, w * 0.46, 5);
    drawLyingBarrel(cr, 30, h - 3, 42, 26, true);
    drawCrate(cr, 52, h - 3, 28, 30);
    drawLyingBarrel(cr, 38, h - 27, 36, 22, false);
    drawBarrel(cr, 64, h - 31, 22, 30);
}

void drawBarrelTrio(cairo_t* cr, int w, int h) {
    groundShadow(cr, w / 2.0, h - 4, w * 0.46, 5);
    drawBarrel(cr, 18, h - 6, 28, 38);
    drawBarrel(cr, 48, h - 6, 28, 38);
    // The front barrel stands 4 pixels lower than the two behind and must follow them to cover
    // their inner sides.
    drawBarrel(cr, 33, h - 2, 30, 40);
    drawBarrel(cr, 33, h - 32, 26, 30);
}

// Sacks of flour, a lying barrel and a coil of rope waiting on the quay.
void drawProps(cairo_t* cr, int w, int h) {
    groundShadow(cr, w / 2.0, h - 5, w * 0.45, 5);
    drawLyingBarrel(cr, 46, h - 3, 34, 24, false);
    for (const auto& [sx, sy] : {std::pair{14.0, h - 4.0}, {28.0, h - 2.0}}) {
        drawShape(cr,
                  blob({{sx - 11, sy},
                        {sx - 12, sy - 14},
                        {sx - 6, sy - 24},
                        {sx + 6, sy - 24},
                        {sx + 12, sy - 14},
                        {sx + 11, sy}}),
                  pal::linen, spriteStyle());
        line(cr, {{sx - 5, sy - 22}, {sx + 5, sy - 22}}, 1.5, pal::rope.shade(0.3));
    }
    // The coil rests on the lying barrel, whose top is at h - 27; the two inner rings suggest the
    // turns of rope.
    drawShape(cr, ellipse(52, h - 30, 12, 6), pal::rope, spriteStyle());
    strokePath(cr, ellipse(52, h - 30, 8, 4), 1.2, pal::rope.shade(0.35));
    strokePath(cr, ellipse(52, h - 30, 4, 2), 1.2, pal::rope.shade(0.35));
}

}  // namespace

void addBarrelPictures(ArtRegistry& registry) {
    // The picture size must equal the cell size times the grid: 4 columns and 2 rows hold the 8
    // frames. The callback ignores the size it is given, so change both sets of numbers together.
    registry.add({"img/barril_roto.png", 69 * 4, 72 * 2, [](cairo_t* cr, int, int) {
                      Sheet{69, 72, 4}.forEachFrame(cr, 8, drawBreakingBarrel);
                  }});
    registry.add({"img/cofre.png", 55 * 5, 42, [](cairo_t* cr, int, int) {
                      Sheet{55, 42, 5}.forEachFrame(cr, 5, drawChest);
                  }});
    registry.add({"img/cajas_barriles01.png", 96, 78, drawStackOne});
    registry.add({"img/cajas_barriles02.png", 84, 70, drawStackTwo});
    registry.add({"img/barriles01.png", 66, 64, drawBarrelTrio});
    registry.add({"img/props_level1.png", 70, 57, drawProps});
}

}  // namespace artgen::level
