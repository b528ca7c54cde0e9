/*
 * Chooses the size step for a screen and reads back the one in use.
 */
#include "src/util/scaleFactor.h"

#include <algorithm>

#include "src/GlobalData.h"

namespace util {

std::uint32_t scaleFactorFor(std::uint32_t width, std::uint32_t height) {
    if (width > 1280) {
        return 3;
    }
    // Height matters only here: 800 by 600 gives 2.
    if (width == 1280 || width > 890 || height > 490) {
        return 2;
    }
    return 1;
}

int scaleFactor() {
    const GlobalData* data = GlobalData::GetInstance();
    return data != nullptr ? std::clamp(static_cast<int>(data->SCALE_FACTOR()), 1, 3) : 1;
}

}  // namespace util
