/*
 * Adds a reverberation tail by feeding a quiet mono average of the channels through two chains of
 * delay lines, one per side. The lines and their indices belong to the object and apply does not
 * clear them, so a second call starts with the first one's tail still ringing.
 */
#include "tools/soundgen/dsp/Reverb.h"

#include <algorithm>

namespace soundgen {
namespace {

constexpr std::size_t kCombDelays[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::size_t kAllPassDelays[] = {556, 441, 341, 225};
constexpr std::size_t kStereoSpread = 23;
constexpr float kInputGain = 0.015f;

}  // namespace

// The clamp holds feedback between 0.7 and 0.98; at 1 or more the combs would no longer die away.
Reverb::Reverb(double size, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * std::clamp(size, 0.0, 1.0))),
      damping_(static_cast<float>(0.05 + 0.6 * std::clamp(damping, 0.0, 1.0))) {
    for (std::size_t s = 0; s < 2; ++s) {
        for (std::size_t delay : kCombDelays) {
            sides_[s].combs.push_back({Mono(delay + s * kStereoSpread, 0.0f)});
        }
        for (std::size_t delay : kAllPassDelays) {
            sides_[s].allPasses.push_back({Mono(delay + s * kStereoSpread, 0.0f)});
        }
    }
}

// Each comb reads its oldest sample before overwriting that slot, so the line's length is its
// delay. The store is a low-pass inside the loop, so highs lose more on each trip round.
float Reverb::processSide(Side& side, float in) {
    float out = 0.0f;
    for (Comb& comb : side.combs) {
        const float delayed = comb.line[comb.index];
        comb.store = delayed * (1.0f - damping_) + comb.store * damping_;
        comb.line[comb.index] = in + comb.store * feedback_;
        comb.index = (comb.index + 1) % comb.line.size();
        out += delayed;
    }
    for (AllPass& pass : side.allPasses) {
        const float delayed = pass.line[pass.index];
        pass.line[pass.index] = out + delayed * 0.5f;
        pass.index = (pass.index + 1) % pass.line.size();
        out = delayed - out;
    }
    return out;
}

void Reverb::apply(Signal& signal, float wet, bool loop) {
    const std::size_t n = signal.frames();
    Mono input(n, 0.0f);
    for (int c = 0; c < signal.channels(); ++c) {
        for (std::size_t i = 0; i < n; ++i) {
            input[i] += signal.channel(c)[i] * kInputGain / static_cast<float>(signal.channels());
        }
    }
    if (loop) {
        // This pass drops its output: it only fills the delay lines, so the next pass begins with
        // the end's tail already sounding.
        for (float s : input) {
            processSide(sides_[0], s);
            processSide(sides_[1], s);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const float left = processSide(sides_[0], input[i]);
        const float right = processSide(sides_[1], input[i]);
        if (signal.channels() == 1) {
            signal.channel(0)[i] += wet * 0.5f * (left + right);
        } else {
            signal.channel(0)[i] += wet * left;
            signal.channel(1)[i] += wet * right;
        }
    }
}

}  // namespace soundgen
