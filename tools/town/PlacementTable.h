#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/town/CollisionGrid.h"
#include "tools/town/TileKinds.h"

namespace town {

// How a placement meets the ground.
enum class PlacementKind {
    Reach,   // stands on the ground, and the player must be able to walk to it
    Ground,  // stands on the ground
    RunH,    // its box slides along its row to an end column and back
    RunV,    // its box slides along its column to an end row and back
    Float,   // over the sea or hung on a pole
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// One object of the town: its tile, the pixel offset added to it, its hitbox (whose top-left corner is
// the placement's position) and, for the runs, the end column or row.
struct Placement {
    std::string name;
    PlacementKind kind = PlacementKind::Ground;
    Stage stage = Stage::Town;
    int col = 0, row = 0, dx = 0, dy = 0, w = 0, h = 0;
    int end = -1;

    PixelRect box() const { return {kTileSize * col + dx, kTileSize * row + dy, w, h}; }
    // The pixels the box covers over its whole travel; a run overshoots each end by a pixel before it
    // turns, as a patrol does in the frame it passes its end.
    PixelRect sweep() const;
    // The map tiles under the sweep (tiles beyond the map's edges are left out).
    std::vector<Tile> tiles() const;
    std::string label() const;
};

// The placement table: tab-separated, a header line, '#' comment lines.
class PlacementTable {
  public:
    // Throws std::runtime_error naming the line of a malformed row.
    static PlacementTable parse(std::string_view text);
    const std::vector<Placement>& all() const { return placements_; }
    std::vector<Placement> named(std::string_view name) const;

  private:
    std::vector<Placement> placements_;
};

// The map tiles a pixel rectangle touches.
std::vector<Tile> tilesUnder(const PixelRect& rect);

}  // namespace town
