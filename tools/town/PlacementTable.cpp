/*
 * Reads placement rows and works out which map tiles each object covers. parse cuts the text into
 * lines and fields, converts them through helpers that throw with the line number, and keeps the
 * rows in file order. From a parsed row, sweep widens a run's box over its whole travel, and
 * tilesUnder turns those pixels into tiles clamped to the map.
 */
#include "tools/town/PlacementTable.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace town {

namespace {

std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        const auto tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        // The field is stored before this test, so a line ending in a tab yields a last empty
        // field, and the result has one field more than the line has tabs.
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

int toInt(std::string_view field, const std::string& where) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12px" or a carriage return left on the last field.
    if (error != std::errc{} || end != field.data() + field.size()) {
        throw std::runtime_error(where + ": not a number: \"" + std::string(field) + "\"");
    }
    return value;
}

PlacementKind toKind(std::string_view field, const std::string& where) {
    if (field == "reach") return PlacementKind::Reach;
    if (field == "ground") return PlacementKind::Ground;
    if (field == "run_h") return PlacementKind::RunH;
    if (field == "run_v") return PlacementKind::RunV;
    if (field == "float") return PlacementKind::Float;
    throw std::runtime_error(where + ": unknown kind \"" + std::string(field) + "\"");
}

Stage toStage(std::string_view field, const std::string& where) {
    if (field == "town") return Stage::Town;
    if (field == "boss") return Stage::Boss;
    throw std::runtime_error(where + ": unknown stage \"" + std::string(field) + "\"");
}

// Rounds down, where plain division rounds towards zero: -1 / 32 is 0, but here -((1 + 31) / 32)
// gives -1, so a pixel left of the map is not taken for column 0. The divisor must be positive.
int floorDiv(int value, int divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

}  // namespace

std::vector<Tile> tilesUnder(const PixelRect& rect) {
    std::vector<Tile> tiles;
    if (rect.w <= 0 || rect.h <= 0) return tiles;
    const int firstCol = std::max(0, floorDiv(rect.x, kTileSize));
    // The last covered pixel is x + w - 1, so a box at x 0 and 32 wide ends in column 0. A
    // rectangle wholly off the map gets a last index below its first, and the loops add nothing.
    const int lastCol = std::min(kMapTiles - 1, floorDiv(rect.x + rect.w - 1, kTileSize));
    const int firstRow = std::max(0, floorDiv(rect.y, kTileSize));
    const int lastRow = std::min(kMapTiles - 1, floorDiv(rect.y + rect.h - 1, kTileSize));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstCol; col <= lastCol; ++col) tiles.emplace_back(col, row);
    }
    return tiles;
}

PixelRect Placement::sweep() const {
    auto rect = box();
    if (kind == PlacementKind::RunH) {
        const int left = std::min(rect.x, kTileSize * end) - 1;
        const int right = std::max(rect.x, kTileSize * end) + 1;
        // The span holds every left edge the box takes, and the box's own width is added to it.
        // With x 64, w 20 and end 5, left is 63, right is 161 and the width is 98 + 20 = 118.
        return {left, rect.y, right - left + rect.w, rect.h};
    }
    if (kind == PlacementKind::RunV) {
        const int top = std::min(rect.y, kTileSize * end) - 1;
        const int bottom = std::max(rect.y, kTileSize * end) + 1;
        return {rect.x, top, rect.w, bottom - top + rect.h};
    }
    return rect;
}

std::vector<Tile> Placement::tiles() const {
    return tilesUnder(sweep());
}

std::string Placement::label() const {
    return name + " (" + std::to_string(col) + ", " + std::to_string(row) + ")";
}

PlacementTable PlacementTable::parse(std::string_view text) {
    PlacementTable table;
    bool headerSeen = false;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const auto line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        // Skipped lines are still counted, so the reported number matches the line in the file.
        // The first line left after them is taken as the header without being read.
        if (line.empty() || line.front() == '#') continue;
        if (!headerSeen) {
            headerSeen = true;
            continue;
        }
        const std::string where = "placements line " + std::to_string(lineNumber);
        const auto fields = splitTabs(line);
        if (fields.size() != 10) throw std::runtime_error(where + ": 10 fields expected");
        Placement placement;
        placement.name = std::string(fields[0]);
        placement.kind = toKind(fields[1], where);
        placement.stage = toStage(fields[2], where);
        placement.col = toInt(fields[3], where);
        placement.row = toInt(fields[4], where);
        placement.dx = toInt(fields[5], where);
        placement.dy = toInt(fields[6], where);
        placement.w = toInt(fields[7], where);
        placement.h = toInt(fields[8], where);
        const bool run = placement.kind == PlacementKind::RunH || placement.kind == PlacementKind::RunV;
        // Refuses both mismatches: a run whose end is "-" and any other kind that gives an end.
        if (run != (fields[9] != "-")) throw std::runtime_error(where + ": only runs have an end");
        if (run) placement.end = toInt(fields[9], where);
        if (placement.w <= 0 || placement.h <= 0) throw std::runtime_error(where + ": empty hitbox");
        table.placements_.push_back(std::move(placement));
    }
    return table;
}

// Returns copies in table order, since several rows may share a name; an unknown name gives an
// empty list.
std::vector<Placement> PlacementTable::named(std::string_view name) const {
    std::vector<Placement> found;
    std::copy_if(placements_.begin(), placements_.end(), std::back_inserter(found),
                 [name](const Placement& placement) { return placement.name == name; });
    return found;
}

}  // namespace town
