/*
 * Paints the icons, energy bar, on-screen controls and help picture with cairo, and registers each
 * with its file name and pixel size. Every painter builds its own Ink and lays shapes from back to
 * front, so the order of the calls decides what covers what. The button painters start from one
 * shared disc and put their symbol on it. The help picture runs the control painters again in
 * smaller boxes, so a change to a control shows there too.
 */
#include "tools/artgen/screens/HudArt.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/screens/Figures.h"
#include "tools/artgen/screens/Ink.h"
#include "tools/artgen/screens/MenuKit.h"
#include "tools/artgen/style/Text.h"

namespace artgen::screens {
namespace {

constexpr int kHeadWidth = 54;
constexpr int kHeadHeight = 55;
constexpr int kBarWidth = 8;
constexpr int kBarHeight = 55;
constexpr int kBarFrames = 11;

// The faces of the head icon, in the order of its frames.
constexpr Mood kHeadFrames[] = {Mood::Great,   Mood::Hurt,   Mood::Worst,
                                Mood::Knocked, Mood::Normal, Mood::Worried};

// A round button face of the Hud: a brass rim around a coloured disc.
void hudDisc(const Ink& ink, double w, double h, Colour disc) {
    // The outline and one more pixel come off the radius to make room for the rim: a 100 x 100
    // button with an outline of 2.5 gets 50 - 2.5 - 1 = 46.5.
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - ink.outlineWidth() - 1;
    ink.fill(Ink::circle(cx + r * 0.04, cy + r * 0.07, r), palette::outline.withAlpha(0.4));
    ink.shape(Ink::circle(cx, cy - r * 0.02, r * 0.97), palette::brass, r * 0.1);
    ink.shape(Ink::circle(cx, cy - r * 0.02, r * 0.8), disc, r * 0.12);
}

// Runs draw on a box of w x h at (x, y) of a bigger picture.
template <typename Draw>
void placed(cairo_t* cr, double x, double y, double w, double h, Draw draw) {
    // Saving and restoring keeps the shift from reaching later drawing. Nothing is clipped to the
    // box, and a fractional size is cut to whole pixels: 137.14 becomes 137.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    draw(cr, static_cast<int>(w), static_cast<int>(h));
    cairo_restore(cr);
}

}  // namespace

void HudArt::drawEnemyIcon(cairo_t* cr, int width, int height) {
    const Ink ink(cr, 1.5);
    const Figures figures(ink);
    const double w = width, h = height;
    ink.shape(Ink::circle(w / 2, h / 2, w / 2 - 2), Colour::hex(0x2F6E8E), 3);
    cairo_save(cr);
    // cairo_clip() takes the whole current path, so leftovers are dropped before the circle is
    // added.
    cairo_new_path(cr);
    Ink::circle(w / 2, h / 2, w / 2 - 3)(cr);
    cairo_clip(cr);
    // In the 56 pixel icon this y is 81.2, below the bottom edge, so the clip cuts the figure off
    // at the disc.
    figures.redcoat(w / 2, h * 1.45, h * 1.25);
    cairo_restore(cr);
    // This has to wait until the clip is lifted: the clip ends one pixel inside this circle and
    // would cut the stroke away.
    ink.stroke(Ink::circle(w / 2, h / 2, w / 2 - 2), palette::outline, 1.5);
}

void HudArt::drawCoinIcon(cairo_t* cr, int width, int height) {
    const Ink ink(cr, 1.5);
    const double cx = width / 2.0, cy = height / 2.0, r = std::min(width, height) / 2.0 - 2;
    ink.shape(Ink::circle(cx, cy, r), palette::gold, r * 0.22);
    ink.stroke(Ink::circle(cx, cy, r * 0.7), palette::brass.shade(), 1.5);
    // The cross of the old Spanish coins.
    ink.line({{cx, cy - r * 0.42}, {cx, cy + r * 0.42}}, palette::brass.shade(), r * 0.16);
    ink.line({{cx - r * 0.42, cy}, {cx + r * 0.42, cy}}, palette::brass.shade(), r * 0.16);
}

void HudArt::drawHeads(cairo_t* cr, int width, int height) {
    // Only whole frames count: 324 / 54 gives 6. The same index picks the face, so the width must
    // not hold more frames than kHeadFrames has entries.
    const int frames = width / kHeadWidth;
    for (int i = 0; i < frames; ++i) {
        cairo_save(cr);
        cairo_rectangle(cr, i * kHeadWidth, 0, kHeadWidth, height);
        // Each head is held to its own frame, so no stroke spills into the next. The restore below
        // is needed because clips only shrink, and the next frame lies outside this one.
        cairo_clip(cr);
        const Ink ink(cr, 1.5);
        const Figures figures(ink);
        figures.boyHead(i * kHeadWidth + kHeadWidth / 2.0, height * 0.56, kHeadWidth * 0.36, kHeadFrames[i]);
        cairo_restore(cr);
    }
}

// Paints the levels from full to empty, left to right. The width is ignored: the strip is always
// 11 x 8 = 88 pixels wide.
void HudArt::drawEnergyBar(cairo_t* cr, int /*width*/, int height) {
    const Ink ink(cr, 1);
    for (int i = 0; i < kBarFrames; ++i) {
        const double x = i * kBarWidth;
        // Frame 0 stands for ten tenths and frame 10 for none.
        const int tenths = kBarFrames - 1 - i;
        ink.fill(style::rect(x, 0, kBarWidth, height), palette::outline);
        ink.fill(style::rect(x + 1, 1, kBarWidth - 2, height - 2), Colour::hex(0x4A3A30));
        const Colour level = tenths >= 6 ? palette::green : (tenths >= 3 ? palette::gold : palette::red);
        // A 55 pixel frame has 53 pixels inside its border, so five tenths give 26.5, rounded to
        // 27 to keep the edge of the level on a whole pixel.
        const double full = std::round((height - 2) * tenths / 10.0);
        if (full > 0) {
            ink.fill(style::rect(x + 1, height - 1 - full, kBarWidth - 2, full), level);
            // Two lighter pixels on the left and two darker ones on the right leave two of the
            // plain colour between them.
            ink.fill(style::rect(x + 1, height - 1 - full, 2, full), level.highlight());
            ink.fill(style::rect(x + kBarWidth - 3, height - 1 - full, 2, full), level.shade());
        }
    }
}

void HudArt::drawJoystickBase(cairo_t* cr, int width, int height) {
    const double w = width, h = height, r = std::min(w, h) / 2 - 3;
    // The outline grows with the radius but stays at 2 or more: 130 pixels give r = 62 and 2.07,
    // 240 give r = 117 and 3.9.
    const Ink ink(cr, std::max(2.0, r / 30));
    const double cx = w / 2, cy = h / 2;
    ink.shape(Ink::circle(cx, cy, r), Colour::hex(0x3A2A20), r * 0.08);
    ink.stroke(Ink::circle(cx, cy, r * 0.86), palette::brass, r * 0.05);
    ink.fill(Ink::circle(cx, cy, r * 0.42), Colour::hex(0x2A1E16));
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        const double tip = r * 0.8, base = r * 0.6, side = r * 0.12;
        const double ux = std::cos(a), uy = std::sin(a);
        // (ux, uy) points outwards and (-uy, ux) across it. For i = 0 the tip is 0.8 r to the
        // right of the centre and the base corners are at 0.6 r, 0.12 r to either side. The tips
        // must stop short of the brass ring at 0.86 r.
        ink.shape(style::polygon({{cx + ux * tip, cy + uy * tip},
                                  {cx + ux * base - uy * side, cy + uy * base + ux * side},
                                  {cx + ux * base + uy * side, cy + uy * base - ux * side}}),
                  palette::cream, r * 0.03);
    }
}

