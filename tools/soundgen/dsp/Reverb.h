#pragma once

#include <vector>

#include "tools/soundgen/dsp/Signal.h"

namespace soundgen {

// A small hall: parallel damped combs into series all-passes, with slightly different delays on the
// two sides for width. Stands in for the courtyard and church acoustics of the music.
class Reverb {
  public:
    // size from 0 (small room) to 1 (long hall); damping from 0 (bright) to 1 (dark).
    Reverb(double size, double damping);

    // Adds the reverberation of the signal's mono sum to each channel, scaled by wet. With loop, the
    // signal is treated as endlessly repeating, so the tail of its end sounds over its head.
    void apply(Signal& signal, float wet, bool loop);

  private:
    struct Comb {
        Mono line;
        std::size_t index = 0;
        float store = 0.0f;
    };
    struct AllPass {
        Mono line;
        std::size_t index = 0;
    };
    struct Side {
        std::vector<Comb> combs;
        std::vector<AllPass> allPasses;
    };

    float processSide(Side& side, float in);

    float feedback_;
    float damping_;
    Side sides_[2];
};

}  // namespace soundgen
