/*
 * Paints the town's terrain in three passes over the tile grid: the sea, then the tiles, then the
 * edges where water touches land. The order matters: the sea's discs spill past their own tiles,
 * and the opaque tiles painted later cut them back to the shoreline, while stone faces and foam
 * must lie on top of the water. A noise generator is made afresh for each tile from its position,
 * so one tile's random draws never shift another's.
 */
#include "tools/artgen/town/TownGroundPainter.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/style/Noise.h"
#include "tools/artgen/style/Palette.h"
#include "tools/artgen/style/Shapes.h"

namespace artgen::town {

namespace {

namespace palette = style::palette;
using style::Colour;

constexpr double kTile = kTileSize;

// Seeds the noise from the tile's position. 131 is prime and does not divide 4099, so under one
// salt two tiles can share a seed only if their rows are 131 or more apart. Callers use different
// salts (1 for the tile, 3 for the sea's wavelets) to keep their draws apart.
style::Noise tileNoise(int col, int row, int salt) {
    return style::Noise(static_cast<std::uint64_t>(row * 4099 + col * 131 + salt * 7));
}

void fillRect(cairo_t* cr, double x, double y, double w, double h, const Colour& colour) {
    colour.use(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

const Colour kCobble = palette::street;
const Colour kMortar = palette::street.shade(0.3);
const Colour kFlag = palette::sand.mix(palette::whitewash, 0.45);
const Colour kGravel = palette::sand.mix(palette::ochre, 0.3);
const Colour kQuayStone = palette::stone.mix(palette::sand, 0.35);

// Lays nine stones over a mortar background, 9 pixels wide at a pitch of 10.5, each nudged by up
// to a pixel.
void paintCobbles(cairo_t* cr, double x, double y, style::Noise& noise) {
    fillRect(cr, x, y, kTile, kTile, kMortar);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // The middle row is shifted 3 pixels, so its last stone can start at x + 26 and reach
            // x + 35. The tile to the right is painted later and covers the spill with its own
            // background, unless it is open sea, which paintTile leaves as it is.
            const double cx = x + 1 + i * 10.5 + (j % 2) * 3 + noise.between(-1, 1);
            const double cy = y + 1 + j * 10.5 + noise.between(-1, 1);
            const auto colour = kCobble.mix(palette::ochre, noise.between(0, 0.35));
            style::fillFlat(cr, style::roundedRect(cx, cy, 9, 9, 3), colour);
            style::fillFlat(cr, style::roundedRect(cx + 1, cy + 1, 4, 3, 1.5), colour.highlight(0.3));
        }
    }
}

void paintFlags(cairo_t* cr, double x, double y, style::Noise& noise) {
    fillRect(cr, x, y, kTile, kTile, kFlag.shade(0.18));
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const auto colour = kFlag.mix(palette::sand, noise.between(0, 0.4));
            // Each flag fills pixels 1 to 15 of its 16-pixel cell, so the joint lies only on the
            // left and top and stays one pixel wide between neighbouring tiles too.
            fillRect(cr, x + i * 16 + 1, y + j * 16 + 1, 15, 15, colour);
            fillRect(cr, x + i * 16 + 1, y + j * 16 + 1, 15, 2, colour.highlight(0.25));
        }
    }
}

void paintSpeckled(cairo_t* cr, double x, double y, const Colour& base, const Colour& speck, int specks,
                   style::Noise& noise) {
    fillRect(cr, x, y, kTile, kTile, base);
    speck.use(cr);
    for (int i = 0; i < specks; ++i) {
        // Rounding down puts each speck on whole pixels, where it stays crisp, and the upper bound
        // of 31 keeps its one-pixel square inside the tile. The specks gather in one path and are
        // filled together.
        cairo_rectangle(cr, x + std::floor(noise.between(0, 31)), y + std::floor(noise.between(0, 31)), 1, 1);
    }
    cairo_fill(cr);
}

