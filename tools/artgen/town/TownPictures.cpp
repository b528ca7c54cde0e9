/*
 * Registers the town's pictures, each with its file name, its size and a callback that paints it.
 * Callbacks that need the map load it themselves, so no map is shared between pictures. The full
 * picture paints the ground before the buildings, since both go onto the same surface.
 */
#include <string>

#include "tools/artgen/Families.h"
#include "tools/artgen/town/TownBuildingPainter.h"
#include "tools/artgen/town/TownDecorPictures.h"
#include "tools/artgen/town/TownGroundPainter.h"
#include "tools/artgen/town/TownMap.h"
#include "tools/artgen/town/TownPlanPainter.h"

namespace artgen {

namespace {

// The town's map, from which the town's pictures are drawn; its path comes from the build.
const std::string kTownMapPath = RALVORIA_TOWN_MAP;

// 64 tiles of 32 pixels make 2048 pixels a side, the scale at which the ground painter works.
constexpr int kTownPixels = town::kMapTiles * town::kTileSize;

void paintCollisionTile(cairo_t* cr) {
    cairo_set_source_rgb(cr, 0.42, 0.4, 0.37);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.27, 0.25, 0.23);
    cairo_set_line_width(cr, 2);
    // The 2-pixel stroke reaches one pixel to either side of its path, so a path inset by 1 makes
    // the joints end exactly at the tile's edges.
    cairo_rectangle(cr, 1, 1, 30, 14);
    cairo_rectangle(cr, 1, 17, 14, 14);
    cairo_rectangle(cr, 17, 17, 14, 14);
    cairo_stroke(cr);
}

}  // namespace

void addTownPictures(ArtRegistry& registry) {
    registry.add({"img/level1_full.png", kTownPixels, kTownPixels, [](cairo_t* cr, int, int) {
                      const auto map = town::TownMap::load(kTownMapPath);
                      town::TownGroundPainter::paint(cr, map);
                      town::TownBuildingPainter::paint(cr, map);
                  }});
    registry.add({"img/level1_fg.png", kTownPixels, kTownPixels, [](cairo_t* cr, int, int) {
                      town::TownBuildingPainter::paintOverhangs(cr, town::TownMap::load(kTownMapPath));
                  }});
    registry.add({"img/collision_tile.png", town::kTileSize, town::kTileSize,
                  [](cairo_t* cr, int, int) { paintCollisionTile(cr); }});
    for (const auto& [file, size] :
         {std::pair{"img/mapa_x1.png", 640}, {"img/mapa_x2.png", 1280}, {"img/mapa_x3.png", 1920}}) {
        // The size is copied into the lambda under its own name because the loop's binding is gone
        // after each round.
        registry.add({file, size, size, [size = size](cairo_t* cr, int, int) {
                          town::TownPlanPainter::paint(cr, town::TownMap::load(kTownMapPath), size);
                      }});
    }
    town::addTownDecorPictures(registry);
}

}  // namespace artgen
