#pragma once

#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace town {

using Tile = std::pair<int, int>;  // (column, row)

// The walls of a Tiled map as the level reads them: the last layer named "collision", its values row by
// row, 0 free and anything else a wall.
class CollisionGrid {
  public:
    // Throws std::runtime_error when the text is no JSON map or has no usable "collision" layer.
    static CollisionGrid fromTiledJson(std::string_view json);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool contains(const Tile& tile) const;
    // Tiles outside the grid count as walls.
    bool isFree(const Tile& tile) const;
    int value(const Tile& tile) const;

    // Every free tile reached from the start by steps to the four neighbours; empty from a wall.
    std::set<Tile> regionFrom(const Tile& start) const;

  private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<int> values_;
};

}  // namespace town
