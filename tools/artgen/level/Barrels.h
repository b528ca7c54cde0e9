#pragma once

#include <cairo.h>

namespace artgen::level {

// A standing barrel seen from above at three-quarter view: its lid on top, staves and two iron hoops.
// (cx, bottom) is the middle of its foot; angle tilts it about that point (radians).
void drawBarrel(cairo_t* cr, double cx, double bottom, double width, double height, double angle = 0);
// A barrel lying on its side, its lid facing left or right.
void drawLyingBarrel(cairo_t* cr, double cx, double bottom, double length, double diameter, bool lidRight);
// A wooden crate with planks and a cross brace.
void drawCrate(cairo_t* cr, double x, double bottom, double width, double height);
// One loose stave, centred, turned by angle.
void drawStave(cairo_t* cr, double cx, double cy, double length, double angle);

}  // namespace artgen::level
