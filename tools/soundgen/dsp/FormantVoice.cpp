/*
 * Synthesises a voice from a line of timed points. A saw wave and filtered noise are blended into
 * one excitation, which feeds four band-pass filters in parallel, and their weighted sum is the
 * output. The line is evaluated once per control block, while vibrato, the oscillators and the
 * filters run on every frame.
 */
#include "tools/soundgen/dsp/FormantVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/dsp/Biquad.h"
#include "tools/soundgen/dsp/Oscillator.h"
#include "tools/soundgen/dsp/Shapes.h"

namespace soundgen {
namespace {

// Recomputing the filters is costly, so pitch, vowel, loudness and breath move in steps of this
// many frames.
constexpr std::size_t kControlFrames = 32;

// Only the first three formants tell the vowels apart; the fourth and all the bandwidths are
// shared.
Vowel makeVowel(double f1, double f2, double f3, double l2, double l3) {
    return {{f1, f2, f3, 3400.0}, {80.0, 100.0, 150.0, 250.0}, {1.0, l2, l3, 0.12}};
}

}  // namespace

Vowel Vowel::a() {
    return makeVowel(730, 1100, 2450, 1.0, 0.5);
}
Vowel Vowel::e() {
    return makeVowel(460, 1850, 2500, 1.0, 0.6);
}
Vowel Vowel::i() {
    return makeVowel(290, 2250, 3000, 0.8, 0.6);
}
Vowel Vowel::o() {
    return makeVowel(540, 850, 2400, 0.8, 0.25);
}
Vowel Vowel::u() {
    return makeVowel(320, 800, 2250, 0.6, 0.15);
}

Vowel Vowel::mix(const Vowel& from, const Vowel& to, double t) {
    Vowel out{};
    for (int k = 0; k < 4; ++k) {
        out.hz[k] = lerp(from.hz[k], to.hz[k], t);
        out.bandwidth[k] = lerp(from.bandwidth[k], to.bandwidth[k], t);
        out.level[k] = lerp(from.level[k], to.level[k], t);
    }
    return out;
}

FormantVoice::FormantVoice(Throat throat, std::vector<VoicePoint> line)
    : throat_(throat), line_(std::move(line)) {
    // Both the search in at and the length taken in render need the points in order of time.
    std::sort(line_.begin(), line_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

// Before the first point its values hold, and after the last point the last ones do.
VoicePoint FormantVoice::at(double time) const {
    if (line_.empty()) {
        return {time, 100.0, Vowel::a(), 0.0, 0.0};
    }
    if (time <= line_.front().time) {
        return line_.front();
    }
    for (std::size_t k = 1; k < line_.size(); ++k) {
        const VoicePoint& p = line_[k - 1];
        const VoicePoint& q = line_[k];
        if (time <= q.time) {
            const double t = q.time > p.time ? (time - p.time) / (q.time - p.time) : 1.0;
            // Pitch moves by equal ratios, not equal steps: halfway from 100 to 200 Hz is about
            // 141 Hz. Pitches must therefore be above zero. The other values are interpolated
            // linearly.
            return {time, p.pitch * std::pow(q.pitch / p.pitch, t), Vowel::mix(p.vowel, q.vowel, t),
                    lerp(p.loudness, q.loudness, t), lerp(p.breath, q.breath, t)};
        }
    }
    return line_.back();
}

Mono FormantVoice::render(Random& random) const {
    const double length = line_.empty() ? 0.0 : line_.back().time;
    Mono out(framesOf(length));
    Oscillator glottis(Oscillator::Wave::Saw, random.uniform());
    Oscillator subHarmonic(Oscillator::Wave::Sine);
    Biquad tilt, breathShape;
    tilt.lowPass(3500.0, 0.5);
    breathShape.highPass(900.0);
    Biquad formants[4];
    VoicePoint now = at(0.0);
    double drift = 0.0;
    const double vibratoPhase = random.uniform();
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        if (n % kControlFrames == 0) {
            now = at(t);
            for (int k = 0; k < 4; ++k) {
                const double hz = now.vowel.hz[k] * throat_.formantScale;
                // Centre and bandwidth scale together, so the Q stays the same: 730 Hz over 80 Hz
                // is about 9.1, and so is 949 over 104 at a scale of 1.3.
                formants[k].bandPass(hz, hz / (now.vowel.bandwidth[k] * throat_.formantScale));
            }
            // Moves a fifth of the way to a new random value per control block, so the pitch
            // wanders instead of jumping.
            drift += 0.2 * (random.bipolar() - drift);
        }
        const double vibrato = throat_.vibratoSemitones *
                               std::sin(2.0 * std::numbers::pi * (throat_.vibratoHz * t + vibratoPhase));
        const double pitch = now.pitch * std::pow(2.0, vibrato / 12.0) * (1.0 + throat_.jitter * drift);
        double voiced = tilt.process(glottis.next(pitch));
        if (throat_.roughness > 0.0) {
            // At half the pitch the factor rises on one glottal cycle and falls on the next.
            voiced *= 1.0 + throat_.roughness * subHarmonic.next(pitch * 0.5);
        }
        // Drawn on every frame even when breath is 0, so a breath value does not shift the later
        // random draws.
        const double breath = breathShape.process(random.bipolar());
        const auto excitation = static_cast<float>((1.0 - now.breath) * voiced + now.breath * breath);
        double sum = 0.0;
        for (int k = 0; k < 4; ++k) {
            sum += now.vowel.level[k] * formants[k].process(excitation);
        }
        out[n] = static_cast<float>(sum * now.loudness);
    }
    return out;
}

}  // namespace soundgen