void paintGarden(cairo_t* cr, double x, double y, style::Noise& noise) {
    fillRect(cr, x, y, kTile, kTile, palette::leaf);
    for (int i = 0; i < 5; ++i) {
        // The ranges leave room for the tuft's blades, which reach 2 pixels sideways and 3 up, so
        // the grass stays inside the tile.
        const double tx = x + noise.between(3, 27), ty = y + noise.between(4, 28);
        style::line(cr, {{tx - 2, ty - 3}, {tx, ty}, {tx + 2, ty - 3}}, 1, palette::palm);
    }
    if (noise.next() < 0.35) {
        const Colour flowers[] = {palette::flame, palette::blood, palette::whitewash};
        // The cast cuts off the fraction, giving 0, 1 or 2; the bound must stay below 3 or the
        // index could leave the array.
        const auto colour = flowers[static_cast<int>(noise.between(0, 2.99))];
        const double fx = x + noise.between(6, 24), fy = y + noise.between(6, 24);
        style::fillFlat(cr, style::ellipse(fx, fy, 2, 2), colour);
        style::fillFlat(cr, style::ellipse(fx + 4, fy + 2, 1.5, 1.5), colour);
    }
}

void paintQuay(cairo_t* cr, double x, double y, int row, style::Noise& noise) {
    fillRect(cr, x, y, kTile, kTile, kQuayStone.shade(0.3));
    for (int j = 0; j < 2; ++j) {
        // row * 2 is even, so the shift depends on j alone: 0 for the upper course and 8 for the
        // lower. As a tile holds exactly two courses, the bond carries on from row to row.
        const double offset = ((row * 2 + j) % 2) * 8;
        // Starting at -1 supplies the stone that enters from the left in the shifted course: bx is
        // x - 8, and clipping leaves x to x + 8. Its other part is the stone at i = 1 in the tile
        // to the left, clipped to x + 25 up to x + 32.
        for (int i = -1; i < 2; ++i) {
            const auto colour = kQuayStone.mix(palette::stone, noise.between(0, 0.5));
            const double bx = x + offset + i * 16;
            const double left = std::max(bx + 1, x), right = std::min(bx + 16, x + kTile);
            // In the unshifted course the stone at i = -1 ends exactly at the tile's left edge, so
            // nothing of it is left to paint.
            if (right <= left) continue;
            fillRect(cr, left, y + j * 16 + 1, right - left, 15, colour);
            fillRect(cr, left, y + j * 16 + 1, right - left, 2, colour.highlight(0.25));
        }
    }
}

void paintShallows(cairo_t* cr, double x, double y, style::Noise& noise) {
    fillRect(cr, x, y, kTile, kTile, palette::turquoise.mix(palette::sand, 0.35));
    for (int i = 0; i < 2; ++i) {
        const double wx = x + noise.between(4, 20), wy = y + noise.between(6, 26);
        style::line(cr, {{wx, wy}, {wx + 4, wy - 2}, {wx + 8, wy}}, 1, palette::foam.withAlpha(0.8));
    }
}

// Depths 5 and 6 both take the default, so the deepest band has the same colour as the background
// that paintSea lays down first.
Colour seaColour(int depth) {
    switch (depth) {
        case 1:
            return palette::turquoise;
        case 2:
            return palette::turquoise.mix(palette::sea, 0.55);
        case 3:
            return palette::sea;
        case 4:
            return palette::sea.mix(palette::deepSea, 0.5);
        default:
            return palette::deepSea;
    }
}

}  // namespace

void TownGroundPainter::paint(cairo_t* cr, const TownMap& map) {
    paintSea(cr, map);
    for (int row = 0; row < kMapTiles; ++row) {
        for (int col = 0; col < kMapTiles; ++col) paintTile(cr, map, col, row);
    }
    // The coast needs its own pass because paintTile fills shallows over the whole tile and would
    // hide foam or stone drawn earlier.
    for (int row = 0; row < kMapTiles; ++row) {
        for (int col = 0; col < kMapTiles; ++col) paintCoast(cr, map, col, row);
    }
}

