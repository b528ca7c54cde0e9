#pragma once

#include <string>
#include <vector>

#include "tools/town/TileKinds.h"

namespace artgen::town {

using ::town::Building;
using ::town::Ground;
using ::town::kMapTiles;
using ::town::kTileSize;

// The town as its map's "ground" and "buildings" layers describe it, with every house block split into
// the lots that the pictures draw as separate houses.
class TownMap {
  public:
    // Reads a town map written by the map maker; throws std::runtime_error when it cannot.
    static TownMap load(const std::string& path);

    // Outside the map the ground of the nearest edge tile goes on.
    Ground ground(int col, int row) const;
    Building building(int col, int row) const;
    bool hasBuilding(int col, int row) const { return building(col, row) != Building::None; }
    // Whether the tile stops people in the town (before the boss stage).
    bool isWall(int col, int row) const;
    bool isLand(int col, int row) const;
    // The lot a building tile belongs to (-1 for open ground); neighbouring lots are drawn as different
    // houses.
    int lot(int col, int row) const;
    // How many tiles the tile lies from the nearest land, up to 6 (0 on land).
    int seaDepth(int col, int row) const;

  private:
    void splitIntoLots();
    void measureSea();
    static bool inside(int col, int row) {
        return col >= 0 && col < kMapTiles && row >= 0 && row < kMapTiles;
    }
    static std::size_t index(int col, int row) { return static_cast<std::size_t>(row * kMapTiles + col); }

    std::vector<Ground> ground_;
    std::vector<Building> buildings_;
    std::vector<int> lots_;
    std::vector<int> seaDepth_;
};

}  // namespace artgen::town
