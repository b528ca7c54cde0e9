/*
 * Maps a cell index to a position by remainder and quotient; at least one column keeps the
 * division defined.
 */
#include "platform/space/CellGrid.h"

#include <algorithm>

namespace platform {

CellGrid::CellGrid(int columns, float cellWidth, float cellHeight, float gapX, float gapY)
    : columns_(std::max(columns, 1)), pitchX_(cellWidth + gapX), pitchY_(cellHeight + gapY) {}

Point CellGrid::slot(int index) const {
    // Negative indexes land on slot 0.
    int i = std::max(index, 0);
    return {static_cast<float>(i % columns_) * pitchX_, static_cast<float>(i / columns_) * pitchY_};
}

}  // namespace platform
