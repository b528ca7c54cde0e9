#include <algorithm>
#include <cmath>

#include "tools/artgen/level/Barrels.h"
#include "tools/artgen/level/Figure.h"
#include "tools/artgen/level/LevelPictures.h"
#include "tools/artgen/style/Noise.h"
#include "tools/artgen/style/Palette.h"
#include "tools/artgen/style/Shapes.h"
#include "tools/artgen/style/Sheet.h"

namespace artgen::level {
namespace {

using namespace style;
namespace pal = style::palette;

Figure hostage(double x, double feet, const Colour& shirt, Hat hat, const Colour& hatColour) {
    Figure f;
    f.x = x;
    f.feet = feet;
    f.height = 30;
    f.shirt = shirt;
    f.hat = hat;
    f.hatColour = hatColour;
    return f;
}

// The storehouse door with the hostages: frames 0-4 shut, faces and hands at the barred window;
// 5-9 the door swings open; 10-12 the freed hostages cheer in the doorway.
void drawStorehouse(cairo_t* cr, int frame) {
    // Whitewashed wall and a terracotta tiled eave over the door.
    drawShape(cr, rect(1, 12, 53, 50), pal::whitewash, spriteStyle());
    drawShape(cr, polygon({{0, 14}, {4, 2}, {51, 2}, {55, 14}}), pal::terracotta, spriteStyle());
    for (int i = 1; i < 6; ++i)
        line(cr, {{4.0 + i * 8, 3}, {3.0 + i * 8.6, 13}}, 1, pal::terracotta.shade(0.3));
    const double doorX = 10, doorY = 20, doorW = 35, doorH = 42;
    fillFlat(cr, rect(doorX, doorY, doorW, doorH), pal::outline.withAlpha(0.85));  // the dark inside
    if (frame >= 10) {
        const int cheer = frame - 10;
        Figure a = hostage(20, 62, pal::linen, Hat::Kerchief, pal::blood);
        a.leftArm = 160;
        a.rightArm = cheer == 1 ? 120 : 170;
        a.mouthOpen = true;
        a.bob = cheer == 2 ? 2 : 0;
        Figure b = hostage(36, 62, pal::cobalt.highlight(0.3), Hat::Straw, pal::rope);
        b.leftArm = cheer == 0 ? 130 : 170;
        b.rightArm = 165;
        b.mouthOpen = true;
        b.bob = cheer == 1 ? 2 : 0;
        drawFigure(cr, a);
        drawFigure(cr, b);
    }
    if (frame <= 4) {
        drawShape(cr, rect(doorX, doorY, doorW, doorH), pal::wood, spriteStyle());
        for (int i = 1; i < 4; ++i)
            line(cr, {{doorX + i * 8.75, doorY + 1}, {doorX + i * 8.75, doorY + doorH - 1}}, 1,
                 pal::darkWood);
        // The barred window and who looks through it.
        fillFlat(cr, rect(doorX + 8, doorY + 5, 19, 12), pal::outline);
        const double peek = (frame % 2 == 0) ? 0 : 1.5;
        fillFlat(cr, ellipse(doorX + 13, doorY + 13 - peek, 4, 4), pal::skin);
        fillFlat(cr, ellipse(doorX + 22, doorY + 13 - (1.5 - peek), 4, 4), pal::tannedSkin);
        for (double ex : {doorX + 11.5, doorX + 14.5, doorX + 20.5, doorX + 23.5}) {
            fillFlat(
                cr,
                ellipse(ex, doorY + 12 - (ex < doorX + 17 ? peek : 1.5 - peek), 0.8, frame == 3 ? 0.3 : 0.9),
                pal::outline);
        }
        for (int i = 0; i < 4; ++i)
            line(cr, {{doorX + 10 + i * 5.0, doorY + 5}, {doorX + 10 + i * 5.0, doorY + 17}}, 1.4, pal::iron);
        if (frame == 2 || frame == 4) {  // a hand waving through the bars
            fillFlat(cr, ellipse(doorX + (frame == 2 ? 9 : 26), doorY + 6, 2.2, 2.2), pal::skin);
        }
        drawShape(cr, rect(doorX + 28, doorY + 22, 4, 5), pal::brass, spriteStyle());  // the lock
    } else {
        // The door swings inward: narrower each frame, then the doorway stays open.
        const double open = std::min(1.0, (frame - 4) / 5.0);
        const double w = doorW * (1 - 0.8 * open);
        if (frame < 10) {
            Noise noise(static_cast<std::uint64_t>(frame));
            fillFlat(cr, ellipse(doorX + doorW / 2, doorY + doorH - 4, 10 + noise.between(0, 3), 3),
                     pal::sand.withAlpha(0.5));
        }
        drawShape(cr, rect(doorX, doorY, w, doorH), pal::wood.shade(0.15), spriteStyle());
    }
    strokePath(cr, rect(doorX, doorY, doorW, doorH), 1.5, pal::darkStone);
}

// The barrel cart: frame 0 at rest, 1-2 wobbling, 3-22 it tips forward and the barrels roll off and
// burst, leaving the wreck.
void drawBarrelCart(cairo_t* cr, int frame) {
    const double ground = 128;
    const double t = frame >= 3 ? (frame - 3) / 19.0 : 0;  // the crash's progress
    const double wobble = frame == 1 ? -0.05 : frame == 2 ? 0.05 : 0;
    const double tip = -0.35 * std::min(1.0, t * 2.2);  // the cart's bed tips to the front left
    groundShadow(cr, 80, ground - 6, 70, 9);

    // The cart: two wheels and a plank bed with shafts.
    cairo_save(cr);
    cairo_translate(cr, 100, ground - 24);
    cairo_rotate(cr, tip + wobble);
    drawShape(cr, roundedRect(-78, -16, 120, 14, 3), pal::wood, spriteStyle());
    line(cr, {{-88, -4}, {-70, -8}}, 4, pal::outline);
    line(cr, {{-88, -4}, {-70, -8}}, 2.4, pal::lightWood);
    cairo_restore(cr);
    drawShape(cr, ellipse(104, ground - 20, 20, 20), pal::wood, spriteStyle());
    drawShape(cr, ellipse(104, ground - 20, 6, 6), pal::iron, spriteStyle());
    for (int spoke = 0; spoke < 6; ++spoke) {
        const double a = spoke * M_PI / 3 + t * 3;
        line(cr,
             {{104 + std::cos(a) * 6, ground - 20 + std::sin(a) * 6},
              {104 + std::cos(a) * 17, ground - 20 + std::sin(a) * 17}},
             2, pal::darkWood);
    }

    // The load: a pyramid of lying barrels, which roll off one after the other during the crash.
    struct Load {
        double x, y, delay;
    };
    const Load loads[] = {{44, 56, 0.0},  {84, 56, 0.1},   {124, 56, 0.2},
                          {64, 32, 0.25}, {104, 32, 0.35}, {84, 8, 0.45}};
    for (const auto& load : loads) {
        const double local = std::clamp((t - load.delay) / 0.45, 0.0, 1.0);
        if (local >= 1) continue;  // that barrel has burst
        const double x = load.x - 90 * local + (frame == 1 ? -2 : frame == 2 ? 2 : 0);
        const double y =
            load.y + (ground - 28 - load.y) * std::min(1.0, local * 1.6) + std::sin(local * M_PI) * -8;
        cairo_save(cr);
        cairo_translate(cr, x, y + 12);
        cairo_rotate(cr, -local * 5 + wobble * 2);
        drawLyingBarrel(cr, 0, 12, 38, 24, frame % 2 == 0);
        cairo_restore(cr);
    }
    // The burst barrels lie on the ground as staves and hoops.
    const int burst = static_cast<int>(std::count_if(
        std::begin(loads), std::end(loads), [&](const Load& l) { return (t - l.delay) / 0.45 >= 1; }));
    Noise noise(7);
    for (int i = 0; i < burst * 4; ++i) {
        drawStave(cr, noise.between(4, 70), ground - noise.between(2, 20), 16, noise.between(0, M_PI));
    }
    for (int i = 0; i < burst; ++i) strokePath(cr, ellipse(14 + i * 11, ground - 8, 8, 3), 2, pal::iron);
}

// Two oxen pulling a cart of sacks.
void drawOxCart(cairo_t* cr, int w, int h) {
    groundShadow(cr, w / 2.0, h - 8, w * 0.46, 8);
    // The cart behind, on the right.
    drawShape(cr, roundedRect(96, 34, 60, 36, 4), pal::wood, spriteStyle());
    for (int i = 0; i < 3; ++i) {
        drawShape(cr,
                  blob({{102 + i * 17.0, 40},
                        {104 + i * 17.0, 22},
                        {112 + i * 17.0, 18},
                        {118 + i * 17.0, 26},
                        {116 + i * 17.0, 40}}),
                  pal::linen, spriteStyle());
    }
    drawShape(cr, ellipse(126, 74, 17, 17), pal::wood, spriteStyle());
    drawShape(cr, ellipse(126, 74, 5, 5), pal::iron, spriteStyle());
    line(cr, {{96, 58}, {60, 60}}, 4, pal::outline);
    line(cr, {{96, 58}, {60, 60}}, 2.4, pal::lightWood);
    // The two oxen side by side, heads to the left.
    for (int ox = 0; ox < 2; ++ox) {
        const double oy = 50 + ox * 14, ox0 = 14 + ox * 6;
        const Colour hide = ox == 0 ? pal::breeches.highlight(0.25) : pal::whitewash.shade(0.12);
        for (double leg : {ox0 + 12, ox0 + 22, ox0 + 48, ox0 + 58}) {
            drawShape(cr, rect(leg, oy + 8, 5, 20), hide.shade(0.15), spriteStyle());
            fillFlat(cr, rect(leg, oy + 25, 5, 3), pal::outline);
        }
        drawShape(cr,
                  blob({{ox0 + 10, oy - 8},
                        {ox0 + 40, oy - 12},
                        {ox0 + 66, oy - 6},
                        {ox0 + 68, oy + 12},
                        {ox0 + 40, oy + 14},
                        {ox0 + 10, oy + 12}}),
                  hide, spriteStyle());
        drawShape(cr,
                  blob({{ox0 - 6, oy - 8},
                        {ox0 + 8, oy - 12},
                        {ox0 + 14, oy},
                        {ox0 + 6, oy + 10},
                        {ox0 - 8, oy + 6}}),
                  hide, spriteStyle());
        line(cr, {{ox0 - 2, oy - 10}, {ox0 - 8, oy - 18}}, 2.4, pal::linen);
        line(cr, {{ox0 + 8, oy - 11}, {ox0 + 12, oy - 19}}, 2.4, pal::linen);
        fillFlat(cr, ellipse(ox0 - 1, oy - 4, 1.2, 1.2), pal::outline);
        line(cr, {{ox0 + 12, oy - 14}, {ox0 + 12, oy + 6}}, 3.5, pal::outline);  // the yoke over the necks
        line(cr, {{ox0 + 12, oy - 14}, {ox0 + 12, oy + 6}}, 2, pal::darkWood);
    }
}

// The Spanish gunners at their cannon. fire: 10 aim, 11 the match to the touch-hole, 12 the spark,
// 13 the flash, 14 the smoke, 15 clearing; fire2: 16-22 the recoil and the smoke drifting; then 0-9
// sponging and ramming the barrel and rolling it forward again.
void drawArtillery(cairo_t* cr, int frame) {
    const double ground = 88;
    double recoil = 0;
    if (frame >= 13 && frame <= 22) recoil = frame <= 16 ? 10 : 10 - (frame - 16) * 0.6;
    if (frame <= 9) recoil = 6 * (1 - frame / 9.0);
    groundShadow(cr, 90, ground - 8, 70, 8);

    // The gunner with the rammer and the one with the match, both behind the gun (right).
    Figure rammer;
    rammer.x = 152;
    rammer.feet = ground;
    rammer.height = 46;
    rammer.facing = Facing::Left;
    rammer.shirt = pal::spanishWhite;
    rammer.coat = pal::spanishWhite;
    rammer.facings = pal::spanishBlue;
    rammer.trousers = pal::spanishWhite.shade(0.08);
    rammer.hat = Hat::Tricorn;
    rammer.hatColour = pal::tricorn;
    const bool ramming = frame >= 1 && frame <= 7;
    rammer.rightArm = ramming ? 80 + 15 * std::sin(frame * 1.2) : 20;
    rammer.leftArm = ramming ? 70 : 10;
    rammer.tool = Tool::Ramrod;
    rammer.toolAngle = ramming ? 0 : 180;

    // The cannon on its carriage, muzzle to the left.
    const double cx = 70 + recoil;
    drawShape(
        cr,
        polygon(
            {{cx - 20, ground - 22}, {cx + 36, ground - 30}, {cx + 40, ground - 16}, {cx - 16, ground - 12}}),
        pal::wood, spriteStyle());
    drawShape(cr, roundedRect(cx - 40, ground - 40, 70, 16, 8), pal::iron, spriteStyle());
    drawShape(cr, ellipse(cx - 40, ground - 32, 4, 8), pal::iron.shade(0.3), spriteStyle());
    line(cr, {{cx - 30, ground - 37}, {cx + 20, ground - 38}}, 1.4, pal::steel);
    drawShape(cr, ellipse(cx + 2, ground - 14, 12, 12), pal::wood, spriteStyle());
    drawShape(cr, ellipse(cx + 2, ground - 14, 3.5, 3.5), pal::iron, spriteStyle());

    Figure gunner = rammer;
    gunner.x = 118 + recoil * 0.3;
    gunner.tool = Tool::Torch;
    gunner.toolAngle = 0;
    const bool reaching = frame >= 11 && frame <= 12;
    gunner.rightArm = reaching ? 95 : 40;
    gunner.leftArm = frame >= 13 && frame <= 16 ? 150 : 15;  // an arm up against the blast
    gunner.eyesClosed = frame >= 13 && frame <= 15;
    drawFigure(cr, gunner);
    drawFigure(cr, rammer);
    if (frame == 12) {
        fillFlat(cr, ellipse(cx + 24, ground - 42, 4, 4), pal::flame);
        fillFlat(cr, ellipse(cx + 24, ground - 42, 2, 2), pal::white);
    }
    // The shot: a flash, then smoke rolling to the left and thinning.
    if (frame == 13) {
        fillFlat(cr,
                 blob({{cx - 44, ground - 34},
                       {cx - 66, ground - 50},
                       {cx - 80, ground - 32},
                       {cx - 64, ground - 14}}),
                 pal::flame);
        fillFlat(cr, ellipse(cx - 54, ground - 32, 10, 7), pal::white);
    }
    if (frame >= 14 && frame <= 20) {
        const double age = (frame - 14) / 6.0;
        Noise noise(5);
        for (int i = 0; i < 6; ++i) {
            const double r = 8 + 6 * age + noise.between(0, 4);
            fillFlat(cr,
                     ellipse(cx - 50 - 24 * age + noise.between(-12, 12),
                             ground - 36 - 10 * age + noise.between(-8, 8), r, r * 0.8),
                     pal::smoke.highlight(0.4).withAlpha(0.85 - 0.6 * age));
        }
    }
}

}  // namespace

void addPropPictures(ArtRegistry& registry) {
    registry.add({"img/almacen_rehenes.png", 55 * 13, 63, [](cairo_t* cr, int, int) {
                      Sheet{55, 63, 13}.forEachFrame(cr, 13, drawStorehouse);
                  }});
    registry.add({"img/carro_1x.png", 160 * 6, 132 * 4, [](cairo_t* cr, int, int) {
                      Sheet{160, 132, 6}.forEachFrame(cr, 23, drawBarrelCart);
                  }});
    registry.add({"img/bueyes1.png", 161, 97, drawOxCart});
    registry.add({"img/artilleros.png", 169 * 6, 92 * 4, [](cairo_t* cr, int, int) {
                      Sheet{169, 92, 6}.forEachFrame(cr, 23, drawArtillery);
                  }});
}

}  // namespace artgen::level
