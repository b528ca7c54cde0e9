/*
 * Derives second-order filter coefficients from a frequency and a Q, and runs samples through
 * them. Each shape method gets its cosine and alpha from angleOf and passes raw coefficients to
 * set, which divides them by a0 so that process needs no division.
 */
#include "tools/soundgen/dsp/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

Biquad::Angle Biquad::angleOf(double hz, double q) {
    // Keeps the frequency above zero and just under half the sample rate; the floor on q avoids a
    // division by zero.
    const double nyquistSafe = std::clamp(hz, 5.0, kSampleRate * 0.49);
    const double w = 2.0 * std::numbers::pi * nyquistSafe / kSampleRate;
    return {std::cos(w), std::sin(w) / (2.0 * std::max(q, 0.05))};
}

void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::lowPass(double hz, double q) {
    const auto [c, alpha] = angleOf(hz, q);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::highPass(double hz, double q) {
    const auto [c, alpha] = angleOf(hz, q);
    set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::bandPass(double hz, double q) {
    const auto [c, alpha] = angleOf(hz, q);
    set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::peaking(double hz, double q, double gainDb) {
    const auto [c, alpha] = angleOf(hz, q);
    // The divisor is 40 because the gain at the centre is a squared: 6 dB gives a = 1.41 and a
    // gain of 2.
    const double a = std::pow(10.0, gainDb / 40.0);
    set(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a);
}

float Biquad::process(float in) {
    const double out = b0_ * in + z1_;
    // Must come before the next line, as it needs the old z2_.
    z1_ = b1_ * in - a1_ * out + z2_;
    z2_ = b2_ * in - a2_ * out;
    return static_cast<float>(out);
}

void Biquad::processInPlace(Mono& samples) {
    for (float& s : samples) {
        s = process(s);
    }
}

void Biquad::processLoop(Mono& samples) {
    for (float s : samples) {
        process(s);
    }
    processInPlace(samples);
}

}  // namespace soundgen
