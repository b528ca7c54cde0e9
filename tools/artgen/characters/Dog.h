#pragma once

#include <cairo.h>

#include "tools/artgen/style/Colour.h"
#include "tools/artgen/style/Palette.h"

namespace artgen::characters {

// Toward the viewer, to the left (the right is the left mirrored by the game), away from the viewer.
enum class DogView { Front, Side, Back };

struct DogCoat {
    style::Colour fur = style::Colour::hex(0xC98A4B);
    style::Colour ears = style::Colour::hex(0xC98A4B).shade(0.3);
    style::Colour chest = style::palette::whitewash;
    bool collar = true;    // a red collar with a gold tag
    bool scruffy = false;  // a stray: a torn ear, tufts and a patch over one eye
};

struct DogPose {
    DogView view = DogView::Side;
    double gait = 0;         // 0..1 through one trotting stride
    bool walking = false;    // false: standing square
    double tail = 0;         // -1..1, the wag
    double raise = 0;        // the whole dog lifted off the ground (a leap)
    double crouch = 0;       // the front lowered, ready to spring (snarling)
    bool mouthOpen = false;  // a bark or a bite
    bool snarl = false;      // bared teeth and angry brows
};

// A dog seen from above at three-quarter view, the middle of its paws on (x, feet); size 1 is the
// boy's dog, about 26 px long.
void drawDog(cairo_t* cr, double x, double feet, double size, const DogCoat& coat, const DogPose& pose);

}  // namespace artgen::characters
