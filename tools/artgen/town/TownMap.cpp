/*
 * Loads the town's two tile layers from JSON and derives from them what the painters need: a lot
 * number for each building tile and a distance from land for each water tile. Both derived grids
 * are computed once while loading, and the queries afterwards only look them up. All the grids are
 * stored row by row and share one index, so they must have the same size.
 */
#include "tools/artgen/town/TownMap.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace artgen::town {

namespace {

// Finds the first layer with this name and checks its tile count, because later lookups index the
// grids without checking their length. The result refers into the given map, which must outlive
// it.
const nlohmann::json& layerNamed(const nlohmann::json& map, const std::string& name) {
    for (const auto& layer : map.at("layers")) {
        if (layer.value("name", "") == name) {
            if (layer.at("data").size() != static_cast<std::size_t>(kMapTiles * kMapTiles)) {
                throw std::runtime_error("the town map's \"" + name + "\" layer is not 64 x 64");
            }
            return layer;
        }
    }
    throw std::runtime_error("the town map has no \"" + name + "\" layer");
}

// House lots are about four tiles wide and up to four deep.
constexpr int kLotWidth = 4;
constexpr int kLotDepth = 4;

}  // namespace

TownMap TownMap::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the town map " + path);
    // With exceptions switched off, the parser reports bad input as a discarded value, which the
    // next line turns into an error naming the file.
    const auto map = nlohmann::json::parse(in, nullptr, false);
    if (map.is_discarded()) throw std::runtime_error("the town map " + path + " is not JSON");
    TownMap town;
    for (const auto& gid : layerNamed(map, "ground").at("data"))
        town.ground_.push_back(::town::groundFromGid(gid));
    for (const auto& gid : layerNamed(map, "buildings").at("data")) {
        town.buildings_.push_back(::town::buildingFromGid(gid));
    }
    // Both steps read the layers and size their grids by ground_, so they must come after the two
    // loops above.
    town.splitIntoLots();
    town.measureSea();
    return town;
}

Ground TownMap::ground(int col, int row) const {
    return ground_[index(std::clamp(col, 0, kMapTiles - 1), std::clamp(row, 0, kMapTiles - 1))];
}

Building TownMap::building(int col, int row) const {
    return inside(col, row) ? buildings_[index(col, row)] : Building::None;
}

bool TownMap::isWall(int col, int row) const {
    return ::town::isWall(ground(col, row), building(col, row), ::town::Stage::Town);
}

bool TownMap::isLand(int col, int row) const {
    const auto kind = ground(col, row);
    return kind != Ground::Sea && kind != Ground::Shallows;
}

int TownMap::lot(int col, int row) const {
    return inside(col, row) ? lots_[index(col, row)] : -1;
}

int TownMap::seaDepth(int col, int row) const {
    return inside(col, row) ? seaDepth_[index(col, row)] : 6;
}

// Each block of one kind of building is one lot, except house blocks: those are cut into lots counted
// from the block's top-left tile.
void TownMap::splitIntoLots() {
    lots_.assign(ground_.size(), -1);
    int blocks = 0;
    for (int row = 0; row < kMapTiles; ++row) {
        for (int col = 0; col < kMapTiles; ++col) {
            // -1 marks open ground as well as building tiles not reached yet, so a block is
            // numbered only from the first of its tiles that the scan meets.
            if (!hasBuilding(col, row) || lots_[index(col, row)] != -1) continue;
            const auto kind = building(col, row);
            std::vector<std::pair<int, int>> block{{col, row}};
            // Zero is a passing mark that keeps a tile from being added twice; the real number
            // needs the block's left and top edges, known only once the block is complete.
            lots_[index(col, row)] = 0;
            for (std::size_t next = 0; next < block.size(); ++next) {
                // The list grows while it is walked, so the pair is copied: a reference into it
                // could dangle after emplace_back.
                const auto [c, r] = block[next];
                for (const auto& [nc, nr] : {std::pair{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}}) {
                    if (inside(nc, nr) && building(nc, nr) == kind && lots_[index(nc, nr)] == -1) {
                        lots_[index(nc, nr)] = 0;
                        block.emplace_back(nc, nr);
                    }
                }
            }
            int left = kMapTiles, top = kMapTiles;
            for (const auto& [c, r] : block) {
                left = std::min(left, c);
                top = std::min(top, r);
            }
            const bool houses = kind == Building::House;
            for (const auto& [c, r] : block) {
                // In a house block whose left is 10 and top is 5, the tile (15, 10) gets 5 / 4 = 1
                // across and 1 down, so part 65. On a 64-tile map the largest part is 15 * 64 + 15
                // = 975, well below the 4096 numbers set aside for each block.
                const int part = houses ? ((c - left) / kLotWidth) * 64 + (r - top) / kLotDepth : 0;
                lots_[index(c, r)] = blocks * 4096 + part;
            }
            ++blocks;
        }
    }
}

// Spreads outwards from all land tiles at once, one step at a time in four directions, so the
// first depth a water tile gets is its shortest. Tiles not reached within five steps keep the
// starting value of 6.
void TownMap::measureSea() {
    seaDepth_.assign(ground_.size(), 6);
    std::deque<std::pair<int, int>> open;
    for (int row = 0; row < kMapTiles; ++row) {
        for (int col = 0; col < kMapTiles; ++col) {
            if (isLand(col, row)) {
                seaDepth_[index(col, row)] = 0;
                open.emplace_back(col, row);
            }
        }
    }
    while (!open.empty()) {
        const auto [c, r] = open.front();
        open.pop_front();
        const int depth = seaDepth_[index(c, r)] + 1;
        if (depth >= 6) continue;
        for (const auto& [nc, nr] : {std::pair{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}}) {
            if (inside(nc, nr) && seaDepth_[index(nc, nr)] > depth) {
                seaDepth_[index(nc, nr)] = depth;
                open.emplace_back(nc, nr);
            }
        }
    }
}

}  // namespace artgen::town
