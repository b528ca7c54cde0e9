#pragma once

#include <stdexcept>
#include <string>

// What each tile of the town is, as the maps' "ground" and "buildings" layers store it. Shared by the
// map maker, the validator and the picture generator, which draws the town from these layers.
namespace town {

inline constexpr int kMapTiles = 64;  // the town is 64 x 64 tiles
inline constexpr int kTileSize = 32;  // of 32 x 32 pixels

enum class Stage { Town, Boss };

// The surface a tile shows. Gates are open ground in the town and closed in the boss stage.
enum class Ground { None, Street, Plaza, Sand, Promenade, Garden, Quay, Shallows, Sea, Gate };
inline constexpr int kGroundKinds = 9;

// What stands on a tile; every building is a wall.
enum class Building { None, House, TownHall, Church, Storehouse, Rampart, Parapet, Grove };
inline constexpr int kBuildingKinds = 7;

// The maps' one tileset: tile 0 is the wall of the "collision" layer, then one tile per ground kind,
// then one per building kind. A layer value (gid) is the tile's index plus 1, and 0 is no tile.
inline constexpr int kWallGid = 1;
inline constexpr int kTilesetTiles = 1 + kGroundKinds + kBuildingKinds;

constexpr int groundGid(Ground ground) {
    return ground == Ground::None ? 0 : static_cast<int>(ground) + 1;
}
constexpr int buildingGid(Building building) {
    return building == Building::None ? 0 : kGroundKinds + static_cast<int>(building) + 1;
}

inline Ground groundFromGid(int gid) {
    if (gid == 0) return Ground::None;
    if (gid < 2 || gid > kGroundKinds + 1)
        throw std::runtime_error("not a ground tile: " + std::to_string(gid));
    return static_cast<Ground>(gid - 1);
}

inline Building buildingFromGid(int gid) {
    if (gid == 0) return Building::None;
    const int kind = gid - kGroundKinds - 1;
    if (kind < 1 || kind > kBuildingKinds)
        throw std::runtime_error("not a building tile: " + std::to_string(gid));
    return static_cast<Building>(kind);
}

// Whether a tile stops people: buildings and the deep sea always, gates in the boss stage.
constexpr bool isWall(Ground ground, Building building, Stage stage) {
    return building != Building::None || ground == Ground::Sea ||
           (ground == Ground::Gate && stage == Stage::Boss);
}

}  // namespace town
