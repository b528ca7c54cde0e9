/*
 * Converts beats to frames and mixes each sound at its place on a stereo signal.
 */
#include "tools/soundgen/instruments/Arrangement.h"

#include <cmath>

#include "tools/soundgen/dsp/Shapes.h"

namespace soundgen {
namespace {

// Whole frames per beat keep every bar, and so the loop, an exact number of frames long.
std::size_t framesPerBeatAt(double beatsPerMinute) {
    return framesOf(60.0 / beatsPerMinute);
}

}  // namespace

// The signal must be initialized last, as its length calls frameOf, which reads framesPerBeat_.
// The beat's seconds come from the rounded frame count: 130 beats per minute gives 20354 frames,
// not 20353.85, so note lengths and positions agree.
Arrangement::Arrangement(double beatsPerMinute, double lengthInBeats, bool looped, double tailSeconds)
    : secondsPerBeat_(static_cast<double>(framesPerBeatAt(beatsPerMinute)) / kSampleRate),
      framesPerBeat_(framesPerBeatAt(beatsPerMinute)),
      leadIn_(framesOf(0.04)),
      looped_(looped),
      signal_(2, frameOf(lengthInBeats) + (looped ? 0 : leadIn_ + framesOf(tailSeconds))) {}

std::size_t Arrangement::frameOf(double beat) const {
    return static_cast<std::size_t>(std::llround(beat * static_cast<double>(framesPerBeat_)));
}

void Arrangement::place(double beat, const Mono& sound, float gain, float pan) {
    signal_.mix(sound, static_cast<std::ptrdiff_t>(leadIn_ + frameOf(beat)), gain, pan,
                looped_ ? Signal::Edge::Wrap : Signal::Edge::Drop);
}

}  // namespace soundgen