void HudArt::drawKnob(cairo_t* cr, int width, int height) {
    const double r = std::min(width, height) / 2.0 - 3;
    // The lower limit matters in the smaller help picture, which draws the knob 38 pixels wide: r
    // is 16 there, and r / 14 would give only 1.14.
    const Ink ink(cr, std::max(2.0, r / 14));
    const double cx = width / 2.0, cy = height / 2.0;
    ink.shape(Ink::circle(cx, cy, r), palette::redCoat, r * 0.2);
    ink.fill(style::ellipse(cx - r * 0.3, cy - r * 0.35, r * 0.28, r * 0.18), palette::white.withAlpha(0.55));
    ink.stroke(Ink::circle(cx, cy, r * 0.6), palette::redCoat.shade(), std::max(1.5, r * 0.06));
}

void HudArt::drawStickButton(cairo_t* cr, int width, int height) {
    const double w = width, h = height;
    const Ink ink(cr, std::max(2.0, w / 40));
    const Figures figures(ink);
    hudDisc(ink, w, h, Colour::hex(0xC0392B));
    figures.stick(w * 0.28, h * 0.74, w * 0.72, h * 0.26, w * 0.11);
    ink.fill(Ink::circle(w * 0.32, h * 0.7, w * 0.04), palette::darkWood);
    for (int i = 0; i < 3; ++i) {
        const double a = -M_PI / 4 + (i - 1) * 0.5;
        ink.line({{w * 0.72 + std::cos(a) * w * 0.1, h * 0.26 + std::sin(a) * h * 0.1},
                  {w * 0.72 + std::cos(a) * w * 0.2, h * 0.26 + std::sin(a) * h * 0.2}},
                 palette::gold, w * 0.035);
    }
}

