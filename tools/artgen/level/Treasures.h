#pragma once

#include <cairo.h>

namespace artgen::level {

// The objects the boy can find, drawn the same way on the map and on their bag and museum buttons.
enum class Treasure { Palo, Hacha, Espadin, Pistolon, Reloj, Sable, Botella, Jarron, Llave, Plano, Movil };

// Draws the treasure centred in the box; outlinePx is the outline width in pixels.
void drawTreasure(cairo_t* cr, Treasure treasure, double x, double y, double w, double h, double outlinePx);

}  // namespace artgen::level
