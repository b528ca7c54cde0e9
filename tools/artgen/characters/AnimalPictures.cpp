#include <cmath>

#include "tools/artgen/characters/CharacterPictures.h"
#include "tools/artgen/characters/Dog.h"
#include "tools/artgen/characters/Mirror.h"
#include "tools/artgen/style/Palette.h"
#include "tools/artgen/style/Shapes.h"
#include "tools/artgen/style/Sheet.h"

namespace artgen::characters {
namespace {

using namespace style;
namespace pal = style::palette;

// Ralvo, the boy's dog, 35 x 34 frames four to a row, facing left in profile. Row 0: wags and a bark;
// then a row each for the way he looks: toward the viewer (4 standing, 5 a step), to the left
// (10 standing, 11 a step) and away (14 standing, 15 a step).
struct RalvoFrame {
    DogView view;
    bool walking;
    double gait, tail;
    bool mouthOpen;
};

constexpr RalvoFrame kRalvoFrames[] = {
    {DogView::Front, false, 0, -1, false},   {DogView::Front, false, 0, 1, true},
    {DogView::Front, false, 0, 1, false},    {DogView::Side, false, 0, 1, true},
    {DogView::Front, false, 0, -0.5, false}, {DogView::Front, true, 0.25, 1, false},
    {DogView::Front, true, 0.75, -1, false}, {DogView::Front, false, 0, 0.5, true},
    {DogView::Side, false, 0, 1, true},      {DogView::Side, true, 0.75, -1, false},
    {DogView::Side, false, 0, -0.5, false},  {DogView::Side, true, 0.25, 1, false},
    {DogView::Back, false, 0, 1, false},     {DogView::Back, false, 0, -1, false},
    {DogView::Back, false, 0, 0, false},     {DogView::Back, true, 0.25, -1, false},
};

void drawRalvo(cairo_t* cr, int frame) {
    const RalvoFrame& f = kRalvoFrames[frame];
    DogPose pose;
    pose.view = f.view;
    pose.walking = f.walking;
    pose.gait = f.gait;
    pose.tail = f.tail;
    pose.mouthOpen = f.mouthOpen;
    drawDog(cr, 18.5, 34, 1, DogCoat{}, pose);
}

// The stray dog, 60 x 60, facing right: frames 0-2 snarling and snapping, 3-21 its trot.
void drawStray(cairo_t* cr, int frame) {
    DogCoat coat;
    coat.fur = Colour::hex(0x8E7B64);
    coat.ears = Colour::hex(0x5E4B3A);
    coat.chest = Colour::hex(0xC9B9A0);
    coat.collar = false;
    coat.scruffy = true;
    DogPose pose;
    pose.tail = -0.6;
    if (frame <= 2) {
        pose.snarl = true;
        pose.crouch = frame == 0 ? 2 : 1;
        pose.mouthOpen = frame != 0;
        pose.raise = frame == 2 ? 2 : 0;
    } else {
        pose.walking = true;
        pose.gait = (frame - 3) / 19.0;
        pose.tail = -0.6 + 0.3 * std::sin(pose.gait * 2 * M_PI);
    }
    mirrored(cr, 30, [&] { drawDog(cr, 30, 59, 1.75, coat, pose); });
}

const Colour kRatFur = Colour::hex(0x6F6660);
const Colour kRatPink = Colour::hex(0xE8A0A0);

// A rat side-on facing right, its paws on (x, feet). step: 0/1 the walking feet; raise lifts it off the
// ground; rear turns it up on its hind legs (degrees).
void drawRatSide(cairo_t* cr, double x, double feet, int step, double raise, double rear, bool biting) {
    const ShapeStyle s = spriteStyle();
    if (raise < 1) groundShadow(cr, x, feet - 1, 8, 1.8, 0.25);
    cairo_save(cr);
    cairo_translate(cr, x, feet - raise);
    cairo_rotate(cr, -rear * M_PI / 180);
    // The tail, curling behind.
    line(cr, {{-6, -4}, {-11, -3}, {-14, -6}, {-15, -10}}, 2.4, pal::outline);
    line(cr, {{-6, -4}, {-11, -3}, {-14, -6}, {-15, -10}}, 1.1, kRatPink);
    const double legSwing = step == 0 ? 1.5 : -1.5;
    for (int i = 0; i < 2; ++i) {
        const double lx = i == 0 ? -3.5 : 4, swing = (i == 0 ? 1 : -1) * legSwing;
        line(cr, {{lx, -3}, {lx + swing, -0.8}}, 2.6, pal::outline);
        line(cr, {{lx, -3}, {lx + swing, -0.8}}, 1.2, kRatPink);
    }
    drawShape(cr, blob({{-7, -3}, {-4, -9}, {3, -9.5}, {7, -6}, {5, -1.5}, {-4, -1.2}}), kRatFur, s);
    drawShape(cr, blob({{4, -8}, {10.5, -5}, {11.5, -3.6}, {5, -2.5}}), kRatFur, s);
    drawShape(cr, ellipse(4.5, -9, 2, 2.2), kRatPink, s);
    fillFlat(cr, ellipse(11.2, -4.2, 1, 0.9), Colour::hex(0x3A2A2A));
    fillFlat(cr, ellipse(7.6, -6, 0.8, 0.9), pal::outline);
    line(cr, {{10.5, -4}, {13, -5}}, 0.5, pal::outline.withAlpha(0.6));
    line(cr, {{10.5, -3.6}, {13, -3}}, 0.5, pal::outline.withAlpha(0.6));
    if (biting) {
        fillFlat(cr, polygon({{8, -3.2}, {11.6, -3.4}, {10.6, -1}}), pal::wine);
        fillFlat(cr, polygon({{10, -3.3}, {10.9, -3.3}, {10.4, -2.2}}), pal::white);
        // The front claws out.
        line(cr, {{5, -3}, {9, -1}}, 2.4, pal::outline);
        line(cr, {{5, -3}, {9, -1}}, 1.1, kRatPink);
    }
    cairo_restore(cr);
}

// The rat walking along a row, 32 x 41, facing right: frames 0-5 its leap at the boy, 6-7 its walk.
void drawRatAlongRow(cairo_t* cr, int frame) {
    constexpr double x = 18, feet = 41;
    if (frame >= 6) {
        drawRatSide(cr, x, feet, frame - 6, 0, 0, false);
        return;
    }
    const double raise[] = {0, 7, 15, 13, 15, 6};
    const double rear[] = {0, 25, 55, 50, 60, 20};
    drawRatSide(cr, x - 2, feet, frame % 2, raise[frame], rear[frame], frame >= 1 && frame <= 4);
    if (frame == 2 || frame == 4) {
        line(cr, {{x + 9, 14.0}, {x + 12, 11.0}}, 1, pal::white);
        line(cr, {{x + 10, 18.0}, {x + 13, 17.0}}, 1, pal::white);
    }
}

// A rat seen from straight above, head up the picture, so it can be turned to walk down a column.
void drawRatFromAbove(cairo_t* cr, double cx, double cy, double size, int step, double spread, bool biting) {
    const ShapeStyle s = spriteStyle(1 / size);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    const double sway = step == 0 ? 2 : -2;
    line(cr, {{0, 6}, {sway, 11}, {-sway * 0.5, 15}}, 2.4 / size + 1, pal::outline);
    line(cr, {{0, 6}, {sway, 11}, {-sway * 0.5, 15}}, 1.1, kRatPink);
    for (int side : {-1, 1}) {
        for (int pair = 0; pair < 2; ++pair) {
            const double py = pair == 0 ? -3 : 3.5;
            const double reach =
                (pair == 0 ? 1 : -1) * (step == 0 ? side : -side) * 2.5 + spread * (pair == 0 ? -1 : 1);
            line(cr, {{side * 3, py}, {side * (5 + spread), py + reach}}, 2.4 / size + 0.6, pal::outline);
            line(cr, {{side * 3, py}, {side * (5 + spread), py + reach}}, 1.1, kRatPink);
        }
    }
    drawShape(cr, ellipse(0, 1, 4.2, 6.5), kRatFur, s);
    drawShape(cr, blob({{-3, -4}, {0, -11}, {3, -4}}), kRatFur, s);
    for (int side : {-1, 1}) drawShape(cr, ellipse(side * 2.8, -4.5, 1.6, 1.4), kRatPink, s);
    fillFlat(cr, ellipse(0, -10.6, 0.9, 0.8), Colour::hex(0x3A2A2A));
    for (int side : {-1, 1}) fillFlat(cr, ellipse(side * 1.5, -6.8, 0.6, 0.7), pal::outline);
    if (biting) fillFlat(cr, ellipse(0, -11.8, 1.5, 1.1), pal::wine);
    cairo_restore(cr);
}

// The rat walking along a column, 32 x 41, head up: frames 0-5 its leap (it grows as it jumps at the
// viewer, claws spread), 6-7 its walk.
void drawRatAlongColumn(cairo_t* cr, int frame) {
    constexpr double cx = 16, cy = 24;
    if (frame >= 6) {
        groundShadow(cr, cx, cy + 3, 5, 7, 0.22);
        drawRatFromAbove(cr, cx, cy, 1, frame - 6, 0, false);
        return;
    }
    const double size[] = {1, 1.15, 1.3, 1.25, 1.3, 1.1};
    const double spread[] = {0, 1, 2.5, 2, 2.5, 0.8};
    groundShadow(cr, cx, cy + 8, 5, 3, 0.18);
    drawRatFromAbove(cr, cx, cy - (size[frame] - 1) * 12, size[frame], frame % 2, spread[frame],
                     frame >= 1 && frame <= 4);
}

}  // namespace

void addAnimalPictures(ArtRegistry& registry) {
    registry.add({"img/ralvo_full.png", 35 * 4, 34 * 4, [](cairo_t* cr, int, int) {
                      Sheet{35, 34, 4}.forEachFrame(cr, 16, drawRalvo);
                  }});
    registry.add({"img/perraco.png", 60 * 11, 60 * 2, [](cairo_t* cr, int, int) {
                      Sheet{60, 60, 11}.forEachFrame(cr, 22, drawStray);
                  }});
    registry.add({"img/rataH.png", 32 * 8, 41, [](cairo_t* cr, int, int) {
                      Sheet{32, 41, 8}.forEachFrame(cr, 8, drawRatAlongRow);
                  }});
    registry.add({"img/rataV.png", 32 * 8, 41, [](cairo_t* cr, int, int) {
                      Sheet{32, 41, 8}.forEachFrame(cr, 8, drawRatAlongColumn);
                  }});
}

}  // namespace artgen::characters
