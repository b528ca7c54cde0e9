#include "tools/soundgen/dsp/Oscillator.h"

#include <cmath>
#include <numbers>

#include "tools/soundgen/dsp/Signal.h"

namespace soundgen {
namespace {

// The polynomial correction that removes most of the aliasing of a hard edge at phase 0.
double blep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float Oscillator::next(double hz) {
    const double step = std::fabs(hz) / kSampleRate;
    double value = 0.0;
    switch (wave_) {
        case Wave::Sine:
            value = std::sin(2.0 * std::numbers::pi * phase_);
            break;
        case Wave::Saw:
            value = 2.0 * phase_ - 1.0 - blep(phase_, step);
            break;
        case Wave::Triangle:
            // Only its slope breaks, so its aliasing is faint without correction.
            value = 4.0 * std::fabs(phase_ - 0.5) - 1.0;
            break;
    }
    phase_ += step;
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}

}  // namespace soundgen
