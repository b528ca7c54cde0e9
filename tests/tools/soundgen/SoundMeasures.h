#pragma once

#include "tools/soundgen/dsp/Signal.h"

namespace soundgen::testing {

// What a listener would notice, in numbers.
struct SoundMeasures {
    float peak = 0.0f;         // largest |sample|, 1 = full scale
    double rms = 0.0;          // over all channels
    double worstDc = 0.0;      // largest |mean| of a channel
    double seamStep = 0.0;     // largest step from the last frame back to the first, over the channels
    double typicalStep = 0.0;  // RMS of the steps between neighbouring frames
};

SoundMeasures measure(const Signal& signal);
// The energy-weighted mean frequency of the channels' sum: low for booms, high for bells.
double spectralCentroid(const Signal& signal);

}  // namespace soundgen::testing
