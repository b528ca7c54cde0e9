/*
 * Picks one asset of a family from the scale and the device class.
 */
#include "src/resource/SizeFamily.h"

#include <algorithm>

namespace resource {

const Asset& SizeFamily::at(int scaleFactor, std::string_view device) const {
    const int scale = std::clamp(scaleFactor, 1, 3);
    // The null test lets families without an iphone5 exception fall through to byScale.
    if (scale == 2 && iphone5AtScale2 != nullptr && device == "iphone5") return *iphone5AtScale2;
    return *byScale[static_cast<std::size_t>(scale - 1)];
}

}  // namespace resource
