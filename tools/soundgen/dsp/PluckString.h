#pragma once

#include "tools/soundgen/dsp/Random.h"
#include "tools/soundgen/dsp/Signal.h"

namespace soundgen {

// A plucked string (Karplus-Strong): a burst of noise circulating in a tuned delay line whose loss
// and averaging make it ring and darken like a gut or wire string.
class PluckString {
  public:
    // decaySeconds: time to fall by 60 dB; brightness from 0 (thumb) to 1 (hard pick).
    PluckString(double hz, double decaySeconds, double brightness);

    Mono render(double seconds, Random& random) const;

  private:
    double hz_;
    double decaySeconds_;
    double brightness_;
};

}  // namespace soundgen