// The sea in flat bands by distance from the shore, each band a chain of overlapping discs so the
// bands run in soft curves rather than tile steps.
void TownGroundPainter::paintSea(cairo_t* cr, const TownMap& map) {
    fillRect(cr, 0, 0, kMapTiles * kTile, kMapTiles * kTile, seaColour(6));
    // Goes from deep to shallow, and each pass covers all water up to its depth. The pass for 3
    // paints tiles of depth 1, 2 and 3; the passes for 2 and 1 then paint over the nearer ones. In
    // the reverse order the deep colours would bury the shallow ones.
    for (int depth = 5; depth >= 1; --depth) {
        seaColour(depth).use(cr);
        for (int row = 0; row < kMapTiles; ++row) {
            for (int col = 0; col < kMapTiles; ++col) {
                if (map.seaDepth(col, row) > depth || map.isLand(col, row)) continue;
                // Without a new sub-path, cairo_arc would join each disc to the one before it with
                // a straight line.
                cairo_new_sub_path(cr);
                // A radius of 0.85 tile is more than the 0.71 from a tile's centre to its corner,
                // so each disc covers its whole tile and bulges 0.35 tile into its neighbours.
                cairo_arc(cr, (col + 0.5) * kTile, (row + 0.5) * kTile, kTile * 0.85, 0, 2 * M_PI);
            }
        }
        cairo_fill(cr);
    }
    for (int row = 0; row < kMapTiles; ++row) {
        for (int col = 0; col < kMapTiles; ++col) {
            // Wavelets keep to open sea at least two tiles from land, which leaves the tiles
            // beside the shore free for the coast's foam and stone.
            if (map.ground(col, row) != Ground::Sea || map.seaDepth(col, row) < 2) continue;
            auto noise = tileNoise(col, row, 3);
            if (noise.next() > 0.3) continue;
            const double wx = col * kTile + noise.between(2, 18), wy = row * kTile + noise.between(6, 26);
            style::line(cr, {{wx, wy + 2}, {wx + 5, wy - 1}, {wx + 10, wy + 2}}, 1.5,
                        palette::foam.withAlpha(0.7));
        }
    }
}

void TownGroundPainter::paintTile(cairo_t* cr, const TownMap& map, int col, int row) {
    const double x = col * kTile, y = row * kTile;
    auto noise = tileNoise(col, row, 1);
    switch (map.ground(col, row)) {
        case Ground::Street:
            paintCobbles(cr, x, y, noise);
            break;
        case Ground::Plaza:
        case Ground::Gate:
            paintFlags(cr, x, y, noise);
            break;
        case Ground::Sand:
            paintSpeckled(cr, x, y, palette::sand, palette::ochre, 10, noise);
            break;
        case Ground::Promenade:
            paintSpeckled(cr, x, y, kGravel, kGravel.shade(0.25), 14, noise);
            break;
        case Ground::Garden:
            paintGarden(cr, x, y, noise);
            break;
        case Ground::Quay:
            paintQuay(cr, x, y, row, noise);
            break;
        case Ground::Shallows:
            paintShallows(cr, x, y, noise);
            break;
        case Ground::Sea:
            // Already painted by paintSea; filling the tile here would wipe out the curved bands
            // and wavelets.
            break;
        case Ground::None:
            fillRect(cr, x, y, kTile, kTile, kMortar);
            break;
    }
}

// Where land meets water: the quay's stone face drops into the sea, the beach meets a line of foam.
void TownGroundPainter::paintCoast(cairo_t* cr, const TownMap& map, int col, int row) {
    // Edges are drawn on the water tile, for land above, left and right of it. At the map's border
    // ground() repeats the edge tile, which is water here, so no false coast appears there.
    if (map.isLand(col, row)) return;
    const double x = col * kTile, y = row * kTile;
    const bool quayAbove = map.ground(col, row - 1) == Ground::Quay;
    if (quayAbove) {
        // The face seen from the front is 7 pixels high with a 2-pixel darker line at its foot;
        // the side faces below are narrower, 5 and 4 pixels.
        fillRect(cr, x, y, kTile, 7, palette::darkStone);
        fillRect(cr, x, y + 7, kTile, 2, palette::darkStone.shade(0.4));
    } else if (map.isLand(col, row - 1)) {
        style::line(cr, {{x, y + 3}, {x + 8, y + 5}, {x + 16, y + 3}, {x + 24, y + 5}, {x + 32, y + 3}}, 2.5,
                    palette::foam);
    }
    if (map.ground(col - 1, row) == Ground::Quay) {
        fillRect(cr, x, y, 5, kTile, palette::darkStone.shade(0.2));
    } else if (map.isLand(col - 1, row)) {
        style::line(cr, {{x + 3, y}, {x + 5, y + 16}, {x + 3, y + 32}}, 2.5, palette::foam);
    }
    if (map.ground(col + 1, row) == Ground::Quay) {
        fillRect(cr, x + kTile - 4, y, 4, kTile, palette::darkStone);
    } else if (map.isLand(col + 1, row)) {
        style::line(cr, {{x + 29, y}, {x + 27, y + 16}, {x + 29, y + 32}}, 2.5, palette::foam);
    }
}

}  // namespace artgen::town
