#pragma once

#include "platform/space/Point.h"

namespace platform {

// Lays cells out row by row: with C columns of cells w by h and gaps gx and gy, slot i lies at
// ((i mod C) * (w + gx), floor(i / C) * (h + gy)).
class CellGrid {
  public:
    CellGrid(int columns, float cellWidth, float cellHeight, float gapX, float gapY);
    Point slot(int index) const;
    int columns() const { return columns_; }

  private:
    int columns_;
    float pitchX_;
    float pitchY_;
};

}  // namespace platform
