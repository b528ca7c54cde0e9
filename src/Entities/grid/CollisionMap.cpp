/*
 * Turns a JSON map into the forms the level needs: text rows, a number grid for path finding and a
 * solid wall layer. The input is checked first and flattened to text, and both the grid and the
 * wall layer are built from that same text, so they agree on every tile. Problems found in the map
 * are reported as MapError before the stored state is replaced. The grid and the walkable list are
 * shared with the finders, so a new map gets new objects instead of changing the old ones.
 */
#include "src/Entities/grid/CollisionMap.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/assets/AssetStore.h"
#include "platform/video/TextureCache.h"
#include "src/resource/Resource.h"

namespace {

using nlohmann::json;

// Tile values stay within what the wall layer keeps, so both users of a map see the same walls.
constexpr std::uint64_t kLargestTileValue = std::numeric_limits<std::int32_t>::max();
// Value 0 is no tile: the wall layer's tiles start at 1.
constexpr int kFirstWallTile = 1;

// The values of one "collision" layer, checked.
struct CollisionLayer {
    std::vector<std::uint32_t> values;
    std::size_t width = 0;
};

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Accepts whole numbers from 1 to 2147483647. A value such as 32.0 is stored by the JSON library
// as floating point and is refused. An unsigned value too large for 64 signed bits turns negative
// in the conversion, so the test against zero refuses it too.
std::uint32_t positiveDimension(const json& owner, std::string_view key, std::string_view where) {
    auto found = owner.find(key);
    if (found == owner.end() || !found->is_number_integer() || found->get<std::int64_t>() <= 0 ||
        found->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
        throw MapError(std::string(where) + " has no positive whole " + quoted(key));
    }
    return found->get<std::uint32_t>();
}

std::uint32_t tileValue(const json& value, std::size_t index) {
    // The parser stores non-negative whole numbers as unsigned and negative ones as signed; the
    // second test also admits a signed value that is not negative. The type is settled before the
    // conversion below, so 1.5 is refused and not cut to 1.
    bool whole = value.is_number_unsigned() || (value.is_number_integer() && value.get<std::int64_t>() >= 0);
    if (!whole || value.get<std::uint64_t>() > kLargestTileValue) {
        throw MapError("value " + std::to_string(index) + " of the \"collision\" layer (" + value.dump() +
                       ") is not a tile value");
    }
    return value.get<std::uint32_t>();
}

CollisionLayer readCollisionLayer(const json& layer) {
    CollisionLayer read;
    read.width = positiveDimension(layer, "width", "the \"collision\" layer");
    auto data = layer.find("data");
    if (data == layer.end() || !data->is_array()) {
        throw MapError("the \"collision\" layer has no \"data\" array");
    }
    // The row count comes from the data alone: 12 values at width 4 make 3 rows, while 13 are
    // refused. Empty data needs its own test because 0 divides evenly by any width. The width is
    // already known to be positive, so the remainder is defined.
    if (data->empty() || data->size() % read.width != 0) {
        throw MapError("the \"collision\" layer's " + std::to_string(data->size()) +
                       " values do not make whole rows of " + std::to_string(read.width));
    }
    read.values.reserve(data->size());
    for (const json& value : *data) {
        // The number of values read so far is also the index of the current one, which the error
        // message reports.
        read.values.push_back(tileValue(value, read.values.size()));
    }
    return read;
}

bool isCollisionLayer(const json& layer) {
    // An odd entry in "layers" is passed over, not treated as an error. The type tests come first
    // because get_ref throws on a value that is not a string.
    if (!layer.is_object()) {
        return false;
    }
    auto name = layer.find("name");
    return name != layer.end() && name->is_string() && name->get_ref<const std::string&>() == "collision";
}

json parseMap(std::string_view text) {
    try {
        return json::parse(text);
    } catch (const json::exception& error) {
        // Callers then have one error type to handle, whether the text is broken JSON or a
        // readable map with bad contents.
        throw MapError(std::string("not a readable JSON map: ") + error.what());
    }
}

}  // namespace

// Both pointers start with empty objects, so the accessors and getCurrentStar can be used before a
// map has been read.
CollisionMap::CollisionMap()
    : collisionGrid_(std::make_shared<const LevelGrid>()),
      acceptableTiles_(std::make_shared<platform::PathFinder::Walkable>()) {}

