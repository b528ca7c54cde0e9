/*
 * Parses the drawn plan of the town into one ground and one building per tile, and writes it out
 * as a Tiled map for either stage. parse looks each symbol up in a fixed table and accepts only a
 * complete 64 by 64 plan. tiledJson then walks the same tiles once per layer, passing layerJson a
 * function that gives the value of a tile. Reads and writes of tiles go through index, which holds
 * the bounds check.
 */
#include "tools/town/TownLayout.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace town {

namespace {

struct Symbol {
    char symbol;
    Ground ground;
    Building building;
};

// Each symbol sets either a ground or a building and leaves the other None, so a tile with a
// building has 0 in the "ground" layer.
constexpr Symbol kSymbols[] = {
    {'.', Ground::Street, Building::None},     {',', Ground::Plaza, Building::None},
    {':', Ground::Sand, Building::None},       {'_', Ground::Promenade, Building::None},
    {'"', Ground::Garden, Building::None},     {'=', Ground::Quay, Building::None},
    {'s', Ground::Shallows, Building::None},   {'~', Ground::Sea, Building::None},
    {'g', Ground::Gate, Building::None},       {'H', Ground::None, Building::House},
    {'K', Ground::None, Building::TownHall},   {'C', Ground::None, Building::Church},
    {'A', Ground::None, Building::Storehouse}, {'W', Ground::None, Building::Rampart},
    {'P', Ground::None, Building::Parapet},    {'T', Ground::None, Building::Grove},
};

std::optional<Symbol> findSymbol(char symbol) {
    for (const auto& entry : kSymbols) {
        if (entry.symbol == symbol) return entry;
    }
    return std::nullopt;
}

// Takes positions counted from 0 and reports them counted from 1, as text editors do.
std::string where(int line, int column) {
    return "town layout line " + std::to_string(line + 1) + ", column " + std::to_string(column + 1);
}

// One layer of 64 rows of 64 values, a row per line so the file reads like the map.
std::string layerJson(int id, const std::string& name, const std::function<int(int, int)>& value) {
    std::string json = "  {\n   \"id\": " + std::to_string(id) + ",\n   \"name\": \"" + name +
                       "\",\n   \"type\": \"tilelayer\",\n   \"x\": 0,\n   \"y\": 0,\n   \"width\": " +
                       std::to_string(kMapTiles) + ",\n   \"height\": " + std::to_string(kMapTiles) +
                       ",\n   \"opacity\": 1,\n   \"visible\": true,\n   \"data\": [\n";
    for (int row = 0; row < kMapTiles; ++row) {
        json += "    ";
        for (int col = 0; col < kMapTiles; ++col) {
            json += std::to_string(value(col, row));
            const bool last = row == kMapTiles - 1 && col == kMapTiles - 1;
            // JSON allows no comma after the last value, so only the tile at column 63 of row 63
            // goes without one; the other row ends drop just the space.
            if (!last) json += col == kMapTiles - 1 ? "," : ", ";
        }
        json += "\n";
    }
    return json + "   ]\n  }";
}

}  // namespace

std::size_t TownLayout::index(int col, int row) {
    // The column needs its own check: column 64 of row 0 would otherwise give index 64, which is
    // the first tile of row 1.
    if (col < 0 || col >= kMapTiles || row < 0 || row >= kMapTiles) {
        throw std::out_of_range("tile outside the town: " + std::to_string(col) + ", " + std::to_string(row));
    }
    return static_cast<std::size_t>(row * kMapTiles + col);
}

TownLayout TownLayout::parse(std::string_view text) {
    TownLayout layout;
    int row = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const auto line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (row >= kMapTiles) throw std::runtime_error(where(row, 0) + ": more than 64 lines");
        // The length is exact, so a carriage return at the end of a line makes it 65 symbols long
        // and stops the parse.
        if (line.size() != kMapTiles) throw std::runtime_error(where(row, 0) + ": a line holds 64 symbols");
        for (int col = 0; col < kMapTiles; ++col) {
            const auto symbol = findSymbol(line[static_cast<std::size_t>(col)]);
            if (!symbol) throw std::runtime_error(where(row, col) + ": unknown symbol");
            layout.tiles_[index(col, row)] = {symbol->ground, symbol->building};
        }
        ++row;
    }
    if (row != kMapTiles)
        throw std::runtime_error("town layout: 64 lines expected, " + std::to_string(row) + " read");
    return layout;
}

bool TownLayout::isWall(int col, int row, Stage stage) const {
    const auto& tile = tiles_[index(col, row)];
    // The namespace is needed: inside the class, a plain isWall would find this method instead of
    // the shared rule.
    return town::isWall(tile.ground, tile.building, stage);
}

std::string TownLayout::tiledJson(Stage stage) const {
    // The tileset is a single row of tiles: 1 + 9 + 7 = 17 tiles of 32 pixels make it 544 pixels
    // wide.
    const int imageWidth = kTilesetTiles * kTileSize;
    std::string json = "{\n \"type\": \"map\",\n \"version\": \"1.10\",\n \"tiledversion\": \"1.10.2\",\n";
    json += " \"orientation\": \"orthogonal\",\n \"renderorder\": \"right-down\",\n \"infinite\": false,\n";
    json += " \"width\": 64,\n \"height\": 64,\n \"tilewidth\": 32,\n \"tileheight\": 32,\n";
    json += " \"compressionlevel\": -1,\n \"nextlayerid\": 4,\n \"nextobjectid\": 1,\n";
    json += " \"tilesets\": [\n  {\n   \"firstgid\": 1,\n   \"name\": \"town\",\n";
    json +=
        "   \"image\": \"../tools/town/town_tiles.png\",\n   \"imagewidth\": " + std::to_string(imageWidth) +
        ",\n   \"imageheight\": 32,\n   \"tilewidth\": 32,\n   \"tileheight\": 32,\n   \"tilecount\": " +
        std::to_string(kTilesetTiles) + ",\n   \"columns\": " + std::to_string(kTilesetTiles) +
        ",\n   \"margin\": 0,\n   \"spacing\": 0\n  }\n ],\n";
    json += " \"layers\": [\n";
    json +=
        layerJson(1, "ground", [this](int col, int row) { return groundGid(groundAt(col, row)); }) + ",\n";
    json +=
        layerJson(2, "buildings", [this](int col, int row) { return buildingGid(buildingAt(col, row)); }) +
        ",\n";
    // Only this layer depends on the stage. A gateway is written as 0 for the town and 1 for the
    // boss stage, while its "ground" value stays the same in both maps.
    json += layerJson(3, "collision",
                      [this, stage](int col, int row) { return isWall(col, row, stage) ? kWallGid : 0; });
    return json + "\n ]\n}\n";
}

}  // namespace town
