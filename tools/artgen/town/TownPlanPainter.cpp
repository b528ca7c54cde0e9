/*
 * Draws the town as a flat chart in layers: coloured tiles, shaded building fronts, wall outlines,
 * waves, and last the lettering, compass and frame. Each layer lies over the earlier ones, so
 * their order decides what stays visible. Tile-based measures follow the tile size, while line
 * widths and lettering follow a unit that is 1 on a 640-pixel picture, so the plan keeps its
 * proportions at any size.
 */
#include "tools/artgen/town/TownPlanPainter.h"

#include <cmath>

#include "tools/artgen/style/Palette.h"
#include "tools/artgen/style/Shapes.h"
#include "tools/artgen/style/Text.h"

namespace artgen::town {

namespace {

namespace palette = style::palette;
using style::Colour;

const Colour kLand = palette::parchment;
const Colour kStreet = palette::parchment.highlight(0.35);
const Colour kWater = Colour::hex(0x9FCFD6);
const Colour kBuilding = palette::terracotta.mix(palette::parchment, 0.15);
const Colour kWall = palette::darkStone;
const Colour kGreen = palette::leaf.mix(palette::parchment, 0.25);

// A building decides the colour before the ground does; only tiles without one go on to the second
// switch.
Colour tileColour(const TownMap& map, int col, int row) {
    switch (map.building(col, row)) {
        case Building::None:
            break;
        case Building::Rampart:
        case Building::Parapet:
            return kWall;
        case Building::Grove:
            return palette::palm;
        case Building::Church:
        case Building::TownHall:
            return palette::wine.mix(palette::terracotta, 0.4);
        default:
            return kBuilding;
    }
    switch (map.ground(col, row)) {
        case Ground::Sea:
            return kWater;
        case Ground::Shallows:
            return kWater.highlight(0.3);
        case Ground::Garden:
            return kGreen;
        case Ground::Quay:
            return palette::stone.highlight(0.3);
        case Ground::Plaza:
        case Ground::Gate:
            return kStreet.mix(palette::sand, 0.3);
        case Ground::Sand:
        case Ground::Promenade:
            return kLand.mix(palette::sand, 0.5);
        default:
            return kStreet;
    }
}

// Draws eight triangles from the centre, the even ones at full length and the odd ones at 0.55 of
// it. The triangles overlap at their bases, and the brass disc drawn afterwards covers the middle.
void paintCompass(cairo_t* cr, double cx, double cy, double r, double unit) {
    for (int point = 0; point < 8; ++point) {
        // Cairo's y axis points down, so subtracting a quarter turn makes point 0 face up, and
        // higher points follow clockwise. Point 0 is the red one below the letter.
        const double angle = point * M_PI / 4 - M_PI / 2;
        const double length = point % 2 ? r * 0.55 : r;
        const double side = angle + M_PI / 2;
        const double w = r * 0.16;
        style::drawShape(
            cr,
            style::polygon({{cx + std::cos(side) * w, cy + std::sin(side) * w},
                            {cx + std::cos(angle) * length, cy + std::sin(angle) * length},
                            {cx - std::cos(side) * w, cy - std::sin(side) * w}}),
            point == 0 ? palette::blood : palette::ink.mix(palette::parchment, point % 2 ? 0.4 : 0.1),
            style::menuStyle(unit * 0.5));
    }
    style::drawShape(cr, style::ellipse(cx, cy, r * 0.12, r * 0.12), palette::brass,
                     style::menuStyle(unit * 0.5));
    style::drawCentredText(cr, "N", cx, cy - r - 14 * unit,
                           {style::Face::Main, 18 * unit, palette::ink, palette::parchment, 2 * unit});
}

}  // namespace

void TownPlanPainter::paint(cairo_t* cr, const TownMap& map, int size) {
    // At size 1280 a tile is 20 pixels and the unit is 2. The division must be in floating point,
    // or sizes that are not multiples of the tile count would leave a gap at the right and bottom.
    const double tile = size / static_cast<double>(kMapTiles);
    const double unit = size / 640.0;
    for (int row = 0; row < kMapTiles; ++row) {
        for (int col = 0; col < kMapTiles; ++col) {
            tileColour(map, col, row).use(cr);
            // The extra half pixel runs under the next tile, so no faint seams show where tile
            // edges fall between pixels.
            cairo_rectangle(cr, col * tile, row * tile, tile + 0.5, tile + 0.5);
            cairo_fill(cr);
        }
    }
    for (int row = 0; row < kMapTiles; ++row) {
        for (int col = 0; col < kMapTiles; ++col) {
            // Only the lowest tile of a building column gets the dark strip that suggests its
            // front. Below the map there is no building, so one on the last row gets it too.
            if (!map.hasBuilding(col, row) || map.hasBuilding(col, row + 1)) continue;
            tileColour(map, col, row).shade(0.3).use(cr);
            cairo_rectangle(cr, col * tile, (row + 0.7) * tile, tile + 0.5, 0.3 * tile);
            cairo_fill(cr);
        }
    }
    palette::ink.withAlpha(0.85).use(cr);
    cairo_set_line_width(cr, 1.3 * unit);
    for (int row = 0; row < kMapTiles; ++row) {
        for (int col = 0; col < kMapTiles; ++col) {
            // Draws a side only where the neighbour is not a wall, so touching walls share one
            // outline with no lines inside it.
            if (!map.isWall(col, row)) continue;
            const double x = col * tile, y = row * tile;
            if (!map.isWall(col, row - 1)) {
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + tile, y);
            }
            if (!map.isWall(col, row + 1)) {
                cairo_move_to(cr, x, y + tile);
                cairo_line_to(cr, x + tile, y + tile);
            }
            if (!map.isWall(col - 1, row)) {
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x, y + tile);
            }
            if (!map.isWall(col + 1, row)) {
                cairo_move_to(cr, x + tile, y);
                cairo_line_to(cr, x + tile, y + tile);
            }
        }
    }
    // All sides are stroked as one path: the ink is translucent, and separate strokes would darken
    // where lines meet.
    cairo_stroke(cr);
    palette::ink.withAlpha(0.35).use(cr);
    cairo_set_line_width(cr, 0.6 * unit);
    // Rows of waves start 46 tiles down and lie 1.5 tiles apart. The remainder staggers them: row
    // 46 starts at 1 tile, row 47.5 at 2.5 and row 49 at 1 again.
    for (double y = 46 * tile; y < size; y += 1.5 * tile) {
        for (double x = std::fmod(y, 3 * tile); x < size; x += 4 * tile) {
            const int col = static_cast<int>(x / tile), row = static_cast<int>(y / tile);
            // Waves start only on open sea at least two tiles from land.
            if (map.ground(col, row) != Ground::Sea || map.seaDepth(col, row) < 2) continue;
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + tile * 0.5, y - tile * 0.4, x + tile, y + tile * 0.4, x + tile * 1.5, y);
        }
    }
    cairo_stroke(cr);
    style::drawCentredText(cr, "Velmora", 13 * tile, 54 * tile,
                           {style::Face::Pieces, 52 * unit, palette::parchment, palette::ink, 3 * unit});
    paintCompass(cr, 54 * tile, 57 * tile, 4 * tile, unit);
    // A stroke of 8 units centred 4 units in covers the outermost 8 units exactly; the ink line
    // then runs just inside it, from 8.25 to 9.75.
    style::strokePath(cr, style::rect(4 * unit, 4 * unit, size - 8 * unit, size - 8 * unit), 8 * unit,
                      palette::darkWood);
    style::strokePath(cr, style::rect(9 * unit, 9 * unit, size - 18 * unit, size - 18 * unit), 1.5 * unit,
                      palette::ink);
}

}  // namespace artgen::town
