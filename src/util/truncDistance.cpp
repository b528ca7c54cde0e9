#include "src/util/truncDistance.h"

#include <cmath>
#include <limits>

namespace util {

int truncDistance(double x1, double y1, double x2, double y2) {
    double distance = std::trunc(std::hypot(x2 - x1, y2 - y1));
    // Out of range (or not a number) only for points that are not on any map: report them as far away.
    if (!(distance <= std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(distance);
}

}  // namespace util
