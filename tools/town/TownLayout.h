#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tools/town/TileKinds.h"

namespace town {

// The hand-drawn plan of the town: 64 lines of 64 symbols, one per tile, from which both collision maps
// are made. Symbols:
//   .  street      ,  plaza      :  sand      _  promenade   "  garden   =  quay   s  shallows
//   ~  deep sea    g  gateway (open in the town, closed in the boss stage)
//   H  house       K  town hall  C  church    A  storehouse  W  rampart  P  parapet   T  grove
class TownLayout {
  public:
    // Throws std::runtime_error naming the line and column of a wrong size or an unknown symbol.
    static TownLayout parse(std::string_view text);

    Ground groundAt(int col, int row) const { return tiles_[index(col, row)].ground; }
    Building buildingAt(int col, int row) const { return tiles_[index(col, row)].building; }
    bool isWall(int col, int row, Stage stage) const;

    // The map of a stage as a Tiled JSON map: "ground", "buildings" and "collision" layers.
    std::string tiledJson(Stage stage) const;

  private:
    struct Tile {
        Ground ground = Ground::None;
        Building building = Building::None;
    };
    static std::size_t index(int col, int row);

    std::array<Tile, kMapTiles * kMapTiles> tiles_{};
};

}  // namespace town
