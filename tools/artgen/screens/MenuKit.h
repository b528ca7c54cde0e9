#pragma once

#include <cairo.h>

#include <functional>
#include <string_view>

#include "tools/artgen/screens/Ink.h"
#include "tools/artgen/screens/ScreenPalette.h"
#include "tools/artgen/style/Plaque.h"
#include "tools/artgen/style/Text.h"

namespace artgen::screens {

using ButtonState = style::ButtonState;

// Ornaments the menu pictures share beyond the house plaques: button sheets drawn with an Ink,
// ribbons, compass roses, rivets and centred words.
class MenuKit {
  public:
    // Draws one button face per frame of a sheet of three frames side by side (idle, hover, down).
    using ButtonFace = std::function<void(const Ink& ink, double width, double height, ButtonState state)>;
    static void buttonSheet(cairo_t* cr, int frameWidth, int frameHeight, const ButtonFace& face);
    // How far a pressed face sinks.
    static double sink(ButtonState state, double height) {
        return state == ButtonState::Down ? height * 0.04 : 0;
    }

    // A ribbon with folded tails across (x, y, w, h).
    static void ribbon(const Ink& ink, double x, double y, double w, double h, Colour colour);
    static void compassRose(const Ink& ink, double cx, double cy, double radius);
    static void rivet(const Ink& ink, double cx, double cy, double radius);
    // A line of text centred on (cx, cy), made smaller when it would be wider than maxWidth (0: any width).
    static void centredWord(cairo_t* cr, std::string_view text, double cx, double cy,
                            style::TextStyle textStyle, double maxWidth = 0);
};

}  // namespace artgen::screens
