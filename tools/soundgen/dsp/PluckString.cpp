/*
 * Synthesises a plucked string with a delay line that feeds back on itself. The line starts as
 * filtered noise, and each trip round it is averaged, tuned by an all-pass and slightly reduced,
 * so high harmonics die away sooner than low ones.
 */
#include "tools/soundgen/dsp/PluckString.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

PluckString::PluckString(double hz, double decaySeconds, double brightness)
    : hz_(std::clamp(hz, 20.0, 4000.0)),
      decaySeconds_(std::max(decaySeconds, 0.01)),
      brightness_(std::clamp(brightness, 0.0, 1.0)) {}

Mono PluckString::render(double seconds, Random& random) const {
    // The averaging filter delays by half a sample; a first-order all-pass supplies the fraction.
    const double loopDelay = kSampleRate / hz_ - 0.5;
    auto length = static_cast<std::size_t>(std::floor(loopDelay));
    double fraction = loopDelay - static_cast<double>(length);
    // Keeps the fraction off the bottom of its range: a delay of 100.05 becomes 99 samples plus
    // 1.05.
    if (fraction < 0.1 && length > 2) {
        --length;
        fraction += 1.0;
    }
    const double allPass = (1.0 - fraction) / (1.0 + fraction);
    // The level falls by 60 dB over decaySeconds_: 100 Hz for 2 s is 200 trips, each multiplied by
    // about 0.966.
    const double loss = std::pow(10.0, -3.0 / (hz_ * decaySeconds_));

    Mono line(length);
    double smooth = 0.0;
    const double pick = 0.15 + 0.85 * brightness_;
    for (float& s : line) {
        smooth += pick * (random.bipolar() - smooth);
        s = static_cast<float>(smooth);
    }
    // Plucking a fifth of the way along the string removes the harmonics that have a node there.
    const std::size_t pluckPoint = std::max<std::size_t>(1, length / 5);
    // Runs from the end down so that each subtracted sample is still the unchanged one.
    for (std::size_t i = length; i-- > pluckPoint;) {
        line[i] -= 0.8f * line[i - pluckPoint];
    }

    Mono out(static_cast<std::size_t>(seconds * kSampleRate));
    std::size_t index = 0;
    double previous = 0.0, apIn = 0.0, apOut = 0.0;
    for (float& sample : out) {
        const double delayed = line[index];
        sample = static_cast<float>(delayed);
        const double averaged = 0.5 * (delayed + previous);
        previous = delayed;
        const double tuned = allPass * averaged + apIn - allPass * apOut;
        apIn = averaged;
        apOut = tuned;
        // The cell just played is overwritten with its value for the next trip.
        line[index] = static_cast<float>(loss * tuned);
        index = (index + 1) % length;
    }
    return out;
}

}  // namespace soundgen