void HudArt::drawBagButton(cairo_t* cr, int width, int height) {
    const double w = width, h = height;
    const Ink ink(cr, std::max(2.0, w / 40));
    hudDisc(ink, w, h, Colour::hex(0x2F6E8E));
    const Colour leather = Colour::hex(0xA0642E);
    // The loop is stroked twice, wide and dark, then narrower in leather, which leaves a dark edge
    // of 0.0175 w on either side. The body of the bag comes next and hides the lower part of the
    // loop.
    ink.stroke(style::roundedRect(w * 0.36, h * 0.18, w * 0.28, h * 0.22, w * 0.1), palette::outline,
               w * 0.08);
    ink.stroke(style::roundedRect(w * 0.36, h * 0.18, w * 0.28, h * 0.22, w * 0.1), leather.shade(),
               w * 0.045);
    ink.shape(style::roundedRect(w * 0.24, h * 0.3, w * 0.52, h * 0.48, w * 0.12), leather, w * 0.06);
    ink.shape(style::roundedRect(w * 0.24, h * 0.3, w * 0.52, h * 0.2, w * 0.1), leather.shade(), w * 0.03);
    // The clasp runs from 0.44 h to 0.54 h, across the flap's lower edge at 0.5 h, so it has to
    // follow the flap.
    ink.shape(style::roundedRect(w * 0.44, h * 0.44, w * 0.12, h * 0.1, w * 0.02), palette::brass, w * 0.02);
    ink.shape(style::roundedRect(w * 0.33, h * 0.6, w * 0.34, h * 0.13, w * 0.04), leather.highlight(),
              w * 0.02);
}

void HudArt::drawMapButton(cairo_t* cr, int width, int height) {
    const double w = width, h = height;
    const Ink ink(cr, std::max(2.0, w / 40));
    hudDisc(ink, w, h, Colour::hex(0x3E7A3A));
    const double x = w * 0.24, y = h * 0.3, mw = w * 0.52, mh = h * 0.4;
    // Every second corner sits 0.04 h lower, along the top and the bottom alike, so the sheet
    // looks folded in three and each crease below joins two matching corners.
    ink.shape(style::polygon({{x, y},
                              {x + mw / 3, y + h * 0.04},
                              {x + mw * 2 / 3, y},
                              {x + mw, y + h * 0.04},
                              {x + mw, y + mh + h * 0.04},
                              {x + mw * 2 / 3, y + mh},
                              {x + mw / 3, y + mh + h * 0.04},
                              {x, y + mh}}),
              palette::parchment, w * 0.05);
    ink.line({{x + mw / 3, y + h * 0.04}, {x + mw / 3, y + mh + h * 0.04}}, palette::parchmentDark, w * 0.02);
    ink.line({{x + mw * 2 / 3, y}, {x + mw * 2 / 3, y + mh}}, palette::parchmentDark, w * 0.02);
    ink.line({{x + mw * 0.12, y + mh * 0.75}, {x + mw * 0.4, y + mh * 0.45}, {x + mw * 0.62, y + mh * 0.6}},
             palette::red.withAlpha(0.8), w * 0.02);
    const double ex = x + mw * 0.76, ey = y + mh * 0.36, k = w * 0.06;
    ink.line({{ex - k, ey - k}, {ex + k, ey + k}}, palette::red, w * 0.04);
    ink.line({{ex + k, ey - k}, {ex - k, ey + k}}, palette::red, w * 0.04);
}

