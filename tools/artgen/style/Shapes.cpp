/*
 * Builds outlines as closures and paints them with cairo. A shape function returns a PathFunction
 * that merely adds to the context's current path; the painters clear that path, run the closure,
 * then clip, fill or stroke inside a saved state, so colour and line settings do not leak to the
 * caller. A closure may be run several times for one shape, so it must give the same outline on
 * each run. The convex hull works on bare points and touches no context.
 */
#include "tools/artgen/style/Shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen::style {
namespace {

// The restore comes before the clip: it undoes the shift for later drawing while the path keeps
// its shifted place. cairo_clip narrows the clip already in force, so callers must save and
// restore around this.
void clipTo(cairo_t* cr, const PathFunction& path, double dx, double dy) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_new_path(cr);
    path(cr);
    cairo_restore(cr);
    cairo_clip(cr);
}

}  // namespace

ShapeStyle spriteStyle(double scale) {
    return {1.0 * scale, 2.0 * scale, 1.0 * scale, palette::outline};
}
ShapeStyle menuStyle(double scale) {
    return {2.0 * scale, 3.0 * scale, 2.0 * scale, palette::outline};
}

// Three coats under ever narrower clips. For a square from 0 to 20 with shade 2 and highlight 1,
// the shade fills it, the highlight then covers 0 to 18, and the base covers 1 to 18. What remains
// is a light edge at the top left and a dark one at the bottom right.
void fillShaded(cairo_t* cr, const PathFunction& path, const Colour& base, const ShapeStyle& style) {
    cairo_save(cr);
    clipTo(cr, path, 0, 0);
    base.shade().use(cr);
    cairo_paint(cr);
    clipTo(cr, path, -style.shade, -style.shade);
    base.highlight().use(cr);
    cairo_paint(cr);
    clipTo(cr, path, style.highlight, style.highlight);
    base.use(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

void drawShape(cairo_t* cr, const PathFunction& path, const Colour& base, const ShapeStyle& style) {
    fillShaded(cr, path, base, style);
    // Stroked last, centred on the path, so half its width covers the rim of the fill and half
    // lies outside.
    if (style.outline > 0) strokePath(cr, path, style.outline, style.outlineColour);
}

void strokePath(cairo_t* cr, const PathFunction& path, double width, const Colour& colour) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    colour.use(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void fillFlat(cairo_t* cr, const PathFunction& path, const Colour& colour) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    colour.use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Round caps reach half the width beyond both ends. A single point leaves just a move, which
// strokes nothing.
void line(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, double width,
          const Colour& colour) {
    cairo_save(cr);
    cairo_new_path(cr);
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
        first = false;
    }
    colour.use(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

PathFunction rect(double x, double y, double w, double h) {
    return [=](cairo_t* cr) { cairo_rectangle(cr, x, y, w, h); };
}

PathFunction roundedRect(double x, double y, double w, double h, double radius) {
    return [=](cairo_t* cr) {
        // Capped at half the shorter side, or the corner arcs would overlap: radius 36 on a box 40
        // wide becomes 20.
        const double r = std::min({radius, w / 2, h / 2});
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
        cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    };
}

// The scale is undone before anyone strokes, so the outline keeps an even width. Neither radius
// may be 0, as cairo rejects such a scale and puts the context in an error state.
PathFunction ellipse(double cx, double cy, double rx, double ry) {
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    };
}

PathFunction polygon(std::initializer_list<std::pair<double, double>> points) {
    // The list's own storage ends with the calling expression, while the closure may run later, so
    // it keeps a copy.
    std::vector<std::pair<double, double>> copy(points);
    return [copy](cairo_t* cr) {
        cairo_new_sub_path(cr);
        for (const auto& [x, y] : copy) cairo_line_to(cr, x, y);
        cairo_close_path(cr);
    };
}

PathFunction blob(std::initializer_list<std::pair<double, double>> points) {
    return blob(std::vector<std::pair<double, double>>(points));
}

// A closed Catmull-Rom curve written as Bézier pieces, passing through the given points, of which
// there must be at least one.
PathFunction blob(std::vector<std::pair<double, double>> points) {
    return [p = std::move(points)](cairo_t* cr) {
        const std::size_t n = p.size();
        cairo_new_sub_path(cr);
        cairo_move_to(cr, p[0].first, p[0].second);
        for (std::size_t i = 0; i < n; ++i) {
            // Indices wrap round the ring; adding n first keeps the unsigned value from going
            // below 0. Neighbours (0, 0) and (12, 0) around (6, 6) give a first control point of
            // (8, 6).
            const auto& p0 = p[(i + n - 1) % n];
            const auto& p1 = p[i];
            const auto& p2 = p[(i + 1) % n];
            const auto& p3 = p[(i + 2) % n];
            cairo_curve_to(cr, p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6,
                           p2.first - (p3.first - p1.first) / 6, p2.second - (p3.second - p1.second) / 6,
                           p2.first, p2.second);
        }
        cairo_close_path(cr);
    };
}

std::vector<std::pair<double, double>> convexHull(std::vector<std::pair<double, double>> points) {
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    using Point = std::pair<double, double>;
    // Above 0 for a clockwise turn on screen, 0 for a straight line. The loops drop points at 0
    // too, so none stay in the middle of an edge.
    auto turn = [](const Point& o, const Point& a, const Point& b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    // Andrew's monotone chain: the lower chain left to right, then the upper one back.
    std::vector<Point> hull(2 * points.size());
    std::size_t k = 0;
    for (const Point& p : points) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // Starts at the last point but one, as the rightmost already ends the lower chain; the lower
    // bound stops this pass from removing that chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The way back ends on the starting point again, so the repeat is cut: a square leaves 5
    // entries and returns 4.
    hull.resize(k - 1);
    return hull;
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    fillFlat(cr, ellipse(cx, cy, rx, ry), palette::black.withAlpha(alpha));
}

}  // namespace artgen::style