std::unique_ptr<platform::TileLayer> CollisionMap::read(std::string_view text,
                                                        const platform::Texture* tileset) {
    json map = parseMap(text);
    if (!map.is_object()) {
        throw MapError("the map is not a JSON object");
    }
    auto layers = map.find("layers");
    if (layers == map.end() || !layers->is_array()) {
        throw MapError("the map has no \"layers\" array");
    }
    std::optional<CollisionLayer> collision;
    for (const json& layer : *layers) {
        if (isCollisionLayer(layer)) {
            // Each matching layer is checked as it is met, so a malformed one fails the read even
            // if a good one follows it.
            collision = readCollisionLayer(layer);
        }
    }
    if (!collision) {
        throw MapError("the map has no \"collision\" layer");
    }
    // Read before any member is replaced, so a bad tile size leaves the previous map in place.
    int tileWidth = static_cast<int>(positiveDimension(map, "tilewidth", "the map"));
    int tileHeight = static_cast<int>(positiveDimension(map, "tileheight", "the map"));

    std::string rows = set_tiledata(collision->values, collision->width);
    // The grid must be built before the move below, which gives the text to currentGridLevel_;
    // from there on the member is used, not rows.
    createCollisionGrid(rows);
    currentGridLevel_ = std::move(rows);
    auto walls = std::make_unique<platform::TileLayer>(currentGridLevel_, tileset, tileWidth, tileHeight,
                                                       kFirstWallTile);
    walls->solid = true;
    return walls;
}

std::unique_ptr<platform::TileLayer> CollisionMap::readAsset(const platform::AssetStore& assets,
                                                             platform::TextureCache& textures,
                                                             const resource::Asset& map) {
    auto bytes = assets.find(map.packName);
    if (!bytes) {
        throw MapError("the embedded map " + std::string(map.constant) + " (" + std::string(map.packName) +
                       ") is missing");
    }
    // The view only points at the asset's bytes, so they must stay alive until read returns.
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    return read(text, textures.get(resource::Resource::LEVEL1_COLLISION.packName));
}

std::string CollisionMap::set_tiledata(std::span<const std::uint32_t> values, std::size_t width) {
    std::string rows;
    rows.reserve(values.size() * 3);
    for (std::size_t i = 0; i < values.size(); ++i) {
        rows += std::to_string(values[i]);
        rows += ',';
        // With values 0, 2, 1, 0 and width 2 the loop writes "0,2,\n1,0,\n", and the cut after it
        // leaves "0,2,\n1,0". Splitting that gives a first row of 0, 2, 0 and a last row of 1, 0.
        if (width != 0 && (i + 1) % width == 0) {
            rows += '\n';
        }
    }
    // The final comma and line break.
    rows.resize(rows.size() >= 2 ? rows.size() - 2 : 0);
    return rows;
}

void CollisionMap::createCollisionGrid(std::string_view rows) {
    // splitRows may throw, so its result is complete before either member changes. Finders that
    // share the old grid and list keep them unchanged.
    auto grid = std::make_shared<const LevelGrid>(splitRows(rows));
    collisionGrid_ = std::move(grid);
    acceptableTiles_ = std::make_shared<platform::PathFinder::Walkable>();
}

LevelGrid CollisionMap::splitRows(std::string_view text) {
    LevelGrid grid;
    std::size_t lineStart = 0;
    while (true) {
        std::size_t lineEnd = text.find('\n', lineStart);
        // On the last line lineEnd is npos, and substr cuts the oversized length to the end of the
        // text. Empty text therefore still gives one row holding a single 0.
        std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        auto& row = grid.emplace_back();
        std::size_t pieceStart = 0;
        while (true) {
            std::size_t pieceEnd = line.find(',', pieceStart);
            std::string_view piece = line.substr(pieceStart, pieceEnd - pieceStart);
            std::uint32_t value = 0;
            if (!piece.empty()) {
                auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
                // from_chars stops at the first character it cannot use, so "12x" would pass as 12
                // without the end test. A minus sign, a space or a number beyond 32 bits is
                // refused as well.
                if (error != std::errc{} || end != piece.data() + piece.size()) {
                    throw MapError("row " + std::to_string(grid.size() - 1) + " holds " + quoted(piece) +
                                   ", not a tile value");
                }
            }
            row.push_back(value);
            if (pieceEnd == std::string_view::npos) {
                break;
            }
            pieceStart = pieceEnd + 1;
        }
        if (lineEnd == std::string_view::npos) {
            break;
        }
        lineStart = lineEnd + 1;
    }
    return grid;
}

std::unique_ptr<platform::PathFinder> CollisionMap::getCurrentStar() {
    // The list is the shared one and grows with each call: after two calls on the same map it
    // holds 0, 2, 0, 2.
    acceptableTiles_->push_back(kFreeTile);
    acceptableTiles_->push_back(kPathOnlyTile);
    auto finder = std::make_unique<platform::PathFinder>(acceptableTiles_, kSearchBudget);
    finder->setGrid(collisionGrid_);
    return finder;
}
