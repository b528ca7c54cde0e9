/*
 * Paints small ornaments whose measures are mostly shares of the height or radius passed in, so
 * they keep their proportions at different picture sizes. Nothing is kept between calls. Later
 * shapes cover earlier ones, so the order of the steps decides what lies in front.
 */
#include "tools/artgen/screens/MenuKit.h"

#include <algorithm>
#include <cmath>

namespace artgen::screens {

void MenuKit::buttonSheet(cairo_t* cr, int frameWidth, int frameHeight, const ButtonFace& face) {
    style::drawButtonFrames(cr, frameWidth, frameHeight, 3, [&](cairo_t* frame, ButtonState state) {
        // The pen is a 24th of the frame height but at least 1: a frame 96 high gets 4, one 20
        // high gets 1 instead of 0.83.
        const Ink ink(frame, std::max(1.0, frameHeight / 24.0));
        face(ink, frameWidth, frameHeight, state);
    });
}

void MenuKit::ribbon(const Ink& ink, double x, double y, double w, double h, Colour colour) {
    const double fold = h * 0.55;
    // The tails first, behind the band, in its shade.
    for (int side = 0; side < 2; ++side) {
        // Points outwards, so minus dir leads under the band. With h = 100 the fold is 55: a tail
        // runs from 99 inside the end to 11 outside it, and the band starts at 55, hiding 44.
        const double dir = side ? 1 : -1;
        const double ex = side ? x + w : x;
        ink.shape(style::polygon({{ex - dir * fold * 1.8, y + h * 0.35},
                                  {ex + dir * fold * 0.2, y + h * 0.35},
                                  {ex - dir * fold * 0.4, y + h * 0.85},
                                  {ex + dir * fold * 0.2, y + h * 1.35},
                                  {ex - dir * fold * 1.8, y + h * 1.35}}),
                  colour.shade(), h * 0.08);
    }
    ink.shape(
        [=](cairo_t* cr) {
            cairo_move_to(cr, x + fold, y);
            // Both long edges bow upwards by the same amount, so the band stays h high along its
            // length.
            cairo_curve_to(cr, x + w * 0.35, y - h * 0.12, x + w * 0.65, y - h * 0.12, x + w - fold, y);
            cairo_line_to(cr, x + w - fold, y + h);
            cairo_curve_to(cr, x + w * 0.65, y + h * 0.88, x + w * 0.35, y + h * 0.88, x + fold, y + h);
            cairo_close_path(cr);
        },
        colour, h * 0.1);
}

void MenuKit::compassRose(const Ink& ink, double cx, double cy, double r) {
    ink.shape(Ink::circle(cx, cy, r * 0.55), palette::parchment, r * 0.06);
    ink.stroke(Ink::circle(cx, cy, r * 0.45), palette::darkWood, r * 0.03);
    for (int i = 0; i < 8; ++i) {
        // The quarter turn back makes point 0, the red one, face up, since y grows downwards.
        const double a = i * M_PI / 4 - M_PI / 2;
        const double len = i % 2 ? r * 0.6 : r;
        const double side = r * 0.14;
        const Colour colour = i == 0 ? palette::red : (i % 2 ? palette::brass : palette::darkWood);
        ink.shape(style::polygon({{cx + std::cos(a) * len, cy + std::sin(a) * len},
                                  {cx + std::cos(a + M_PI / 2) * side, cy + std::sin(a + M_PI / 2) * side},
                                  {cx, cy},
                                  {cx + std::cos(a - M_PI / 2) * side, cy + std::sin(a - M_PI / 2) * side}}),
                  colour, r * 0.04);
    }
    ink.shape(Ink::circle(cx, cy, r * 0.08), palette::gold, r * 0.02);
}

void MenuKit::rivet(const Ink& ink, double cx, double cy, double radius) {
    const Ink thin(ink.cr(), ink.outlineWidth() * 0.6);
    thin.shape(Ink::circle(cx, cy, radius), palette::brass, radius * 0.5);
}

void MenuKit::centredWord(cairo_t* cr, std::string_view text, double cx, double cy,
                          style::TextStyle textStyle, double maxWidth) {
    // The style is a copy, so shrinking it leaves the caller's own size alone.
    if (maxWidth > 0) textStyle.size = style::fittingSize(cr, text, maxWidth, textStyle);
    style::drawCentredText(cr, text, cx, cy, textStyle);
}

}  // namespace artgen::screens
