#pragma once

#include <cairo.h>

#include <string_view>

#include "tools/artgen/style/Colour.h"
#include "tools/artgen/style/Palette.h"

namespace artgen::style {

// The game's two faces: the main face (asked for as "Arial") and the pirate face ("Pieces of Eight").
enum class Face { Main, Pieces };

enum class Align { Left, Centre, Right };

struct TextStyle {
    Face face = Face::Main;
    double size = 20;  // pixels
    Colour fill = palette::white;
    Colour outline = palette::outline;
    double outlineWidth = 2;  // 0: no outline
};

// Draws a UTF-8 line with its baseline at y: the outline under the fill, so the letters keep their shape.
void drawText(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style,
              Align align = Align::Left);
// Draws a line centred on (cx, cy) both ways (by its ink, so short words sit in the middle of a plaque).
void drawCentredText(cairo_t* cr, std::string_view text, double cx, double cy, const TextStyle& style);
// The advance width of the line in pixels.
double textWidth(cairo_t* cr, std::string_view text, const TextStyle& style);
// The largest size (up to style.size) at which the line fits in width.
double fittingSize(cairo_t* cr, std::string_view text, double width, const TextStyle& style);

}  // namespace artgen::style
