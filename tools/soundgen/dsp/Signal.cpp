/*
 * Mixes mono sources into equally long channel buffers and then levels, centres or fades the
 * result in place. Frame positions are signed while mixing, so a source may start before frame 0;
 * the edge mode decides whether outside frames are dropped or wrapped.
 */
#include "tools/soundgen/dsp/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

// At least one channel always exists, because frames() reads the front one.
Signal::Signal(int channels, std::size_t frames) : channels_(std::max(1, channels), Mono(frames, 0.0f)) {}

void Signal::mix(const Mono& source, std::ptrdiff_t startFrame, float gain, float pan, Edge edge) {
    const auto length = static_cast<std::ptrdiff_t>(frames());
    // An empty signal must leave here, since wrapping takes a remainder by length.
    if (length == 0) {
        return;
    }
    // Constant-power pan law.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    // In stereo a centre pan gives both sides about 0.707 of the gain, so the summed power stays
    // the same at every pan.
    const float gains[2] = {channels() == 1 ? gain : static_cast<float>(gain * std::cos(angle)),
                            static_cast<float>(gain * std::sin(angle))};
    for (int c = 0; c < channels(); ++c) {
        Mono& out = channels_[c];
        for (std::size_t i = 0; i < source.size(); ++i) {
            std::ptrdiff_t at = startFrame + static_cast<std::ptrdiff_t>(i);
            if (edge == Edge::Wrap) {
                // A remainder keeps the sign of its left side, hence the second step: with length
                // 10, frame -3 gives -3, then 7. A source longer than the signal wraps several
                // times.
                at = ((at % length) + length) % length;
            } else if (at < 0 || at >= length) {
                continue;
            }
            out[at] += source[i] * gains[c];
        }
    }
}

float Signal::peak() const {
    float result = 0.0f;
    for (const Mono& samples : channels_) {
        for (float s : samples) {
            result = std::max(result, std::fabs(s));
        }
    }
    return result;
}

double Signal::mean(int channel) const {
    const Mono& samples = channels_[channel];
    double sum = 0.0;
    for (float s : samples) {
        sum += s;
    }
    return samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
}

void Signal::scale(float gain) {
    for (Mono& samples : channels_) {
        for (float& s : samples) {
            s *= gain;
        }
    }
}

void Signal::removeDc() {
    for (int c = 0; c < channels(); ++c) {
        const auto offset = static_cast<float>(mean(c));
        for (float& s : channels_[c]) {
            s -= offset;
        }
    }
}

void Signal::fadeEnds(std::size_t fadeInFrames, std::size_t fadeOutFrames) {
    const std::size_t n = frames();
    fadeInFrames = std::min(fadeInFrames, n);
    fadeOutFrames = std::min(fadeOutFrames, n);
    for (Mono& samples : channels_) {
        // A fade of 4 frames multiplies by 0, 0.25, 0.5 and 0.75, so the outermost sample is
        // exactly silent. A fade of 0 frames skips the loop and its division.
        for (std::size_t i = 0; i < fadeInFrames; ++i) {
            samples[i] *= static_cast<float>(i) / static_cast<float>(fadeInFrames);
        }
        for (std::size_t i = 0; i < fadeOutFrames; ++i) {
            samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOutFrames);
        }
    }
}

}  // namespace soundgen
