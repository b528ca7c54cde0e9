#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/space/PathFinder.h"
#include "src/Entities/grid/CollisionMap.h"

// Any bytes are read as a map; a readable one is then searched corner to corner, slice by slice, so the
// finder walks whatever grid the map gave. Anything but a MapError escaping is a fault.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    CollisionMap map;
    try {
        auto walls = map.read(text, nullptr);
        const LevelGrid& grid = *map.collisionGrid();
        auto finder = map.getCurrentStar();
        int lastRow = static_cast<int>(grid.size()) - 1;
        int lastColumn = static_cast<int>(grid.back().size()) - 1;
        finder->beginSearch({0, 0}, {lastColumn, lastRow});
        for (int slice = 0; slice < 200 && finder->searching(); ++slice) {
            finder->continueSearch();
        }
        walls->solidAt(lastColumn, lastRow);
    } catch (const MapError&) {
    }
    try {
        map.createCollisionGrid(text);
    } catch (const MapError&) {
    }
    return 0;
}
