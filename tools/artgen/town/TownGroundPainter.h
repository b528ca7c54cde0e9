#pragma once

#include <cairo.h>

#include "tools/artgen/town/TownMap.h"

namespace artgen::town {

// Paints the ground of the town picture, tile by tile: cobbled streets, the flagged plaza, sand,
// gardens, the quay and the sea from turquoise shallows to deep blue.
class TownGroundPainter {
  public:
    // Paints the whole town at 32 pixels a tile (the caller may scale the context).
    static void paint(cairo_t* cr, const TownMap& map);

  private:
    static void paintSea(cairo_t* cr, const TownMap& map);
    static void paintTile(cairo_t* cr, const TownMap& map, int col, int row);
    static void paintCoast(cairo_t* cr, const TownMap& map, int col, int row);
};

}  // namespace artgen::town
