/*
 * Draws paths and runs of points on the context the pen holds, passing paths to the style helpers
 * and stroking runs of points with cairo directly.
 */
#include "tools/artgen/screens/Ink.h"

namespace artgen::screens {

void Ink::shape(const Path& path, Colour base, double depth) const {
    // The outline takes the base colour's alpha, so a translucent figure doesn't get a solid edge.
    style::drawShape(cr_, path, base,
                     {outlineWidth_, depth, depth * 0.55, palette::outline.withAlpha(base.a)});
}

void Ink::flat(const Path& path, Colour colour) const {
    style::fillFlat(cr_, path, colour);
    style::strokePath(cr_, path, outlineWidth_, palette::outline.withAlpha(colour.a));
}

void Ink::stroke(const Path& path, Colour colour, double width) const {
    if (width > 0) style::strokePath(cr_, path, width, colour);
}

void Ink::line(const std::vector<std::pair<double, double>>& points, Colour colour, double width) const {
    if (points.size() < 2) return;
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_move_to(cr_, points[0].first, points[0].second);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].first, points[i].second);
    colour.use(cr_);
    cairo_set_line_width(cr_, width);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

Path Ink::polygon(std::vector<std::pair<double, double>> points) {
    // The lambda owns the points, so the path can be used after the caller's list is gone.
    return [points = std::move(points)](cairo_t* cr) {
        if (points.empty()) return;
        // With no current point after this, the first cairo_line_to() acts as a move.
        cairo_new_sub_path(cr);
        for (const auto& [x, y] : points) cairo_line_to(cr, x, y);
        cairo_close_path(cr);
    };
}

}  // namespace artgen::screens