void HudArt::drawHelp(cairo_t* cr, int width, int height) {
    // All measures are for a height of 420 and scaled by k, so 1000 x 600 is the 700 x 420 picture
    // enlarged 1.43 times.
    const double k = height / 420.0;
    const Ink ink(cr, 2.5 * k);
    const double w = width, h = height;
    style::drawPlaque(cr, 6 * k, 30 * k, w - 12 * k, h - 36 * k, style::Material::Parchment, 1.4 * k);
    MenuKit::ribbon(ink, w / 2 - 190 * k, 8 * k, 380 * k, 60 * k, palette::ribbonRed);
    MenuKit::centredWord(cr, "CÓMO JUGAR", w / 2, 38 * k,
                         {style::Face::Main, 36 * k, palette::gold, palette::outline, 2.5 * k}, 300 * k);
    struct Row {
        void (*icon)(cairo_t*, int, int);
        const char* first;
        const char* second;
    };
    const Row rows[] = {
        {drawJoystickBase, "Desliza el dedo sobre", "el mando para caminar."},
        {drawStickButton, "Coge un palo y toca este", "botón para dar golpes."},
        {drawBagButton, "En tu mochila verás", "lo que encuentres."},
        {drawMapButton, "Con el plano de Velmora", "podrás ver el mapa."},
    };
    const double icon = 96 * k, colW = (w - 60 * k) / 2;
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and the whole-number i / 2 the row. At 700 x 420 the fourth entry
        // lands at x = 30 + 320 = 350, y = 82 + 116 = 198.
        const double x = 30 * k + (i % 2) * colW, y = 82 * k + (i / 2) * 116 * k;
        placed(cr, x, y, icon, icon, rows[i].icon);
        // The stick's base is a picture without its knob, so the knob is added here: 0.3 + 0.4 +
        // 0.3 of the icon puts it in the middle.
        if (i == 0) placed(cr, x + icon * 0.3, y + icon * 0.3, icon * 0.4, icon * 0.4, drawKnob);
        style::TextStyle rowText{style::Face::Main, 24 * k, palette::darkWood, palette::outline, 0};
        const double textX = x + icon + 12 * k, room = colW - icon - 24 * k;
        // Both lines of a row keep one size, the one at which the longer fits.
        rowText.size = std::min(style::fittingSize(cr, rows[i].first, room, rowText),
                                style::fittingSize(cr, rows[i].second, room, rowText));
        MenuKit::centredWord(cr, rows[i].first, textX + room / 2, y + icon * 0.36, rowText);
        MenuKit::centredWord(cr, rows[i].second, textX + room / 2, y + icon * 0.7, rowText);
    }
    MenuKit::centredWord(cr, "Captura a los 15 soldados ingleses y derrota a su jefe.", w / 2, 334 * k,
                         {style::Face::Main, 24 * k, palette::redCoat.shade(), palette::outline, 0},
                         w - 80 * k);
    MenuKit::centredWord(cr, "- TOCA PARA CONTINUAR -", w / 2, 378 * k,
                         {style::Face::Main, 22 * k, palette::darkWood, palette::outline, 0}, w - 80 * k);
}

void HudArt::add(ArtRegistry& registry) {
    registry.add({"img/ico_enemy.png", 56, 56, drawEnemyIcon});
    registry.add({"img/coin_ico.png", 40, 40, drawCoinIcon});
    // The 6 must match the number of faces in kHeadFrames.
    registry.add({"img/head_bruno.png", kHeadWidth * 6, kHeadHeight, drawHeads});
    registry.add({"img/energy_bar.png", kBarWidth * kBarFrames, kBarHeight, drawEnergyBar});
    registry.add({"img/joystick.png", 130, 130, drawJoystickBase});
    registry.add({"img/joystickx2.png", 240, 240, drawJoystickBase});
    registry.add({"img/knob.png", 60, 60, drawKnob});
    registry.add({"img/knobx2.png", 110, 110, drawKnob});
    registry.add({"img/palo_btn.png", 100, 100, drawStickButton});
    registry.add({"img/palo_btnx2.png", 200, 200, drawStickButton});
    registry.add({"img/mochila.png", 100, 100, drawBagButton});
    registry.add({"img/mochilax2.png", 150, 150, drawBagButton});
    registry.add({"img/mapax1.png", 100, 100, drawMapButton});
    registry.add({"img/mapax2.png", 150, 150, drawMapButton});
    registry.add({"img/help_x1.png", 700, 420, drawHelp});
    registry.add({"img/help_x2.png", 1000, 600, drawHelp});
}

}  // namespace artgen::screens
