/*
 * Turns musical and clock units into hertz and frames, and gives the envelopes as plain functions
 * of time in seconds. An envelope does nothing alone: shape samples it once per frame and
 * multiplies it into a buffer, and addInto then layers such buffers.
 */
#include "tools/soundgen/dsp/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Rounds to the nearest frame, so 0.04 s gives 1764; negative times give 0.
std::size_t framesOf(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate));
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

double attackDecay(double t, double attack, double decay) {
    if (t < 0.0) {
        return 0.0;
    }
    // With a zero attack this branch is never taken, so nothing is divided by zero.
    if (t < attack) {
        return t / attack;
    }
    return std::exp(-(t - attack) / decay);
}

double attackRelease(double t, double attack, double release, double length) {
    if (t < 0.0 || t >= length) {
        return 0.0;
    }
    const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    const double fall = release > 0.0 ? std::min(1.0, (length - t) / release) : 1.0;
    // Taking the smaller ramp lets them overlap in short notes: with attack, release and length
    // all 0.1, the gain peaks at 0.5 halfway.
    return std::min(rise, fall);
}

double bump(double t, double length) {
    if (t <= 0.0 || t >= length) {
        return 0.0;
    }
    return 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * t / length);
}

Mono whiteNoise(double seconds, Random& random) {
    Mono out(framesOf(seconds));
    for (float& s : out) {
        s = random.bipolar();
    }
    return out;
}

void shape(Mono& samples, const std::function<double(double)>& gain) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= static_cast<float>(gain(static_cast<double>(i) / kSampleRate));
    }
}

void addInto(Mono& a, const Mono& b, std::size_t startFrame, float gain) {
    if (a.size() < startFrame + b.size()) {
        a.resize(startFrame + b.size(), 0.0f);
    }
    for (std::size_t i = 0; i < b.size(); ++i) {
        a[startFrame + i] += b[i] * gain;
    }
}

}  // namespace soundgen
