/*
 * Paints the pictures for the end of a level with cairo and hands them to an ArtRegistry under
 * their file names and pixel sizes. A painter gets a context and a size, wraps the context in an
 * Ink and lays shapes down from back to front, so the order of the calls decides what covers what.
 * Several painters derive a factor k from one side of the picture and multiply their measures by
 * it, which lets one routine serve several sizes; others use plain pixels and suit the size they
 * are registered with. Scattered marks come from Noise objects with fixed seeds, local to their
 * painter.
 */
#include "tools/artgen/screens/ResultsArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/artgen/screens/Figures.h"
#include "tools/artgen/screens/Ink.h"
#include "tools/artgen/screens/MenuKit.h"
#include "tools/artgen/screens/StoryArt.h"
#include "tools/artgen/style/Noise.h"
#include "tools/artgen/style/Text.h"

namespace artgen::screens {
namespace {

constexpr Colour kLeather = Colour::hex(0x8B5A2B);
constexpr Colour kLining = Colour::hex(0xC9925A);
// Used at full strength for the boss's silhouette and, much darkened, for the question mark on it.
constexpr Colour kGhost = Colour::hex(0xA7B0C4);

// The ring and the upright bar shrink with r but stop at a width of 1, so they do not fade out on
// small coins. At r = 14 they are 1.4 and 1.96 wide; below r = 10 the ring is held at 1.
void coin(const Ink& ink, double cx, double cy, double r) {
    ink.shape(Ink::circle(cx, cy, r), palette::gold, r * 0.25);
    ink.stroke(Ink::circle(cx, cy, r * 0.68), palette::brass.shade(), std::max(1.0, r * 0.1));
    ink.line({{cx, cy - r * 0.38}, {cx, cy + r * 0.38}}, palette::brass.shade(), std::max(1.0, r * 0.14));
}

// Ten corners 36 degrees apart, starting straight up because y grows downwards. Even corners lie
// at r and odd ones at 0.45 r, so a star of radius 20 has its notches 9 from the centre.
void star(const Ink& ink, double cx, double cy, double r, Colour colour) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, len = i % 2 ? r * 0.45 : r;
        points.push_back({cx + std::cos(a) * len, cy + std::sin(a) * len});
    }
    ink.shape(Ink::polygon(points), colour, r * 0.15);
}

// Dashes of half a step with gaps of half a step, along the four sides of the box. A dash is begun
// only if it ends before the corner: with w = 100 and step = 18 the last starts at 90 and ends at
// 99. The step must be above 0, or the loops would not advance.
void stitches(const Ink& ink, double x, double y, double w, double h, double step, Colour colour) {
    for (double sx = x; sx < x + w - step * 0.5; sx += step) {
        ink.line({{sx, y}, {sx + step * 0.5, y}}, colour, step * 0.18);
        ink.line({{sx, y + h}, {sx + step * 0.5, y + h}}, colour, step * 0.18);
    }
    for (double sy = y; sy < y + h - step * 0.5; sy += step) {
        ink.line({{x, sy}, {x, sy + step * 0.5}}, colour, step * 0.18);
        ink.line({{x + w, sy}, {x + w, sy + step * 0.5}}, colour, step * 0.18);
    }
}

}  // namespace

