#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tools/artgen/style/Colour.h"
#include "tools/artgen/style/Palette.h"

namespace artgen::style {

// Builds a closed path on the context (no fill, no stroke); drawn again at offsets for shade and highlight.
using PathFunction = std::function<void(cairo_t*)>;

// How a flat shape is drawn: outline width, and the widths of its shade rim (bottom right, away from
// the light) and highlight rim (top left). Zero turns a part off.
struct ShapeStyle {
    double outline = 1;
    double shade = 2;
    double highlight = 1;
    Colour outlineColour = palette::outline;
};

// The level's sprites: 1 px outline; the menus at middle size: 2 px. Multiply by the picture's scale.
ShapeStyle spriteStyle(double scale = 1);
ShapeStyle menuStyle(double scale = 1);

// Fills the path flat with one shade rim and one highlight rim inside it, then outlines it.
void drawShape(cairo_t* cr, const PathFunction& path, const Colour& base, const ShapeStyle& style);
// The same without the outline (details inside an outlined shape).
void fillShaded(cairo_t* cr, const PathFunction& path, const Colour& base, const ShapeStyle& style);
// Only the outline of the path.
void strokePath(cairo_t* cr, const PathFunction& path, double width, const Colour& colour = palette::outline);
// A flat fill of the path.
void fillFlat(cairo_t* cr, const PathFunction& path, const Colour& colour);
// A stroked open line (a crease, a stitch, a strap), round caps.
void line(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, double width,
          const Colour& colour = palette::outline);

// Path builders.
PathFunction rect(double x, double y, double w, double h);
PathFunction roundedRect(double x, double y, double w, double h, double radius);
PathFunction ellipse(double cx, double cy, double rx, double ry);
PathFunction polygon(std::initializer_list<std::pair<double, double>> points);
// A closed smooth outline through the points (Catmull-Rom as cubic Béziers).
PathFunction blob(std::initializer_list<std::pair<double, double>> points);
PathFunction blob(std::vector<std::pair<double, double>> points);

// The corners of the smallest convex polygon around the points, in order around it.
std::vector<std::pair<double, double>> convexHull(std::vector<std::pair<double, double>> points);

// A soft dark ellipse on the ground under an object, so it sits on the street.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.28);

}  // namespace artgen::style
