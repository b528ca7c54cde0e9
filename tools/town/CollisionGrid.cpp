/*
 * Turns the wall layer of a Tiled JSON map into a flat grid and answers tile queries on it. The
 * layer's shape and number types are checked before the grid is filled. Both lookups rest on
 * contains: value throws outside the grid, while isFree returns false, which lets regionFrom probe
 * past the edges without bounds checks of its own.
 */
#include "tools/town/CollisionGrid.h"

#include <deque>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace town {

CollisionGrid CollisionGrid::fromTiledJson(std::string_view json) {
    // With exceptions off, bad JSON comes back as a discarded value, tested next.
    const auto map = nlohmann::json::parse(json, nullptr, false);
    if (map.is_discarded() || !map.is_object()) throw std::runtime_error("the map is not a JSON object");
    if (!map.contains("layers") || !map["layers"].is_array())
        throw std::runtime_error("the map has no layers");
    const nlohmann::json* collision = nullptr;
    for (const auto& layer : map["layers"]) {
        if (layer.is_object() && layer.value("name", "") == "collision") collision = &layer;
    }
    if (!collision) throw std::runtime_error("the map has no \"collision\" layer");
    if (!collision->contains("data") || !(*collision)["data"].is_array() || !collision->contains("width") ||
        !(*collision)["width"].is_number_integer()) {
        throw std::runtime_error("the \"collision\" layer has no width or no data");
    }
    const auto& data = (*collision)["data"];
    const int width = (*collision)["width"].get<int>();
    // The width test comes first so the remainder never divides by zero. Twelve values at width 5
    // leave 2 over and are refused; an empty array passes and gives zero rows.
    if (width <= 0 || data.size() % static_cast<std::size_t>(width) != 0) {
        throw std::runtime_error("the \"collision\" layer does not hold whole rows");
    }
    for (const auto& value : data) {
        if (!value.is_number_integer())
            throw std::runtime_error("the \"collision\" layer holds a non-number");
    }
    CollisionGrid grid;
    grid.columns_ = width;
    grid.rows_ = static_cast<int>(data.size()) / width;
    for (const auto& value : data) grid.values_.push_back(value.get<int>());
    return grid;
}

bool CollisionGrid::contains(const Tile& tile) const {
    return tile.first >= 0 && tile.first < columns_ && tile.second >= 0 && tile.second < rows_;
}

int CollisionGrid::value(const Tile& tile) const {
    if (!contains(tile)) throw std::out_of_range("tile outside the map");
    // With 64 columns, tile (3, 2) is at 2 * 64 + 3 = 131.
    return values_[static_cast<std::size_t>(tile.second * columns_ + tile.first)];
}

bool CollisionGrid::isFree(const Tile& tile) const {
    return contains(tile) && value(tile) == 0;
}

std::set<Tile> CollisionGrid::regionFrom(const Tile& start) const {
    std::set<Tile> region;
    if (!isFree(start)) return region;
    std::deque<Tile> open{start};
    region.insert(start);
    while (!open.empty()) {
        // Copies the tile, since pop_front destroys the queue's element.
        const auto [col, row] = open.front();
        open.pop_front();
        for (const Tile& next :
             {Tile{col + 1, row}, Tile{col - 1, row}, Tile{col, row + 1}, Tile{col, row - 1}}) {
            // Marking a tile when it is queued, not when it is taken out, keeps it from being
            // queued twice, so the loop ends.
            if (isFree(next) && region.insert(next).second) open.push_back(next);
        }
    }
    return region;
}

}  // namespace town
