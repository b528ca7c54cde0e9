/*
 * Computes the figures that the sound tests compare with their limits. measure() works on the
 * samples in time, while spectralCentroid() adds the channels together and passes the sum through
 * centroidOf() and fft(). Empty signals give zeros instead of a division by zero.
 */
#include "tests/tools/soundgen/SoundMeasures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace soundgen::testing {
namespace {

// Has to be a power of two for fft(). At 44100 Hz the bins lie about 21.5 Hz apart.
constexpr std::size_t kWindow = 2048;

// In-place radix-2 transform without scaling; the size must be a power of two.
void fft(std::vector<std::complex<double>>& data) {
    const std::size_t n = data.size();
    // Puts the samples in bit-reversed order by counting j upwards from its top bit: for 8
    // samples, 0 4 2 6 1 5 3 7. The test i < j swaps each pair once; a second swap would undo the
    // first.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(data[i], data[j]);
        }
    }
    // Joins neighbouring transforms of half the length into one, doubling the length until it
    // covers all the data.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(length);
        const std::complex<double> unit(std::cos(angle), std::sin(angle));
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> w(1.0);
            for (std::size_t k = 0; k < length / 2; ++k) {
                const auto even = data[start + k];
                const auto odd = data[start + k + length / 2] * w;
                data[start + k] = even + odd;
                data[start + k + length / 2] = even - odd;
                w *= unit;
            }
        }
    }
}

double centroidOf(const Mono& samples) {
    double weighted = 0.0, total = 0.0;
    std::vector<std::complex<double>> frame(kWindow);
    // The windows do not overlap, and a rest shorter than one window is ignored, so fewer than
    // 2048 samples give 0.
    for (std::size_t start = 0; start + kWindow <= samples.size(); start += kWindow) {
        for (std::size_t i = 0; i < kWindow; ++i) {
            const double hann =
                0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kWindow);
            frame[i] = samples[start + i] * hann;
        }
        fft(frame);
        // Bin 0 holds the constant part, and the upper half mirrors the lower one for real input.
        // Bin 46 counts as 46 * 44100 / 2048, about 990 Hz.
        for (std::size_t bin = 1; bin < kWindow / 2; ++bin) {
            const double power = std::norm(frame[bin]);
            weighted += power * static_cast<double>(bin) * kSampleRate / kWindow;
            total += power;
        }
    }
    return total > 0.0 ? weighted / total : 0.0;
}

}  // namespace

SoundMeasures measure(const Signal& signal) {
    SoundMeasures m;
    m.peak = signal.peak();
    double squares = 0.0, steps = 0.0;
    std::size_t count = 0, stepCount = 0;
    for (int c = 0; c < signal.channels(); ++c) {
        const Mono& x = signal.channel(c);
        for (std::size_t i = 0; i < x.size(); ++i) {
            squares += static_cast<double>(x[i]) * x[i];
            // Steps are taken within a channel only; the step from the last sample to the first
            // goes into seamStep instead.
            if (i > 0) {
                const double step = x[i] - x[i - 1];
                steps += step * step;
                ++stepCount;
            }
        }
        count += x.size();
        m.worstDc = std::max(m.worstDc, std::fabs(signal.mean(c)));
        if (!x.empty()) {
            m.seamStep = std::max(m.seamStep, static_cast<double>(std::fabs(x.front() - x.back())));
        }
    }
    m.rms = count > 0 ? std::sqrt(squares / static_cast<double>(count)) : 0.0;
    m.typicalStep = stepCount > 0 ? std::sqrt(steps / static_cast<double>(stepCount)) : 0.0;
    return m;
}

double spectralCentroid(const Signal& signal) {
    Mono sum(signal.frames(), 0.0f);
    for (int c = 0; c < signal.channels(); ++c) {
        for (std::size_t i = 0; i < sum.size(); ++i) {
            // The sum needs no averaging, as a common factor cancels out in the centroid. Parts in
            // opposite phase in two channels vanish from it.
            sum[i] += signal.channel(c)[i];
        }
    }
    return centroidOf(sum);
}

}  // namespace soundgen::testing
