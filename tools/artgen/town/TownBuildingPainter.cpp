/*
 * Turns the wall tiles of a TownMap into painted buildings, gates and arches with cairo. Tiles are
 * first gathered into lots by lot number, then a lot is painted in layers: roof, front, outline
 * and, for some kinds, extras on top. Eaves, front heights and outlines are decided tile by tile
 * from the neighbouring tiles, so a lot can have an irregular shape. Nothing is kept between
 * calls: random choices are seeded from lot numbers and tile positions, which lets paint and
 * paintOverhangs repeat the same buildings in two pictures.
 */
#include "tools/artgen/town/TownBuildingPainter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "tools/artgen/style/Noise.h"
#include "tools/artgen/style/Palette.h"
#include "tools/artgen/style/Shapes.h"

namespace artgen::town {

namespace {

namespace palette = style::palette;
using style::Colour;

constexpr double kTile = kTileSize;
constexpr double kEave = 12;   // how far a roof reaches over the ground behind it
constexpr double kFront = 22;  // the height of a front wall seen below its roof
constexpr double kOutline = 1.5;

// cairo_fill works on the whole current path and then clears it, so a path still being built must
// be stroked or filled before this is called, or it would be filled along with the rectangle. A
// height of zero paints nothing, which paintRoof relies on.
void fillRect(cairo_t* cr, double x, double y, double w, double h, const Colour& colour) {
    colour.use(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// The tiles that share one lot number and the box around them, in tile units with both ends
// included. The starting bounds are inside out, so the first tile added sets all four.
struct Lot {
    Building kind = Building::None;
    std::vector<std::pair<int, int>> tiles;
    int left = kMapTiles, top = kMapTiles, right = -1, bottom = -1;
    int id = 0;
};

// Groups tiles by lot number, wherever they lie on the map. The std::map yields lots in rising
// number, which becomes the painting order: where two lots overlap, the higher number ends up on
// top. The row-by-row scan also puts the leftmost tile of the topmost row first in tiles, which
// paintGrove uses.
std::vector<Lot> collectLots(const TownMap& map) {
    std::map<int, Lot> lots;
    for (int row = 0; row < kMapTiles; ++row) {
        for (int col = 0; col < kMapTiles; ++col) {
            if (!map.hasBuilding(col, row)) continue;
            auto& lot = lots[map.lot(col, row)];
            // Written again for each tile, so the last tile scanned decides the kind; the tiles of
            // one lot need to agree on it.
            lot.kind = map.building(col, row);
            lot.id = map.lot(col, row);
            lot.tiles.emplace_back(col, row);
            lot.left = std::min(lot.left, col);
            lot.right = std::max(lot.right, col);
            lot.top = std::min(lot.top, row);
            lot.bottom = std::max(lot.bottom, row);
        }
    }
    std::vector<Lot> result;
    for (auto& [id, lot] : lots) result.push_back(std::move(lot));
    return result;
}

struct Look {
    Colour roof;
    Colour front;
};

Look lookOf(const Lot& lot) {
    // Seeding with the lot number ties the colours to the lot, so the eaves in the foreground
    // picture match the roof in the background one.
    style::Noise noise(static_cast<std::uint64_t>(lot.id) + 17);
    const Colour roofs[] = {palette::terracotta, palette::terracotta.shade(0.12),
                            palette::terracotta.mix(palette::ochre, 0.3),
                            palette::terracotta.mix(palette::wine, 0.25)};
    // Whitewash stands twice among the six, which doubles its share of the house fronts.
    const Colour fronts[] = {palette::whitewash,    Colour::hex(0xEBCB8B), Colour::hex(0xBFD8E6),
                             Colour::hex(0xEFC1B0), palette::whitewash,    Colour::hex(0xF2E3A0)};
    switch (lot.kind) {
        case Building::TownHall:
            return {palette::terracotta.shade(0.1), Colour::hex(0xE9B95F)};
        case Building::Church:
            return {palette::terracotta, palette::whitewash};
        case Building::Storehouse:
            return {palette::darkWood.mix(palette::stone, 0.3), palette::stone};
        case Building::Rampart:
        case Building::Parapet:
            return {palette::stone.mix(palette::sand, 0.25), palette::stone};
        case Building::Grove:
            return {palette::leaf, palette::leaf};
        default:
            break;
    }
    // The cast drops the fraction, so a limit of 3.99 gives index 0 to 3 and 5.99 gives 0 to 5: a
    // draw of 2.7 picks roofs[2]. If an array changes length, its limit must change too. Braces
    // evaluate from left to right, so the roof takes the first draw and the front the second.
    return {roofs[static_cast<int>(noise.between(0, 3.99))],
            fronts[static_cast<int>(noise.between(0, 5.99))]};
}

// Callers ask about neighbours, so col and row can lie one step off the map, at -1 or kMapTiles.
bool sameLot(const TownMap& map, int col, int row, int lot) {
    return map.lot(col, row) == lot;
}

// How far a wall tile's top reaches up, and how tall its front wall shows at its bottom.
double eaveOf(const TownMap& map, int col, int row) {
    // Any building behind counts, also one of another lot, so a roof does not spread over the
    // building behind it.
    return map.hasBuilding(col, row - 1) ? 0 : kEave;
}
double frontOf(const TownMap& map, const Lot& lot, int col, int row) {
    // With a building in front there is no wall to see: paintRoof then runs the roof down to the
    // tile's lower edge and paintFront skips the tile.
    if (map.hasBuilding(col, row + 1)) return 0;
    return lot.kind == Building::Parapet ? 12 : kFront;
}

// The outline runs just inside the lot, so that nothing of it lies on the open ground beside it.
void outlineLot(cairo_t* cr, const TownMap& map, const Lot& lot) {
    // Half the line width: a stroke centred 0.75 in from the edge covers the 1.5 pixels just
    // inside it.
    constexpr double inset = kOutline / 2;
    palette::outline.use(cr);
    cairo_set_line_width(cr, kOutline);
    // A tile adds an edge just where its neighbour belongs to another lot, so joined tiles show no
    // line between them and the border follows the lot's real shape, not its box. The segments
    // collect in one path for the single stroke after the loop.
    for (const auto& [col, row] : lot.tiles) {
        const double x = col * kTile, y = row * kTile - eaveOf(map, col, row), bottom = (row + 1) * kTile;
        const double left = x + inset, right = x + kTile - inset;
        if (!sameLot(map, col, row - 1, lot.id)) {
            cairo_move_to(cr, x, y + inset);
            cairo_line_to(cr, x + kTile, y + inset);
        }
        if (!sameLot(map, col, row + 1, lot.id)) {
            cairo_move_to(cr, x, bottom - inset);
            cairo_line_to(cr, x + kTile, bottom - inset);
        }
        if (!sameLot(map, col - 1, row, lot.id)) {
            cairo_move_to(cr, left, y);
            cairo_line_to(cr, left, bottom);
        }
        if (!sameLot(map, col + 1, row, lot.id)) {
            cairo_move_to(cr, right, y);
            cairo_line_to(cr, right, bottom);
        }
    }
    cairo_stroke(cr);
}

void paintRoof(cairo_t* cr, const TownMap& map, const Lot& lot, const Look& look) {
    // One ridge height serves the whole lot, halfway between the top of a full eave and the top of
    // a full front. For rows 3 to 5 that is (3 * kTile - 12 + 6 * kTile - 22) / 2, or 4.5 * kTile
    // - 17. Taking it from the box keeps the ridge straight even where single tiles have no eave
    // or front.
    const double ridge = (lot.top * kTile - kEave + (lot.bottom + 1) * kTile - kFront) / 2;
    for (const auto& [col, row] : lot.tiles) {
        const double x = col * kTile, top = row * kTile - eaveOf(map, col, row);
        const double bottom = (row + 1) * kTile - frontOf(map, lot, col, row);
        if (bottom <= top) continue;
        // The clamped ridge divides the tile into a lit part above and a plain part below. A tile
        // wholly behind the ridge gets split == bottom and one wholly in front gets split == top,
        // so one of the two rectangles then has no height.
        const double split = std::clamp(ridge, top, bottom);
        fillRect(cr, x, top, kTile, split - top, look.roof.highlight(0.18));
        fillRect(cr, x, split, kTile, bottom - split, look.roof);
        look.roof.shade(0.25).use(cr);
        cairo_set_line_width(cr, 1);
        // Courses sit on multiples of 5 in picture coordinates rather than being counted from this
        // tile's top, so they line up between neighbours with different eaves: a top of 84 starts
        // at 85. That is course 17, an odd one, so its upright joints shift by 4; course 18 at 90
        // starts at x again. The 0.5 centres the one-pixel lines on whole pixels.
        for (double y = std::ceil(top / 5) * 5; y < bottom; y += 5) {
            cairo_move_to(cr, x, y + 0.5);
            cairo_line_to(cr, x + kTile, y + 0.5);
            for (double tick = x + (static_cast<int>(y / 5) % 2) * 4; tick < x + kTile; tick += 8) {
                cairo_move_to(cr, tick + 0.5, y);
                cairo_line_to(cr, tick + 0.5, std::min(y + 5, bottom));
            }
        }
        // The courses must be stroked before the next fillRect, which would otherwise take their
        // path into its fill.
        cairo_stroke(cr);
        if (ridge > top && ridge < bottom) fillRect(cr, x, ridge - 1, kTile, 2, look.roof.shade(0.35));
        if (!map.hasBuilding(col, row + 1)) fillRect(cr, x, bottom - 2, kTile, 2, look.roof.shade(0.4));
    }
}

void paintFront(cairo_t* cr, const TownMap& map, const Lot& lot, const Look& look) {
    for (const auto& [col, row] : lot.tiles) {
        const double height = frontOf(map, lot, col, row);
        if (height <= 0) continue;
        const double x = col * kTile, y = (row + 1) * kTile - height;
        fillRect(cr, x, y, kTile, height, look.front);
        fillRect(cr, x, y, kTile, 3, look.front.shade(0.3));
        style::Noise noise(static_cast<std::uint64_t>(col * 977 + row * 31));
        // One draw settles the detail of a house front. Below 0.3 it is a door, except in the
        // lot's leftmost column; otherwise it is a window, with a ledge under it above 0.8. A pick
        // of 0.2 in the leftmost column therefore gives a window without a ledge.
        const double pick = noise.next();
        if (lot.kind == Building::Rampart || lot.kind == Building::Parapet) {
            look.front.shade(0.25).use(cr);
            cairo_set_line_width(cr, 1);
            // A rampart's 22-pixel front gets three courses, at 7, 13 and 19; a parapet's 12 gets
            // one, at 7.
            for (double line = y + 7; line < y + height; line += 6) {
                cairo_move_to(cr, x, line + 0.5);
                cairo_line_to(cr, x + kTile, line + 0.5);
            }
            cairo_stroke(cr);
        } else if (lot.kind == Building::Storehouse) {
            fillRect(cr, x + 4, y + 6, 24, height - 6, palette::darkWood);
            fillRect(cr, x + 15, y + 6, 2, height - 6, palette::wood);
        } else if (lot.kind == Building::Grove) {
            continue;
        } else if (pick < 0.3 && col != lot.left) {
            fillRect(cr, x + 11, y + 8, 10, height - 8, palette::darkWood);
            fillRect(cr, x + 11, y + 8, 10, 2, palette::wood);
            fillRect(cr, x + 18, y + 14, 2, 2, palette::brass);
        } else {
            // The dark panel goes down first and stays visible as a one-pixel frame around the two
            // shutters and the pane.
            fillRect(cr, x + 6, y + 8, 20, 9, palette::outline);
            fillRect(cr, x + 7, y + 9, 4, 7, palette::cobalt);
            fillRect(cr, x + 21, y + 9, 4, 7, palette::cobalt);
            fillRect(cr, x + 11, y + 9, 10, 7, palette::deepSea.shade(0.3));
            if (pick > 0.8) fillRect(cr, x + 5, y + 17, 22, 2, palette::darkWood);
        }
        // A darker strip at the lot's left end keeps two adjoining fronts apart even when both
        // have the same colour.
        if (!sameLot(map, col - 1, row, lot.id)) fillRect(cr, x, y, 2, height, look.front.shade(0.2));
    }
}

void paintBattlements(cairo_t* cr, const TownMap& map, const Lot& lot, const Look& look) {
    for (const auto& [col, row] : lot.tiles) {
        if (map.hasBuilding(col, row + 1)) continue;
        // The merlons stand on the top edge of the front wall. Using kFront directly fits
        // ramparts, the kind paintBuildings calls this for; a parapet's front is lower.
        const double x = col * kTile, y = (row + 1) * kTile - kFront;
        for (double merlon = x + 2; merlon < x + kTile; merlon += 11) {
            style::drawShape(cr, style::rect(merlon, y - 8, 7, 8), look.roof, style::spriteStyle());
        }
    }
}

void paintPalm(cairo_t* cr, double cx, double baseY, double size) {
    style::drawShape(
        cr,
        style::polygon({{cx - 2, baseY}, {cx + 2, baseY}, {cx + 3, baseY - size}, {cx - 1, baseY - size}}),
        palette::trunk, style::spriteStyle());
    const double top = baseY - size;
    for (int leaf = 0; leaf < 6; ++leaf) {
        const double angle = leaf * M_PI / 3 + 0.3;
        // Leaves reach 0.7 of the size sideways but 0.45 up and down, which flattens the crown for
        // the slanted view. Leaf 0 of a 26-pixel palm ends about 17.4 right of the trunk's top and
        // 3.5 below it, as y grows downwards.
        const double lx = cx + std::cos(angle) * size * 0.7, ly = top + std::sin(angle) * size * 0.45;
        style::drawShape(cr,
                         style::blob({{cx, top - 2},
                                      {(cx + lx) / 2 + 2, (top + ly) / 2 - 4},
                                      {lx, ly},
                                      {(cx + lx) / 2 - 2, (top + ly) / 2 + 3}}),
                         leaf % 2 ? palette::palm : palette::leaf, style::spriteStyle());
    }
}

// Palms on a bed of grass, or on the sand where the grove stands on the beach.
void paintGrove(cairo_t* cr, const TownMap& map, const Lot& lot) {
    // Lots from collectLots have at least one tile, so front() is valid. The ground left of and
    // above this one tile decides the bed for the whole grove.
    const auto [firstCol, firstRow] = lot.tiles.front();
    const bool beach = map.ground(firstCol - 1, firstRow) == Ground::Sand ||
                       map.ground(firstCol, firstRow - 1) == Ground::Sand;
    for (const auto& [col, row] : lot.tiles) {
        fillRect(cr, col * kTile, row * kTile, kTile, kTile,
                 beach ? palette::sand.shade(0.08) : palette::palm);
    }
    // Palms need a second pass: a crown reaches about 9 pixels into the row above, and a bed
    // painted later would cut it off. The checkerboard test plants every other tile.
    for (const auto& [col, row] : lot.tiles) {
        style::Noise noise(static_cast<std::uint64_t>(col * 53 + row * 401));
        if ((col + row) % 2 == 0) paintPalm(cr, col * kTile + noise.between(10, 22), row * kTile + 28, 26);
    }
}

void paintChurchTower(cairo_t* cr, const Lot& lot) {
    // The tower stands on the lot's last two columns, 4 pixels in from each side, so a church lot
    // needs to be at least two columns wide.
    const double x = (lot.right - 1) * kTile + 4, w = 2 * kTile - 8;
    const double bottom = (lot.bottom + 1) * kTile, top = bottom - 4.5 * kTile;
    style::drawShape(cr, style::rect(x, top, w, bottom - top), palette::whitewash, style::spriteStyle());
    style::drawShape(cr, style::roundedRect(x + w / 2 - 8, top + 18, 16, 22, 7),
                     palette::outline.mix(palette::deepSea, 0.3), style::spriteStyle());
    style::fillFlat(cr, style::ellipse(x + w / 2, top + 34, 5, 5), palette::brass);
    style::drawShape(cr, style::polygon({{x - 4, top + 2}, {x + w / 2, top - 26}, {x + w + 4, top + 2}}),
                     palette::terracotta, style::spriteStyle());
    style::line(cr, {{x + w / 2, top - 26}, {x + w / 2, top - 36}}, 2);
    style::line(cr, {{x + w / 2 - 4, top - 32}, {x + w / 2 + 4, top - 32}}, 2);
}

void paintChurchFront(cairo_t* cr, const Lot& lot) {
    // Centres the door on the columns left of the last one, which belongs to the tower. With left
    // 4 and right 8 this is 5.5 * kTile + kTile / 2, so 6 * kTile, the middle of columns 4 to 7.
    const double cx = (lot.left + lot.right - 1) / 2.0 * kTile + kTile / 2, bottom = (lot.bottom + 1) * kTile;
    style::drawShape(cr, style::roundedRect(cx - 12, bottom - 20, 24, 20, 10), palette::darkWood,
                     style::spriteStyle());
    style::fillFlat(cr, style::ellipse(cx, bottom - 36, 6, 6), palette::cobalt);
}

bool isGateTile(const TownMap& map, int col, int row) {
    return map.ground(col, row) == Ground::Gate;
}

}  // namespace

// Shadows go first so that buildings cover any part that falls on them, and arches go last because
// their ends rest on the walls beside the gateway.
void TownBuildingPainter::paint(cairo_t* cr, const TownMap& map) {
    paintShadows(cr, map);
    paintGates(cr, map);
    paintBuildings(cr, map);
    paintArches(cr, map);
}

void TownBuildingPainter::paintOverhangs(cairo_t* cr, const TownMap& map) {
    cairo_save(cr);
    for (int row = 0; row < kMapTiles; ++row) {
        for (int col = 0; col < kMapTiles; ++col) {
            // Clipping to the tiles that are not wall leaves just the parts of the buildings that
            // spill over open ground.
            if (!map.isWall(col, row)) cairo_rectangle(cr, col * kTile, row * kTile, kTile, kTile);
        }
    }
    cairo_clip(cr);
    paintBuildings(cr, map);
    // Lifting the clip here matters for the arches, which extend 4 pixels over the wall tiles at
    // both ends and would lose those ends.
    cairo_restore(cr);
    paintArches(cr, map);
}

// The light comes from the top left: every building throws a short shadow on the ground to its right.
void TownBuildingPainter::paintShadows(cairo_t* cr, const TownMap& map) {
    palette::black.withAlpha(0.22).use(cr);
    for (int row = 0; row < kMapTiles; ++row) {
        for (int col = 0; col < kMapTiles; ++col) {
            if (!map.hasBuilding(col, row) || map.hasBuilding(col + 1, row)) continue;
            if (map.building(col, row) == Building::Grove) continue;
            // The strip starts 6 pixels below the roof's top edge, eave included, to suggest the
            // slant of the light.
            cairo_rectangle(cr, (col + 1) * kTile, row * kTile - eaveOf(map, col, row) + 6, 7, kTile);
        }
    }
    cairo_fill(cr);
}

void TownBuildingPainter::paintBuildings(cairo_t* cr, const TownMap& map) {
    for (const auto& lot : collectLots(map)) {
        const auto look = lookOf(lot);
        if (lot.kind == Building::Grove) {
            paintGrove(cr, map, lot);
            continue;
        }
        paintRoof(cr, map, lot, look);
        paintFront(cr, map, lot, look);
        // The outline follows roof and front so that neither paints over it; battlements and the
        // church tower then go over the outline.
        outlineLot(cr, map, lot);
        if (lot.kind == Building::Rampart) paintBattlements(cr, map, lot, look);
        if (lot.kind == Building::Church) {
            paintChurchFront(cr, lot);
            paintChurchTower(cr, lot);
        }
    }
}

// A gateway is a gap in a row or a column of walls; it shows a stone sill across it and its two gate
// leaves swung open against the walls at its ends: the gate the boss stage shuts.
void TownBuildingPainter::paintGates(cairo_t* cr, const TownMap& map) {
    for (int row = 0; row < kMapTiles; ++row) {
        for (int col = 0; col < kMapTiles; ++col) {
            if (!isGateTile(map, col, row)) continue;
            const double x = col * kTile, y = row * kTile;
            const bool acrossRow = map.isWall(col - 1, row) || map.isWall(col + 1, row) ||
                                   isGateTile(map, col - 1, row) || isGateTile(map, col + 1, row);
            // Gate tiles above or below win over walls at the sides, so a tall gateway set between
            // walls still counts as running down a column. A lone gate tile with walls left and
            // right counts as a row.
            const bool inColumn = isGateTile(map, col, row - 1) || isGateTile(map, col, row + 1);
            if (acrossRow && !inColumn) {
                fillRect(cr, x, y + 13, kTile, 6, palette::stone);
                fillRect(cr, x, y + 13, kTile, 1, palette::outline);
                fillRect(cr, x, y + 18, kTile, 1, palette::outline);
                // Leaves hang just where a wall adjoins, so in a gateway three tiles wide the
                // middle tile shows the sill alone.
                if (map.isWall(col - 1, row)) {
                    style::drawShape(cr, style::rect(x + 1, y - 2, 6, 30), palette::darkWood,
                                     style::spriteStyle());
                    style::fillFlat(cr, style::rect(x + 2, y + 6, 4, 2), palette::iron);
                    style::fillFlat(cr, style::rect(x + 2, y + 18, 4, 2), palette::iron);
                }
                if (map.isWall(col + 1, row)) {
                    style::drawShape(cr, style::rect(x + kTile - 7, y - 2, 6, 30), palette::darkWood,
                                     style::spriteStyle());
                    style::fillFlat(cr, style::rect(x + kTile - 6, y + 6, 4, 2), palette::iron);
                    style::fillFlat(cr, style::rect(x + kTile - 6, y + 18, 4, 2), palette::iron);
                }
            } else {
                fillRect(cr, x + 13, y, 6, kTile, palette::stone);
                fillRect(cr, x + 13, y, 1, kTile, palette::outline);
                fillRect(cr, x + 18, y, 1, kTile, palette::outline);
                if (map.isWall(col, row - 1)) {
                    style::drawShape(cr, style::rect(x + 2, y + 1, 28, 5), palette::darkWood,
                                     style::spriteStyle());
                    style::fillFlat(cr, style::rect(x + 8, y + 2, 2, 3), palette::iron);
                    style::fillFlat(cr, style::rect(x + 22, y + 2, 2, 3), palette::iron);
                }
                if (map.isWall(col, row + 1)) {
                    style::drawShape(cr, style::rect(x + 2, y + kTile - 6, 28, 5), palette::darkWood,
                                     style::spriteStyle());
                    style::fillFlat(cr, style::rect(x + 8, y + kTile - 5, 2, 3), palette::iron);
                    style::fillFlat(cr, style::rect(x + 22, y + kTile - 5, 2, 3), palette::iron);
                }
            }
        }
    }
}

// Gateways in a row of walls carry a stone arch, which people walking through pass under.
void TownBuildingPainter::paintArches(cairo_t* cr, const TownMap& map) {
    for (int row = 0; row < kMapTiles; ++row) {
        for (int col = 0; col < kMapTiles; ++col) {
            // Starts an arch at the leftmost gate tile of a run and skips the rest, so a run gets
            // one arch however wide it is.
            if (!isGateTile(map, col, row) || isGateTile(map, col - 1, row) || !map.isWall(col - 1, row))
                continue;
            if (isGateTile(map, col, row - 1) || isGateTile(map, col, row + 1)) continue;
            int end = col;
            while (isGateTile(map, end + 1, row)) ++end;
            // For gate tiles in columns 9 and 10 the arch runs from 9 * kTile - 4 to 11 * kTile +
            // 4. Its top lies 18 pixels above the row.
            const double left = col * kTile - 4, right = (end + 1) * kTile + 4, top = row * kTile - kEave - 6;
            const double span = right - left;
            style::drawShape(
                cr,
                [=](cairo_t* c) {
                    cairo_move_to(c, left, top);
                    cairo_line_to(c, right, top);
                    cairo_line_to(c, right, top + 26);
                    cairo_line_to(c, right - 6, top + 26);
                    // Both control points lie 18 above the feet, and such a curve rises three
                    // quarters of that, so the opening peaks at top + 12.5.
                    cairo_curve_to(c, right - 6, top + 8, left + 6, top + 8, left + 6, top + 26);
                    cairo_line_to(c, left, top + 26);
                    cairo_close_path(c);
                },
                palette::stone.mix(palette::sand, 0.3), style::spriteStyle(1.5));
            // The bounds are 8 apart and so is the step, so this runs once and sets a single
            // keystone in the middle.
            for (double stone = left + span / 2 - 4; stone < left + span / 2 + 4; stone += 8) {
                style::fillFlat(cr, style::rect(stone, top + 2, 8, 6), palette::ochre);
            }
        }
    }
}

}  // namespace artgen::town
