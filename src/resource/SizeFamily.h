#pragma once

#include <array>
#include <string_view>

#include "src/resource/Asset.h"

namespace resource {

// A picture made in several sizes and the variant its screen takes at each SCALE_FACTOR.
struct SizeFamily {
    std::string_view stem;                   // "FINAL_BACK"
    std::array<const Asset*, 3> byScale;     // the variant at SCALE_FACTOR 1, 2 and 3
    const Asset* iphone5AtScale2 = nullptr;  // replaces the SCALE_FACTOR 2 choice on an "iphone5"

    // The variant for SCALE_FACTOR (clamped to 1..3) and the DEVICE record's device class.
    const Asset& at(int scaleFactor, std::string_view device = {}) const;
};

}  // namespace resource
