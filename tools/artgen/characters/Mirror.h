#pragma once

#include <cairo.h>

namespace artgen::characters {

// Draws with the picture mirrored about the vertical line at x: a figure facing left then faces right.
template <typename Draw>
void mirrored(cairo_t* cr, double x, Draw draw) {
    cairo_save(cr);
    cairo_translate(cr, x, 0);
    cairo_scale(cr, -1, 1);
    cairo_translate(cr, -x, 0);
    draw();
    cairo_restore(cr);
}

}  // namespace artgen::characters
