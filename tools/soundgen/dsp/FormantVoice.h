#pragma once

#include <vector>

#include "tools/soundgen/dsp/Random.h"
#include "tools/soundgen/dsp/Signal.h"

namespace soundgen {

// The resonances of the mouth for one vowel (four formants: centre, bandwidth and level).
struct Vowel {
    double hz[4];
    double bandwidth[4];
    double level[4];

    static Vowel a();
    static Vowel e();
    static Vowel i();
    static Vowel o();
    static Vowel u();
    static Vowel mix(const Vowel& from, const Vowel& to, double t);
};

// One moment of a voice's line; the voice glides linearly from each point to the next.
struct VoicePoint {
    double time;   // seconds from the start
    double pitch;  // fundamental in Hz
    Vowel vowel;
    double loudness;  // 0 silent .. 1
    double breath;    // 0 clear voice .. 1 whisper or pure aspiration ("h")
};

// How a particular throat sounds.
struct Throat {
    double formantScale = 1.0;  // 1 a grown man, about 1.3 a boy
    double vibratoHz = 5.5;
    double vibratoSemitones = 0.0;
    double jitter = 0.01;    // random drift of the pitch, as a fraction
    double roughness = 0.0;  // a sub-harmonic buzz: growls, strain
};

// A source-filter voice: a buzzing glottal source and breath noise through the vowel's formant
// resonators. Cries, laughs, groans, boos and the dogs' barks are made with it.
class FormantVoice {
  public:
    FormantVoice(Throat throat, std::vector<VoicePoint> line);

    Mono render(Random& random) const;

  private:
    VoicePoint at(double time) const;

    Throat throat_;
    std::vector<VoicePoint> line_;
};

}  // namespace soundgen
