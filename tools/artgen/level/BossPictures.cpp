/*
 * Paints the boss in all his poses, his medallion, his energy bar and the marks for a chosen
 * treasure, and registers them as pictures. The sprite and the medallion both start from one base
 * figure and change only what differs, so an edit to his clothes shows in both. The sprite and the
 * bar are sheets whose frame number alone decides the picture; the medallion and the marks are
 * laid out from the picture's width and height.
 */
#include <cmath>

#include "tools/artgen/level/Figure.h"
#include "tools/artgen/level/LevelPictures.h"
#include "tools/artgen/style/Palette.h"
#include "tools/artgen/style/Shapes.h"
#include "tools/artgen/style/Sheet.h"

namespace artgen::level {
namespace {

using namespace style;
namespace pal = style::palette;

// The English bully: a stout sergeant in a red coat with a tricorn and a cudgel.
Figure bully(double x, double feet) {
    Figure f;
    f.x = x;
    f.feet = feet;
    f.height = 36;
    f.stout = true;
    f.crossbelts = true;
    f.frown = true;
    f.skin = pal::skin.shade(0.05);
    f.hair = pal::hair.highlight(0.35);
    f.shirt = pal::whitewash;
    f.coat = pal::redCoat;
    f.facings = pal::gold;
    f.trousers = pal::whitewash.shade(0.08);
    f.boots = pal::boot;
    f.hat = Hat::Tricorn;
    f.hatColour = pal::tricorn;
    f.tool = Tool::Club;
    // The resting arms, which stay in force for a frame that sets no arms of its own.
    f.rightArm = 20;
    f.leftArm = 10;
    return f;
}

// Frames: 0 idle facing down, 1 idle facing up, 2-4 the blow (raise, swing, follow through),
// 5-6 hurt, 7-8 walking down, 9-11 walking left, 12-13 walking up.
void drawBully(cairo_t* cr, int frame) {
    // A fresh figure for each frame, so no pose leaks into the next. It stands in the middle of
    // the 34-pixel cell, 2 pixels above its lower edge.
    Figure f = bully(17, 42);
    switch (frame) {
        case 1:
            f.facing = Facing::Up;
            break;
        case 2:
            // The club arm comes down through 170, 100 and 40 over the three frames of the blow,
            // with the strongest lean in the middle one.
            f.rightArm = 170;
            f.mouthOpen = true;
            break;
        case 3:
            f.rightArm = 100;
            f.mouthOpen = true;
            f.lean = 4;
            break;
        case 4:
            f.rightArm = 40;
            f.lean = 2;
            break;
        case 5:
            f.eyesClosed = true;
            f.mouthOpen = true;
            f.lean = -6;
            f.leftArm = 60;
            f.rightArm = 60;
            break;
        case 6:
            f.eyesClosed = true;
            f.mouthOpen = true;
            f.lean = -10;
            f.bob = 1;
            f.leftArm = 80;
            f.rightArm = 80;
            break;
        case 7:
        case 8:
            f.stride = frame == 7 ? 1 : -1;
            f.bob = 1;
            break;
        case 9:
        case 10:
        case 11: {
            // One table drives legs and arms together. The arms swing against each other around
            // 30: right 10 and left 50 in frame 9, both 30 in frame 10, then right 50 and left 10.
            const double steps[] = {1, 0, -1};
            f.facing = Facing::Left;
            f.stride = steps[frame - 9];
            f.bob = frame == 10 ? 1 : 0;
            f.rightArm = 30 - 20 * steps[frame - 9];
            f.leftArm = 30 + 20 * steps[frame - 9];
            break;
        }
        case 12:
        case 13:
            f.facing = Facing::Up;
            f.stride = frame == 12 ? 1 : -1;
            f.bob = 1;
            break;
        // Frame 0 needs no change: it is the base figure itself.
        default:
            break;
    }
    drawFigure(cr, f);
    if (frame == 5) {  // stars of the blow he took
        for (int i = 0; i < 3; ++i) {
            // Steps of 2.1 radians are close to a third of a turn, so the three stars spread
            // evenly over a flat ring. They are drawn after the figure and lie over it.
            const double a = i * 2.1;
            fillFlat(cr, ellipse(17 + std::cos(a) * 9, 6 + std::sin(a) * 2.5, 1.6, 1.6), pal::flame);
        }
    }
}

// The boss's face on the Hud, in a brass-rimmed medallion.
void drawBullyIcon(cairo_t* cr, int w, int h) {
    drawShape(cr, ellipse(w / 2.0, h / 2.0, w / 2.0 - 2, h / 2.0 - 2), pal::brass, menuStyle(0.8));
    drawShape(cr, ellipse(w / 2.0, h / 2.0, w / 2.0 - 7, h / 2.0 - 7), pal::deepSea.highlight(0.2),
              spriteStyle());
    // A cairo clip can only be narrowed, so this outer save is what lets the rim be drawn
    // unclipped at the end.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    // The feet lie 38 pixels below the picture, so only the upper part of the enlarged figure
    // shows in the medallion.
    Figure f = bully(w / 2.0, h + 38);
    f.height = 80;
    f.tool = Tool::None;
    f.mouthOpen = true;
    cairo_new_path(cr);
    // The unit circle is scaled to radii of 28.5 by 20.5 for the 71 by 55 icon. The inner restore
    // drops the scale but keeps the path, and it must come before the clip, which it would
    // otherwise undo.
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, w / 2.0 - 7, h / 2.0 - 7);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_clip(cr);
    drawFigure(cr, f);
    cairo_restore(cr);
    strokePath(cr, ellipse(w / 2.0, h / 2.0, w / 2.0 - 7, h / 2.0 - 7), 1.5);
}

// The boss's energy bar, frame 0 full down to frame 10 empty: a red gauge in a dark case.
void drawBullyBar(cairo_t* cr, int frame) {
    drawShape(cr, roundedRect(1, 1, 9, 56, 3), pal::tricorn, spriteStyle());
    const double full = 50, level = full * (10 - frame) / 10.0;
    if (level > 0) {
        // The lower end stays at y 54 while the top sinks: frame 3 has level 35 and starts at y
        // 19. At frame 10 the level is 0 and nothing is filled.
        fillShaded(cr, rect(3, 4 + full - level, 5, level), pal::energy, {0, 1.5, 1});
    }
    // The notches stand 10 pixels apart, worth two frames each, and are drawn last to stay visible
    // over the red.
    for (int notch = 1; notch < 5; ++notch)
        line(cr, {{3, 4 + notch * 10.0}, {8, 4 + notch * 10.0}}, 0.8, pal::black.withAlpha(0.35));
}

// The mark under a chosen treasure: a gold ribbon with a brighter middle.
void drawHighlightMark(cairo_t* cr, int w, int h) {
    // Margins and style values grow with the height, 1 for the small mark and 1.8 for the large
    // one, so one painter serves both sizes.
    const double s = h / 10.0;
    drawShape(cr,
              blob({{2 * s, h / 2.0},
                    {w * 0.25, 1.5 * s},
                    {w * 0.75, 1.5 * s},
                    {w - 2 * s, h / 2.0},
                    {w * 0.75, h - 1.5 * s},
                    {w * 0.25, h - 1.5 * s}}),
              pal::gold, {1 * s, 1.5 * s, 1 * s});
    fillFlat(cr, ellipse(w / 2.0, h / 2.0, w * 0.12, h * 0.18), pal::white.withAlpha(0.8));
}

}  // namespace

void addBossPictures(ArtRegistry& registry) {
    // Seven columns by two rows give the 14 cells that drawBully fills; a new pose needs room in
    // the grid, a higher frame count and its own case.
    registry.add({"img/bully1.png", 34 * 7, 44 * 2, [](cairo_t* cr, int, int) {
                      Sheet{34, 44, 7}.forEachFrame(cr, 14, drawBully);
                  }});
    registry.add({"img/BULLYLV1_icon.png", 71, 55, drawBullyIcon});
    registry.add({"img/bully_energy_bar.png", 11 * 11, 58, [](cairo_t* cr, int, int) {
                      Sheet{11, 58, 11}.forEachFrame(cr, 11, drawBullyBar);
                  }});
    registry.add({"img/hr_x1.png", 64, 10, drawHighlightMark});
    registry.add({"img/hr_x2.png", 136, 18, drawHighlightMark});
}

}  // namespace artgen::level
