#pragma once

#include <cairo.h>

#include "tools/artgen/town/TownMap.h"

namespace artgen::town {

// The plan of the town that the map overlay shows: the whole town drawn as an old chart on parchment,
// its halves standing for the halves of the level.
class TownPlanPainter {
  public:
    // Paints the plan on a size x size picture.
    static void paint(cairo_t* cr, const TownMap& map, int size);
};

}  // namespace artgen::town
