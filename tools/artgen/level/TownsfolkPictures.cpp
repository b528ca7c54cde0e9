/*
 * Paints the townspeople at work and the knocked-out soldiers, and registers their pictures, the
 * working ones as sprite sheets. Each draw function paints one frame in that frame's own
 * coordinates and picks its pose from the frame number. People are Figure values: a function sets
 * clothes, arm angles and tool, then hands the value to drawFigure(). Some men are posed facing
 * left and flipped about their own x between cairo_save and cairo_restore, so that they look
 * right. Later shapes cover earlier ones, so the order of calls decides what overlaps.
 * Registration paints nothing; the registry receives lambdas that paint when called.
 */
#include <cmath>

#include "tools/artgen/level/Barrels.h"
#include "tools/artgen/level/Figure.h"
#include "tools/artgen/level/LevelPictures.h"
#include "tools/artgen/style/Palette.h"
#include "tools/artgen/style/Shapes.h"
#include "tools/artgen/style/Sheet.h"

namespace artgen::level {
namespace {

using namespace style;
namespace pal = style::palette;

// Sets just the place and size; clothes, limbs and tool keep the values Figure starts with until
// the caller changes them.
Figure townsman(double x, double feet, double height) {
    Figure f;
    f.x = x;
    f.feet = feet;
    f.height = height;
    return f;
}

// A log on trestles being cut, or a plank of the barricade.
void drawLog(cairo_t* cr, double x, double y, double length, double thickness) {
    // A corner radius of half the thickness makes both ends fully round.
    drawShape(cr, roundedRect(x, y, length, thickness, thickness / 2), pal::trunk, spriteStyle());
    // The cut end is centred 0.3 thicknesses inside the log with that same half-width, so it stops
    // exactly at x + length. For the sawyers' log (x 30, length 86, thickness 12) the centre is
    // 112.4 and the edge 116.
    drawShape(cr, ellipse(x + length - thickness * 0.3, y + thickness / 2, thickness * 0.3, thickness / 2),
              pal::lightWood, spriteStyle());
}

void drawTrestle(cairo_t* cr, double x, double ground, double height) {
    // The same legs are stroked twice; the 3 wide dark line leaves a 0.7 rim on each side of the
    // 1.6 wide wood line.
    line(cr, {{x - 5, ground}, {x, ground - height}, {x + 5, ground}}, 3, pal::outline);
    line(cr, {{x - 5, ground}, {x, ground - height}, {x + 5, ground}}, 1.6, pal::darkWood);
}

// The volunteer: frames 0-2 waiting and beckoning, frames 3-11 hammering planks onto a barricade.
void drawVolunteer(cairo_t* cr, int frame) {
    // The planks below get tops at 92, 81 and 70: a step of 11 with a thickness of 9 leaves gaps
    // of 2.
    const double ground = 104;
    // The barricade he is building, on his right.
    for (int i = 0; i < 3; ++i) drawLog(cr, 56, ground - 12 - i * 11, 40, 9);
    // The posts come after the planks and so stand in front of them. As in drawTrestle(), the
    // wider dark strokes must come first to remain as a rim.
    line(cr, {{60, ground}, {62, ground - 44}}, 4, pal::outline);
    line(cr, {{90, ground}, {88, ground - 44}}, 4, pal::outline);
    line(cr, {{60, ground}, {62, ground - 44}}, 2.4, pal::darkWood);
    line(cr, {{90, ground}, {88, ground - 44}}, 2.4, pal::darkWood);
    Figure f = townsman(32, ground, 64);
    f.shirt = pal::whitewash;
    f.coat = pal::ochre.shade(0.15);
    f.trousers = pal::breeches;
    f.hat = Hat::Straw;
    f.hatColour = pal::rope;
    if (frame <= 2) {
        f.leftArm = 0;
        f.rightArm = frame == 0 ? 10 : (frame == 1 ? 120 : 150);  // waving the boy over
        f.mouthOpen = frame != 0;
    } else {
        // A hammer stroke: raise for four frames, strike, rest.
        const double swing[] = {40, 90, 130, 150, 100, 60, 50, 70, 40};
        // swing has nine entries for frames 3 to 11, so a longer animation needs more entries or
        // the index runs past the end.
        f.facing = Facing::Left;
        f.lean = frame >= 7 ? -4 : 0;
        f.rightArm = swing[frame - 3];
        f.leftArm = 60;
        f.tool = Tool::Hammer;
        f.toolAngle = 90;
        // Mirrors about the man's own x: a point at x lands on 64 - x, so 32 stays put and he
        // turns round without moving. The restore must come before the spark, which is placed in
        // unflipped coordinates.
        cairo_save(cr);
        cairo_translate(cr, f.x, 0);
        cairo_scale(cr, -1, 1);  // facing right, towards the barricade
        cairo_translate(cr, -f.x, 0);
        drawFigure(cr, f);
        cairo_restore(cr);
        if (frame == 7) {  // the blow lands: a spark off the nail
            fillFlat(cr, polygon({{60, 66}, {64, 62}, {62, 68}, {68, 68}, {62, 70}, {64, 76}, {60, 71}}),
                     pal::flame);
        }
        // He is already painted; falling through to the last drawFigure() would paint him again,
        // unflipped.
        return;
    }
    drawFigure(cr, f);
}

// The carpenter: apron, saw over the shoulder; frame 1 shifts his weight.
void drawCarpenter(cairo_t* cr, int frame) {
    // x 27 is the middle of the 54 wide cell, and feet at 60 leave two pixels below him.
    Figure f = townsman(27, 60, 50);
    f.shirt = pal::linen;
    f.coat = pal::breeches.highlight(0.3);
    f.trousers = pal::darkWood;
    f.hat = Hat::Cap;
    f.hatColour = pal::terracotta;
    f.hair = pal::hair.highlight(0.2);
    f.rightArm = 150;
    f.leftArm = frame == 0 ? 5 : 15;
    f.bob = frame == 0 ? 0 : 1;
    f.tool = Tool::Saw;
    f.toolAngle = 180;
    drawFigure(cr, f);
}

// Two townsmen sawing a log on trestles: frames 0-2 the saw goes back and forth.
void drawSawyers(cairo_t* cr, int frame) {
    // Everything is laid out around x 73: the men at 22 and 124, the trestles at 50 and 96, and
    // the log from 30 to 116 all have it as their middle.
    const double ground = 90;
    drawTrestle(cr, 50, ground, 20);
    drawTrestle(cr, 96, ground, 20);
    // Spans y 64 to 76 and is drawn after the trestles, so it hides their tips at y 70.
    drawLog(cr, 30, ground - 26, 86, 12);
    // Indexed by the frame number, so frame must stay within 0 to 2.
    const double offset[] = {-6, 0, 6};
    Figure left = townsman(22, ground, 52);
    left.facing = Facing::Left;
    left.shirt = pal::whitewash;
    left.hat = Hat::Kerchief;
    left.hatColour = pal::spanishBlue;
    // The men work in opposite phase: over the three frames this arm goes 52, 70, 88 while the
    // other man's goes 88, 70, 52.
    left.rightArm = 70 + offset[frame] * 3;
    left.leftArm = 60;
    cairo_save(cr);
    cairo_translate(cr, 22, 0);
    cairo_scale(cr, -1, 1);
    cairo_translate(cr, -22, 0);
    drawFigure(cr, left);
    cairo_restore(cr);
    Figure right = townsman(124, ground, 54);
    right.facing = Facing::Left;
    right.shirt = pal::linen;
    right.coat = pal::terracotta.shade(0.2);
    right.hat = Hat::Straw;
    right.hatColour = pal::rope;
    right.rightArm = 70 - offset[frame] * 3;
    right.leftArm = 70;
    drawFigure(cr, right);
    // The two-man saw across the log.
    const double sx = 73 + offset[frame];
    // The blade moves with the same offset as the arms, its middle at 67, 73 and 79. It is painted
    // after both men and so lies over their hands.
    drawShape(
        cr,
        polygon(
            {{sx - 38, ground - 36}, {sx + 38, ground - 36}, {sx + 36, ground - 30}, {sx - 36, ground - 30}}),
        pal::steel, spriteStyle());
    fillFlat(cr, ellipse(73, ground - 12, 6, 2), pal::lightWood.highlight(0.3));  // sawdust
}

// A townsman splitting wood with an axe on a block: frame 0 raised, frame 1 struck.
void drawWoodcutter(cairo_t* cr, int frame) {
    const double ground = 56;
    drawShape(cr, roundedRect(40, ground - 14, 22, 14, 3), pal::trunk, spriteStyle());
    drawShape(cr, ellipse(51, ground - 14, 11, 4), pal::lightWood, spriteStyle());
    Figure f = townsman(24, ground, 46);
    f.facing = Facing::Left;
    f.shirt = pal::whitewash;
    f.trousers = pal::spanishBlue.shade(0.2);
    f.hat = Hat::Kerchief;
    f.hatColour = pal::blood;
    f.rightArm = frame == 0 ? 170 : 80;
    f.leftArm = frame == 0 ? 160 : 75;
    f.tool = Tool::Club;
    f.toolAngle = 0;
    // Flips him about x 24, his own position, so that he faces the block on his right.
    cairo_save(cr);
    cairo_translate(cr, 24, 0);
    cairo_scale(cr, -1, 1);
    cairo_translate(cr, -24, 0);
    drawFigure(cr, f);
    cairo_restore(cr);
    // The two pieces appear in the struck frame alone, one at each side of the block, with
    // opposite last arguments.
    if (frame == 1) {
        drawStave(cr, 40, ground - 6, 10, 0.6);
        drawStave(cr, 63, ground - 6, 10, -0.6);
    }
}

// A townsman digging a trench with a shovel.
void drawDigger(cairo_t* cr, int frame) {
    const double ground = 63;
    Figure f = townsman(18, ground, 50);
    f.shirt = pal::linen;
    f.coat = pal::palm.shade(0.3);
    f.hat = Hat::Straw;
    f.hatColour = pal::rope;
    f.rightArm = frame == 0 ? 30 : 10;
    f.leftArm = frame == 0 ? 40 : 20;
    f.bob = frame == 0 ? 0 : -1;
    f.tool = Tool::Shovel;
    f.toolAngle = frame == 0 ? -20 : 10;
    drawFigure(cr, f);
    // Painted after the man, so the heap, from x 18 to 34, covers part of his feet.
    fillFlat(cr, ellipse(26, ground - 1, 8, 2.5), pal::ochre.shade(0.3));
}

// A woman and a man carrying a basket of cannon balls between them.
void drawCarriers(cairo_t* cr, int frame) {
    // The woman's bob takes lift and the man's takes 1.5 - lift, so the two alternate; their
    // strides are opposite as well.
    const double ground = 68, lift = frame == 0 ? 0 : 1.5;
    Figure woman = townsman(14, ground, 46);
    woman.shirt = pal::whitewash;
    woman.coat = pal::cobalt;
    woman.trousers = pal::cobalt.shade(0.2);
    woman.hat = Hat::Kerchief;
    woman.hatColour = pal::whitewash;
    woman.rightArm = 60;
    woman.bob = lift;
    woman.stride = frame == 0 ? 0.5 : -0.5;
    drawFigure(cr, woman);
    Figure man = townsman(51, ground, 50);
    man.shirt = pal::linen;
    man.coat = pal::breeches;
    man.hat = Hat::Cap;
    man.hatColour = pal::blood;
    man.leftArm = 60;
    man.bob = 1.5 - lift;
    man.stride = frame == 0 ? -0.5 : 0.5;
    drawFigure(cr, man);
    // The basket rises with lift too, from y 44 to 42.5, and the balls are placed from by so that
    // they stay in it.
    const double by = ground - 24 - lift;
    drawShape(cr, roundedRect(20, by, 26, 12, 4), pal::rope, spriteStyle());
    for (int i = 0; i < 3; ++i)
        drawShape(cr, ellipse(26 + i * 7, by - 1, 3.5, 3.5), pal::iron, spriteStyle());
}

// A British soldier knocked out on the ground, lying across (41 x 24) or along (28 x 34) the frame.
void drawFallenSoldier(cairo_t* cr, int w, int h, bool across) {
    // x and feet are not set here, unlike in townsman(); the translations below put him in the
    // frame.
    Figure f;
    f.height = across ? 34 : 30;
    f.shirt = pal::whitewash;
    f.coat = pal::redCoat;
    f.facings = pal::whitewash;
    f.trousers = pal::whitewash.shade(0.1);
    f.hat = Hat::None;
    f.eyesClosed = true;
    f.leftArm = 100;
    f.rightArm = 140;
    groundShadow(cr, w / 2.0, h / 2.0 + 2, w * 0.45, h * 0.35, 0.2);
    cairo_save(cr);
    if (across) {
        // A quarter turn to the left about a point near the right edge: what was n above that
        // point ends up n to its left. In the 41 wide frame the point is x 38, so a height of 34
        // reaches x 4.
        cairo_translate(cr, w - 3, h / 2.0 + 1);
        cairo_rotate(cr, -M_PI / 2);
    } else {
        cairo_translate(cr, w / 2.0, h - 1);
        cairo_rotate(cr, M_PI * 0.08);
    }
    drawFigure(cr, f);
    cairo_restore(cr);
    // His tricorn rolled off beside him.
    drawShape(cr, polygon({{3, h - 7.0}, {9, h - 11.0}, {14, h - 6.0}, {9, h - 3.0}}), pal::tricorn,
              spriteStyle());
}

}  // namespace

void addTownsfolkPictures(ArtRegistry& registry) {
    // The registered size must match the sheet: six cells of 100 across give 600, and twelve
    // frames need two rows of 110, which gives 220. The lambda ignores the size it is passed, so
    // both places have to change together.
    registry.add({"img/voluntario.png", 600, 220, [](cairo_t* cr, int, int) {
                      Sheet{100, 110, 6}.forEachFrame(cr, 12, drawVolunteer);
                  }});
    registry.add({"img/carpintero.png", 108, 62, [](cairo_t* cr, int, int) {
                      Sheet{54, 62, 2}.forEachFrame(cr, 2, drawCarpenter);
                  }});
    registry.add({"img/rozadores.png", 435, 95, [](cairo_t* cr, int, int) {
                      Sheet{145, 95, 3}.forEachFrame(cr, 3, drawSawyers);
                  }});
    registry.add({"img/rozador_1.png", 140, 59, [](cairo_t* cr, int, int) {
                      Sheet{70, 59, 2}.forEachFrame(cr, 2, drawWoodcutter);
                  }});
    registry.add({"img/rozador_2.png", 72, 66, [](cairo_t* cr, int, int) {
                      Sheet{36, 66, 2}.forEachFrame(cr, 2, drawDigger);
                  }});
    registry.add({"img/rozador_pair.png", 130, 71, [](cairo_t* cr, int, int) {
                      Sheet{65, 71, 2}.forEachFrame(cr, 2, drawCarriers);
                  }});
    // A single frame without a sheet, so the registered size goes straight through as the layout
    // size.
    registry.add({"img/muertoingles01.png", 41, 24,
                  [](cairo_t* cr, int w, int h) { drawFallenSoldier(cr, w, h, true); }});
    registry.add({"img/muertoingles02.png", 28, 34,
                  [](cairo_t* cr, int w, int h) { drawFallenSoldier(cr, w, h, false); }});
}

}  // namespace artgen::level
