#pragma once

#include <cairo.h>

#include "tools/artgen/characters/Person.h"

namespace artgen::characters {

// The British redcoat and the Spanish soldier in white with blue facings.
Outfit redcoat();
Outfit spanishSoldier();

// A musket with its bayonet, from the butt along the angle (degrees, 0 pointing up the picture,
// positive turning clockwise).
void drawMusket(cairo_t* cr, Point butt, double angle, double length);

// A puff of dust or powder smoke: a cluster of round clouds around (cx, cy).
void drawPuff(cairo_t* cr, double cx, double cy, double radius, const style::Colour& colour, int seed);

}  // namespace artgen::characters
