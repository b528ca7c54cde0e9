#pragma once

namespace util {

// The distance between (x1, y1) and (x2, y2), truncated toward zero to an integer.
int truncDistance(double x1, double y1, double x2, double y2);

}  // namespace util