// Offsets here are plain pixels, matched to the registered 633 by 340; another size would need
// them worked out again.
void ResultsArt::drawEndPicture(cairo_t* cr, int width, int height, bool won) {
    const Ink ink(cr, 3);
    const Figures figures(ink);
    const double w = width, h = height;
    const Colour board = won ? Colour::hex(0x2F7F4F) : Colour::hex(0x7A2A22);
    if (won) {
        // Sixteen rays, 22.5 degrees apart and 0.18 radians (about 10 degrees) wide, leave gaps a
        // little wider than themselves. Their length is the full picture width, which carries them
        // past the corners: 633 against about 359 from centre to corner. They go down first so the
        // board covers their middle.
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8;
            ink.fill(style::polygon({{w / 2, h / 2},
                                     {w / 2 + std::cos(a) * w, h / 2 + std::sin(a) * w},
                                     {w / 2 + std::cos(a + 0.18) * w, h / 2 + std::sin(a + 0.18) * w}}),
                     palette::gold.withAlpha(0.35));
        }
    }
    // The shadow sits 8 to the right of the brass frame and 10 below it and is 4 taller, so it
    // shows along the right and bottom edges.
    ink.fill(style::roundedRect(34, 66, w - 60, h - 96, 36), palette::outline.withAlpha(0.45));
    ink.shape(style::roundedRect(26, 56, w - 60, h - 100, 36), palette::brass, 8);
    // Inset by 18 on the four sides, which leaves that much brass visible as a frame.
    ink.shape(style::roundedRect(44, 74, w - 96, h - 136, 26), board, 14);
    // The ribbon spans y from 18 to 94, so its middle is the 56 on which the word is centred. Move
    // both together.
    MenuKit::ribbon(ink, 110, 18, w - 220, 76, won ? palette::ribbonRed : Colour::hex(0x4A4A55));
    MenuKit::centredWord(cr, won ? "¡VICTORIA!" : "¡OH, NO!", w / 2, 56,
                         {style::Face::Main, 50, palette::gold, palette::outline, 3}, w - 340);
    // Shifted 60 to the right to make room for the boy's head at x = 120. At a width of 633 the
    // words may take 353 pixels around 376.5, so they start no further left than 200.
    MenuKit::centredWord(cr, won ? "¡HAS GANADO!" : "HAS PERDIDO", w / 2 + 60, h / 2 + 40,
                         {style::Face::Main, 76, won ? palette::gold : palette::cream, palette::outline, 5},
                         w - 280);
    figures.boyHead(120, h / 2 + 34, 62, won ? Mood::Great : Mood::Worst);
    if (won) {
        // The coins' centres lie at h - 62, the lower edge of the coloured board, so they straddle
        // it.
        for (int i = 0; i < 5; ++i) coin(ink, 200 + i * 58, h - 62, 18);
        star(ink, w - 70, 90, 26, palette::gold);
        star(ink, 70, 100, 20, palette::gold);
    } else {
        figures.stick(w - 190, h - 80, w - 110, h - 60, 12);
        figures.stick(w - 100, h - 78, w - 40, h - 104, 12);
    }
}

