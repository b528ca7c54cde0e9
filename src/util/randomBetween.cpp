#include "src/util/randomBetween.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Random.h"
#include "src/GlobalData.h"

namespace util {

int randomBetween(int min, int max) {
    double u = GlobalData::runRandom().uniform();
    double span = static_cast<double>(max) - min + 1;
    double drawn = std::floor(u * span) + min;
    // u * span can round up to span itself when u is just below 1.
    return static_cast<int>(max >= min ? std::min(drawn, static_cast<double>(max)) : drawn);
}

}  // namespace util
