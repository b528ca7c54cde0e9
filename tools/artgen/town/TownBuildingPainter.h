#pragma once

#include <cairo.h>

#include "tools/artgen/town/TownMap.h"

namespace artgen::town {

// Paints what stands on the town's wall tiles, seen from above at three-quarter view: houses with tiled
// roofs and whitewashed fronts, the church, the town hall, the storehouse, the ramparts, the plaza's
// parapet, the palm groves, and the plaza's gateways with their open gates.
class TownBuildingPainter {
  public:
    // Everything, over the ground (the background picture).
    static void paint(cairo_t* cr, const TownMap& map);
    // Only what reaches over open ground, where people walk behind it: the eaves of the roofs, the tree
    // crowns and the arches of the gateways (the foreground picture).
    static void paintOverhangs(cairo_t* cr, const TownMap& map);

  private:
    static void paintShadows(cairo_t* cr, const TownMap& map);
    static void paintBuildings(cairo_t* cr, const TownMap& map);
    static void paintGates(cairo_t* cr, const TownMap& map);
    static void paintArches(cairo_t* cr, const TownMap& map);
};

}  // namespace artgen::town
