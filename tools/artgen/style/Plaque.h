#pragma once

#include <cairo.h>

#include <functional>
#include <string_view>

#include "tools/artgen/style/Colour.h"

namespace artgen::style {

enum class Material { Wood, Parchment, Brass };

// The three frames of a button picture: at rest, under the finger, pressed.
enum class ButtonState { Idle, Hover, Down };

// A menu plaque filling the box: rounded, outlined, with grain (wood), stains (parchment) or a polished
// rim (brass), and brass nail heads in the corners of the wooden one. scale is the picture's size factor
// (1 = middle size).
void drawPlaque(cairo_t* cr, double x, double y, double w, double h, Material material, double scale = 1,
                ButtonState state = ButtonState::Idle);

// A plaque button carrying its Spanish word in the main face with an outline, in the given state.
void drawWordButton(cairo_t* cr, double x, double y, double w, double h, std::string_view word,
                    Material material, double scale = 1, ButtonState state = ButtonState::Idle);

// Draws the three button frames (idle, hover, down) of frameWidth x frameHeight, `columns` to a row:
// drawFrame gets the context moved to and clipped to each frame.
void drawButtonFrames(cairo_t* cr, int frameWidth, int frameHeight, int columns,
                      const std::function<void(cairo_t*, ButtonState)>& drawFrame);

// The colour of a state: hover lighter, pressed darker.
Colour stateColour(const Colour& base, ButtonState state);

}  // namespace artgen::style
