#pragma once

#include <cairo.h>

#include <utility>
#include <vector>

#include "tools/artgen/screens/ScreenPalette.h"
#include "tools/artgen/style/Shapes.h"

namespace artgen::screens {

using Path = style::PathFunction;

// A pen of the house style bound to one context and one outline width, so the screens' drawings can
// say what to draw and leave the line weight to the picture's size.
class Ink {
  public:
    Ink(cairo_t* cr, double outlineWidth) : cr_(cr), outlineWidth_(outlineWidth) {}

    cairo_t* cr() const { return cr_; }
    double outlineWidth() const { return outlineWidth_; }

    // A toned figure: base colour, a shade rim of the given depth, a highlight rim, the outline.
    void shape(const Path& path, Colour base, double depth = 3) const;
    // A figure in one colour with the outline.
    void flat(const Path& path, Colour colour) const;
    void fill(const Path& path, Colour colour) const { style::fillFlat(cr_, path, colour); }
    void stroke(const Path& path, Colour colour, double width) const;
    // An open line with round ends through points worked out at run time.
    void line(const std::vector<std::pair<double, double>>& points, Colour colour, double width) const;

    static Path circle(double cx, double cy, double radius) { return style::ellipse(cx, cy, radius, radius); }
    // A closed polygon through points worked out at run time.
    static Path polygon(std::vector<std::pair<double, double>> points);

  private:
    cairo_t* cr_;
    double outlineWidth_;
};

}  // namespace artgen::screens
