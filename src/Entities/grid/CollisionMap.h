#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/space/PathFinder.h"
#include "platform/scene/TileLayer.h"
#include "src/Entities/grid/MapError.h"

namespace platform {
class AssetStore;
class Texture;
class TextureCache;
}  // namespace platform

namespace resource {
struct Asset;
}

// The level's tile values by [row][column], as read from a map's "collision" layer: 0 is free ground,
// every other value a wall for collisions; the path finders walk the values 0 and 2.
using LevelGrid = platform::PathFinder::Grid;

// The level's map reading, which GameState delegates to: from the "collision" layer of a JSON map it
// builds the text rows (currentGridLevel), the LevelGrid shared by every chaser's path finder, a new
// walkable list, and the wall TileLayer. GameState keeps one CollisionMap for the class (the rows, the
// grid and the list outlive a level) and places the wall layer itself: the town's as the level's first
// member, the boss map's only as the layer of the wall test.
//
// The text rows end every row but the last with a comma, so every grid row but the last holds a 65th
// value 0 beyond the map's right edge, and the wall layer is one column wider than the map.
class CollisionMap {
  public:
    // Node expansions per continueSearch of every finder the map makes.
    static constexpr int kSearchBudget = 30;
    static constexpr std::uint32_t kFreeTile = 0;
    static constexpr std::uint32_t kPathOnlyTile = 2;

    CollisionMap();

    // Reads the JSON map: the text rows, a new grid and a new (empty) walkable list of its "collision"
    // layer (the last one, when there are several), and the new wall layer, solid, with value 0 as no
    // tile and every other value a tile of the tileset. Throws MapError for a bad map, and then nothing
    // changes.
    std::unique_ptr<platform::TileLayer> read(std::string_view json, const platform::Texture* tileset);
    // The same from an embedded map (Resource::LEVEL1_COLLISION_JSON,
    // Resource_lv1::LEVEL1_COLLISION_JSON_FINAL) with the tileset Resource::LEVEL1_COLLISION from the texture
    // cache. A missing map is a MapError.
    std::unique_ptr<platform::TileLayer> readAsset(const platform::AssetStore& assets,
                                                   platform::TextureCache& textures,
                                                   const resource::Asset& map);

    // The text rows of a layer: every value followed by ",", a "\n" after every `width`-th comma, the
    // final ",\n" left off. The values hold a whole number of rows.
    static std::string set_tiledata(std::span<const std::uint32_t> values, std::size_t width);
    // Builds a new grid from text rows (split at "\n", then at ","; an empty piece is 0) and a new,
    // empty walkable list. Throws MapError for a piece that is not a tile value, and then nothing changes.
    void createCollisionGrid(std::string_view rows);

    // A new finder over the current grid, with the budget of 30, holding the map's walkable list after
    // appending 0 and 2 to it. Finders made before the next read keep this grid and list.
    std::unique_ptr<platform::PathFinder> getCurrentStar();

    const std::string& currentGridLevel() const { return currentGridLevel_; }
    // Never null: an empty grid before the first read.
    const std::shared_ptr<const LevelGrid>& collisionGrid() const { return collisionGrid_; }
    const platform::PathFinder::Walkable& acceptableTiles() const { return *acceptableTiles_; }

  private:
    static LevelGrid splitRows(std::string_view rows);

    std::string currentGridLevel_;
    std::shared_ptr<const LevelGrid> collisionGrid_;
    std::shared_ptr<platform::PathFinder::Walkable> acceptableTiles_;
};
