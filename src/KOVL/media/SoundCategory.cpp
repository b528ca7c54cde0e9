/*
 * Computes the curved category volume; base 1, which would divide by zero, stays linear.
 */
#include "src/KOVL/media/SoundCategory.h"

#include <cmath>

namespace kovl {

double SoundCategory::volume() const {
    if (base == 1.0) {
        return stored_;
    }
    // Base 4 and stored 0.5 give (2 - 1) / 3, about 0.33.
    return (std::pow(base, stored_) - 1.0) / (base - 1.0);
}

}  // namespace kovl
