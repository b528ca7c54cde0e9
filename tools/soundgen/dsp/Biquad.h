#pragma once

#include "tools/soundgen/dsp/Signal.h"

namespace soundgen {

// A two-pole, two-zero filter with the usual low-pass, high-pass, band-pass and peaking shapes.
// The shape can be changed while running (sweeps) without resetting its state.
class Biquad {
  public:
    void lowPass(double hz, double q = 0.7071);
    void highPass(double hz, double q = 0.7071);
    // Peak gain 1 at the centre frequency.
    void bandPass(double hz, double q);
    void peaking(double hz, double q, double gainDb);

    float process(float in);
    void processInPlace(Mono& samples);
    // Filters a loop as if it had been playing forever: a first pass over it settles the state, the
    // second gives the output, so the end of the loop flows into its head.
    void processLoop(Mono& samples);

  private:
    struct Angle {
        double cosw;
        double alpha;
    };
    static Angle angleOf(double hz, double q);
    void set(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
};

}  // namespace soundgen
