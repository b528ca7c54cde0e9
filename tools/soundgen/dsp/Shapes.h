#pragma once

#include <cstddef>
#include <functional>

#include "tools/soundgen/dsp/Random.h"
#include "tools/soundgen/dsp/Signal.h"

// Small building blocks shared by every sound: pitch, time, envelopes and noise.
namespace soundgen {

double midiToHz(double note);
std::size_t framesOf(double seconds);
double lerp(double a, double b, double t);

// Rises linearly over attack seconds, then falls exponentially with the given time constant.
double attackDecay(double t, double attack, double decay);
// Rises over attack, holds, then falls linearly to 0 over release by the end of length seconds.
double attackRelease(double t, double attack, double release, double length);
// A smooth bump over [0, length]: 0 at both ends, 1 in the middle (raised cosine).
double bump(double t, double length);

Mono whiteNoise(double seconds, Random& random);
// Multiplies every sample by shape(t), t in seconds from the start.
void shape(Mono& samples, const std::function<double(double)>& gain);
// Adds b into a starting at a frame, growing a when needed.
void addInto(Mono& a, const Mono& b, std::size_t startFrame, float gain = 1.0f);

}  // namespace soundgen