// Measures are for a height of 210, where k is 1. The body takes the upper 80 percent and the tail
// hangs into the rest: at 210 the body ends at y = 164 and the tip reaches 206.
void ResultsArt::drawSpeechBubble(cairo_t* cr, int width, int height) {
    const double k = height / 210.0;
    const Ink ink(cr, 2.5 * k);
    const double w = width, body = height * 0.8;
    const Path bubble = [=](cairo_t* c) {
        const double r = 30 * k, x = 4 * k, y = 4 * k, bw = w - 8 * k, bh = body - 8 * k;
        cairo_new_sub_path(c);
        cairo_arc(c, x + bw - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(c, x + bw - r, y + bh - r, r, 0, M_PI / 2);
        // The tail is cut into the bottom edge, which is walked from right to left: down to the
        // tip and back up before the lower left corner. cairo_arc joins the arcs with straight
        // lines, so the other edges need no calls of their own.
        cairo_line_to(c, x + 120 * k, y + bh);
        cairo_line_to(c, x + 40 * k, height - 4 * k);
        cairo_line_to(c, x + 70 * k, y + bh);
        cairo_arc(c, x + r, y + bh - r, r, M_PI / 2, M_PI);
        cairo_arc(c, x + r, y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(c);
    };
    // Cairo fixes path points with the transform in force when they are added, and restoring the
    // state leaves the path alone. The outline therefore stays shifted after cairo_restore.
    const Path shadow = [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, 4 * k, 5 * k);
        bubble(c);
        cairo_restore(c);
    };
    ink.fill(shadow, palette::outline.withAlpha(0.3));
    ink.shape(bubble, palette::cream, 6 * k);
}

// k follows the width alone, as the registered heights do not grow in step with it. The wood and
// bands start 4 pixels outside the left edge and end 4 outside the right one, so no side ends
// show.
void ResultsArt::drawTreasureBanner(cairo_t* cr, int width, int height) {
    const double k = width / 800.0;
    const Ink ink(cr, 2 * k);
    const double w = width, h = height;
    ink.shape(style::rect(-4, 6 * k, w + 8, h - 12 * k), palette::darkWood.withAlpha(0.92), 6 * k);
    ink.fill(style::rect(-4, 6 * k, w + 8, 5 * k), palette::brass);
    ink.fill(style::rect(-4, h - 11 * k, w + 8, 5 * k), palette::brass);
    // Rivets sit at 8.5 k, midway in the brass bands that run from 6 k to 11 k. Since k is tied to
    // the width, there are six to a band at any size, from 20 k to 720 k.
    for (double x = 20 * k; x < w; x += 140 * k) {
        MenuKit::rivet(ink, x, 8.5 * k, 3.5 * k);
        MenuKit::rivet(ink, x, h - 8.5 * k, 3.5 * k);
    }
    style::Noise noise(5);
    for (int i = 0; i < 10; ++i) {
        // Positions are shares of the picture and lengths are multiples of k, so the grain falls
        // in the same pattern at the three sizes. Adding or reordering draws from the noise would
        // rearrange it.
        const double y = noise.between(0.25, 0.75) * h, x = noise.between(0, w);
        ink.line({{x, y}, {x + noise.between(60, 180) * k, y + k}}, palette::wood.withAlpha(0.5), 2 * k);
    }
}

void ResultsArt::drawScoreTitle(cairo_t* cr, int width, int height) {
    const double k = height / 70.0;
    const Ink ink(cr, 2.5 * k);
    // The ribbon is 0.64 of the height tall and starts at 6 k, hence the word's centre at 6 k plus
    // 0.32 of the height.
    MenuKit::ribbon(ink, 8 * k, 6 * k, width - 16 * k, height * 0.64, palette::ribbonRed);
    MenuKit::centredWord(cr, "PUNTUACIÓN", width / 2.0, 6 * k + height * 0.32,
                         {style::Face::Main, height * 0.5, palette::gold, palette::outline, 3 * k},
                         width - 110 * k);
}

// rowCentres must point to three values in pixels of this picture; the parameter is a plain
// pointer, so the compiler does not check the count. They are passed in because the row heights do
// not scale with k.
void ResultsArt::drawScorePanel(cairo_t* cr, int width, int height, const double rowCentres[3]) {
    const double k = width / 240.0;
    const Ink ink(cr, 2 * k);
    const Figures figures(ink);
    style::drawPlaque(cr, 3 * k, 3 * k, width - 8 * k, height - 8 * k, style::Material::Parchment, k);
    const char* labels[] = {"MONEDAS", "CAPTURADOS", "EL INGLÉS"};
    const double textLeft = 58 * k, iconX = 30 * k;
    for (int row = 0; row < 3; ++row) {
        const double y = rowCentres[row];
        switch (row) {
            case 0:
                coin(ink, iconX, y, 14 * k);
                break;
            case 1:
                figures.redcoat(iconX, y + 17 * k, 34 * k);
                break;
            default:
                figures.bossHead(iconX, y + 2 * k, 12 * k);
                break;
        }
        style::TextStyle label{style::Face::Main, 24 * k, palette::darkWood, palette::outline, 0};
        // The size is fitted before the width is measured, since centredWord needs a centre and
        // the labels should share a left edge. At k = 1 a word 100 wide is centred on 108 and so
        // starts at 58; the room for it is 240 - 58 - 14 = 168.
        label.size = style::fittingSize(cr, labels[row], width - textLeft - 14 * k, label);
        MenuKit::centredWord(cr, labels[row], textLeft + style::textWidth(cr, labels[row], label) / 2, y,
                             label);
        // Rules part the rows, so the last row has none below it.
        if (row < 2) {
            ink.line({{textLeft, y + 18 * k}, {width - 14 * k, y + 18 * k}}, palette::parchmentDark, 1.5 * k);
        }
    }
}

void ResultsArt::drawMessageBox(cairo_t* cr, int width, int height) {
    const Ink ink(cr, 2.5);
    // Box and shadow are both 8 smaller than the picture, which keeps the shadow, moved by 4 and
    // 5, inside the right and bottom edges.
    ink.fill(style::roundedRect(6, 7, width - 8, height - 8, 16), palette::outline.withAlpha(0.35));
    ink.shape(style::roundedRect(2, 2, width - 8, height - 8, 16), palette::parchment, 6);
    ink.stroke(style::roundedRect(9, 9, width - 22, height - 22, 10), palette::parchmentDark, 2);
    for (double x : {16.0, width - 22.0})
        for (double y : {16.0, height - 22.0}) MenuKit::rivet(ink, x, y, 4);
}

void ResultsArt::drawBag(cairo_t* cr, int width, int height) {
    const double k = height / 640.0;
    const Ink ink(cr, 2.5 * k);
    const double w = width, h = height;
    ink.fill(style::rect(0, 0, w, h), kLeather);
    style::Noise noise(3);
    for (int i = 0; i < 40; ++i) {
        ink.fill(style::ellipse(noise.between(0, w), noise.between(0, h), noise.between(20, 70) * k,
                                noise.between(8, 24) * k),
                 kLeather.shade().withAlpha(0.25));
    }
    stitches(ink, 22 * k, 22 * k, w - 44 * k, h - 44 * k, 18 * k, palette::cream.withAlpha(0.8));
    // The lining inside the open bag, where the objects lie.
    ink.shape(style::roundedRect(50 * k, 50 * k, w - 100 * k, h - 100 * k, 40 * k), kLining, 14 * k);
    ink.stroke(style::roundedRect(64 * k, 64 * k, w - 128 * k, h - 128 * k, 30 * k), kLining.shade(), 3 * k);
    // These scratches continue the sequence that placed the stains, so changing the number of
    // stains moves them too.
    for (int i = 0; i < 18; ++i) {
        const double x = 80 * k + noise.between(0, w - 160 * k), y = 80 * k + noise.between(0, h - 160 * k);
        ink.line({{x, y}, {x + 40 * k, y + 30 * k}}, kLining.shade().withAlpha(0.35), 3 * k);
    }
    // Darker leather on the corners, riveted.
    for (int corner = 0; corner < 4; ++corner) {
        // The low bit of corner picks left or right, the next one top or bottom; dx and dy point
        // inwards. Corner 3 at 1136 by 640 is (1136, 640), with its rivet at (1096, 600).
        const double cx = corner % 2 ? w : 0, cy = corner / 2 ? h : 0;
        const double dx = corner % 2 ? -1 : 1, dy = corner / 2 ? -1 : 1;
        ink.shape(style::polygon({{cx, cy}, {cx + dx * 150 * k, cy}, {cx, cy + dy * 150 * k}}),
                  kLeather.shade(), 8 * k);
        MenuKit::rivet(ink, cx + dx * 40 * k, cy + dy * 40 * k, 8 * k);
    }
    // Straps and buckles on the sides.
    for (double x : {w * 0.22, w * 0.78}) {
        // Starts above the picture so that the strap's upper end is cut off by the edge.
        ink.shape(style::rect(x - 26 * k, -4, 52 * k, 70 * k), kLeather.shade(), 6 * k);
        // The same outline is stroked twice, dark and then narrower in brass, which leaves a dark
        // rim of 2.5 k on both sides of the metal.
        ink.stroke(style::roundedRect(x - 34 * k, 40 * k, 68 * k, 44 * k, 8 * k), palette::outline, 12 * k);
        ink.stroke(style::roundedRect(x - 34 * k, 40 * k, 68 * k, 44 * k, 8 * k), palette::brass, 7 * k);
    }
}

void ResultsArt::drawBossMark(cairo_t* cr, int width, int height, bool silhouette) {
    const Ink ink(cr, 2);
    const Figures figures(ink);
    const double w = width, h = height;
    // The boss not yet beaten is a pale ghost of him, so it shows on the dark sea behind the marks.
    const Colour coat = silhouette ? kGhost : palette::redCoat;
    // The shoulders come first so that the head, in either form, overlaps them.
    ink.shape(style::blob({{w * 0.08, h - 2},
                           {w * 0.14, h * 0.7},
                           {w * 0.5, h * 0.62},
                           {w * 0.86, h * 0.7},
                           {w * 0.92, h - 2}}),
              coat, 4);
    if (silhouette) {
        // The parts above the shoulders are multiples of r. At 72 by 78, r is about 18.7 and the
        // upper shape peaks near y = 2, so a larger factor would cut it off.
        const double r = w * 0.26, cx = w / 2, cy = h * 0.46;
        ink.shape(style::ellipse(cx, cy, r * 1.05, r), coat, 4);
        ink.shape(style::blob({{cx - r * 1.4, cy - r * 0.6},
                               {cx - r * 0.7, cy - r * 1.5},
                               {cx, cy - r * 1.8},
                               {cx + r * 0.7, cy - r * 1.5},
                               {cx + r * 1.4, cy - r * 0.6},
                               {cx, cy - r * 0.8}}),
                  coat.shade(), 3);
        MenuKit::centredWord(cr, "?", cx, cy + r * 0.1,
                             {style::Face::Main, r * 1.5, kGhost.shade(0.55), palette::outline, 0});
    } else {
        // The crossed bands are drawn before the head so that it lies over them.
        ink.line({{w * 0.3, h * 0.72}, {w * 0.7, h - 2}}, palette::whitewash, 4);
        ink.line({{w * 0.7, h * 0.72}, {w * 0.3, h - 2}}, palette::whitewash, 4);
        figures.bossHead(w / 2, h * 0.45, w * 0.22);
    }
}

void ResultsArt::add(ArtRegistry& registry) {
    // The registry's painters take a context and two sizes; lambdas supply the extra argument
    // where a routine needs one.
    registry.add(
        {"img/ganas.png", 633, 340, [](cairo_t* cr, int w, int h) { drawEndPicture(cr, w, h, true); }});
    registry.add(
        {"img/pierdes.png", 633, 340, [](cairo_t* cr, int w, int h) { drawEndPicture(cr, w, h, false); }});
    registry.add({"img/museo_x1.png", 800, 480, StoryArt::drawMuseumInterior});
    registry.add({"img/museo.png", 960, 540, StoryArt::drawMuseumInterior});
    registry.add({"img/museo_x2.png", 2048, 1536, StoryArt::drawMuseumInterior});
    registry.add({"img/museo_bocadillo_x1.png", 480, 210, drawSpeechBubble});
    registry.add({"img/museo_bocadillo.png", 640, 280, drawSpeechBubble});
    registry.add({"img/museo_bocadillo_x2.png", 900, 394, drawSpeechBubble});
    // The banner's bottom stands 45 x SCALE_FACTOR above the screen's, and its treasure buttons from
    // 11, 32 or 83 pixels below its top. The heights keep the buttons, at 640 and at 1080 pixels of
    // screen height, below the score panel and the boss marks, and their second row above the exit
    // button.
    registry.add({"img/bannertesoros_x1.png", 800, 80, drawTreasureBanner});
    registry.add({"img/bannertesoros.png", 1136, 208, drawTreasureBanner});
    registry.add({"img/bannertesoros_x2.png", 2048, 360, drawTreasureBanner});
    registry.add({"img/puntuacion.png", 360, 70, drawScoreTitle});
    registry.add({"img/puntuacion_x2.png", 640, 124, drawScoreTitle});
    // The rows line up with the counts the results screen writes to the right of the panel.
    static constexpr std::array<double, 3> kSmallRows{31, 71, 114};
    // Set by hand for this size, not scaled: 31 enlarged from a width of 240 to 340 would give
    // about 44, not 49. A new panel size needs its own three values.
    static constexpr std::array<double, 3> kMiddleRows{49, 109, 189};
    static constexpr std::array<double, 3> kLargeRows{110, 206, 309};
    // The row arrays are static, so the lambdas can use them without a capture and they still
    // exist if a painter runs after add has returned.
    registry.add({"img/items_puntos_x1.png", 240, 140,
                  [](cairo_t* cr, int w, int h) { drawScorePanel(cr, w, h, kSmallRows.data()); }});
    registry.add({"img/items_puntos.png", 340, 240,
                  [](cairo_t* cr, int w, int h) { drawScorePanel(cr, w, h, kMiddleRows.data()); }});
    registry.add({"img/items_puntos_x2.png", 560, 384,
                  [](cairo_t* cr, int w, int h) { drawScorePanel(cr, w, h, kLargeRows.data()); }});
    registry.add({"img/popup.png", 420, 140, drawMessageBox});
    registry.add({"img/bag.png", 1136, 640, drawBag});
    registry.add({"img/bagX2.png", 2048, 1536, drawBag});
    registry.add(
        {"img/silueta_bully.png", 72, 78, [](cairo_t* cr, int w, int h) { drawBossMark(cr, w, h, true); }});
    registry.add(
        {"img/bully1_item.png", 80, 70, [](cairo_t* cr, int w, int h) { drawBossMark(cr, w, h, false); }});
}

}  // namespace artgen::screens
