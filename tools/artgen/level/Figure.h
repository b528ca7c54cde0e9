#pragma once

#include <cairo.h>

#include "tools/artgen/style/Colour.h"
#include "tools/artgen/style/Palette.h"

namespace artgen::level {

enum class Facing { Down, Left, Up };  // towards the viewer, to the left, away; right is Left mirrored
enum class Hat { None, Tricorn, Cap, Kerchief, Straw };
enum class Tool { None, Hammer, Saw, Shovel, Ramrod, Club, Torch, Scythe };

// A person of the town seen from above at three-quarter view, standing on the feet line.
// Arm angles are in degrees from hanging straight down, positive raising the arm forward and up.
struct Figure {
    double x = 0;     // middle of the feet
    double feet = 0;  // the feet line
    double height = 40;
    Facing facing = Facing::Down;
    style::Colour skin = style::palette::skin;
    style::Colour hair = style::palette::hair;
    style::Colour shirt = style::palette::linen;
    style::Colour coat = style::palette::linen.withAlpha(0);  // transparent: no coat
    style::Colour facings = style::palette::linen.withAlpha(0);
    style::Colour trousers = style::palette::breeches;
    style::Colour boots = style::palette::boot;
    Hat hat = Hat::None;
    style::Colour hatColour = style::palette::tricorn;
    double leftArm = 0;      // the arm on the viewer's left (the far arm when facing left)
    double rightArm = 0;     // the arm on the viewer's right (the near arm when facing left)
    double stride = 0;       // -1..1: the legs apart for walking
    double bob = 0;          // the body raised by this many pixels (a step, a jump)
    double lean = 0;         // degrees, positive leaning to the viewer's right
    Tool tool = Tool::None;  // held in the right hand
    double toolAngle = 0;    // degrees added to the arm's angle for the tool
    bool mouthOpen = false;
    bool eyesClosed = false;
    bool stout = false;
    bool crossbelts = false;  // a soldier's two white belts crossed on the chest
    bool frown = false;       // angry brows
};

void drawFigure(cairo_t* cr, const Figure& figure);

}  // namespace artgen::level
