/*
 * Synthesizes each instrument into a fresh mono buffer. The usual path is a source (plucked
 * string, oscillator, summed sines or noise), then filters, then layered extras, and last
 * softenEnds, which must follow anything that could leave a step at the ends. Functions that take
 * a Random draw from the caller's generator, so adding or removing a draw changes every sound made
 * after it.
 */
#include "tools/soundgen/instruments/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/dsp/Biquad.h"
#include "tools/soundgen/dsp/Oscillator.h"
#include "tools/soundgen/dsp/PluckString.h"
#include "tools/soundgen/dsp/Shapes.h"

namespace soundgen::instruments {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Short linear ramps at both ends so no note starts or stops with a step.
void softenEnds(Mono& samples, double attack, double release) {
    // The length is taken from the buffer itself, so the release ends where the samples do, even
    // when layering has made the buffer longer than first asked.
    const double length = static_cast<double>(samples.size()) / kSampleRate;
    shape(samples, [&](double t) { return attackRelease(t, attack, release, length); });
}

// Both arguments are taken by value, so the caller's samples stay unfiltered and can be passed
// again, as castanets does with one click.
Mono filtered(Mono samples, Biquad filter) {
    filter.processInPlace(samples);
    return samples;
}

Mono noiseBurst(double seconds, double decay, Random& random) {
    Mono out = whiteNoise(seconds, random);
    shape(out, [&](double t) { return attackDecay(t, 0.0005, decay); });
    return out;
}

}  // namespace

Mono guitar(double note, double seconds, double brightness, Random& random) {
    const double hz = midiToHz(note);
    // Low strings ring longer: the decay is about 2.3 s at 110 Hz and 1.5 s at 440 Hz.
    Mono out = PluckString(hz, 1.2 + 120.0 / hz, brightness).render(seconds, random);
    Biquad body, air, top;
    body.peaking(105.0, 1.2, 5.0);
    air.peaking(220.0, 1.5, 3.0);
    top.lowPass(4200.0);
    body.processInPlace(out);
    air.processInPlace(out);
    top.processInPlace(out);
    softenEnds(out, 0.001, 0.05);
    return out;
}

Mono strum(const std::vector<double>& notes, double seconds, bool downward, double loudness, Random& random) {
    Mono out;
    // Drawn once per strum, so the strings follow each other evenly, 12 to 18 ms apart.
    const double spread = 0.012 + 0.006 * random.uniform();
    for (std::size_t k = 0; k < notes.size(); ++k) {
        // An upward strum reads the chord from its last note back to its first, so the notes must
        // be given from low to high.
        const double note = downward ? notes[k] : notes[notes.size() - 1 - k];
        const double gain = loudness * (0.8 + 0.2 * random.uniform());
        // Each string starts k spreads in and addInto grows the buffer to fit, so the strum
        // outlasts the given seconds: with six strings at 15 ms, by 75 ms. No notes give an empty
        // buffer.
        addInto(out, guitar(note, seconds, 0.35 + 0.3 * loudness, random), framesOf(k * spread),
                static_cast<float>(gain));
    }
    return out;
}

Mono violin(double note, double seconds, Random& random) {
    const double hz = midiToHz(note);
    Oscillator bow(Oscillator::Wave::Saw, random.uniform());
    Mono out(framesOf(seconds));
    const double phase = random.uniform();
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        // The vibrato depth is in semitones and grows from 0 to 0.2 over the first 0.35 s;
        // dividing by 12 below turns it into octaves for the power of 2.
        const double depth = 0.2 * std::min(1.0, t / 0.35);
        const double vibrato = depth * std::sin(kTwoPi * (5.6 * t + phase));
        out[n] = bow.next(hz * std::pow(2.0, vibrato / 12.0)) + 0.04f * random.bipolar();
    }
    Biquad low, body, bright, top;
    low.peaking(290.0, 1.0, 6.0);
    body.peaking(1100.0, 1.2, -4.0);
    bright.peaking(2800.0, 1.0, 4.0);
    top.lowPass(6000.0);
    for (Biquad* f : {&low, &body, &bright, &top}) {
        f->processInPlace(out);
    }
    // The release shrinks with short notes so it cannot swallow them: a 0.3 s note fades over 0.12
    // s instead of 0.2.
    softenEnds(out, 0.07, std::min(0.2, seconds * 0.4));
    return out;
}

Mono stringPad(const std::vector<double>& notes, double seconds, Random& random) {
    Mono out(framesOf(seconds), 0.0f);
    for (double note : notes) {
        // Two saws a little apart beat slowly against each other and thicken the tone: around 440
        // Hz they differ by about 3.3 Hz. Every saw is added at the same 0.3, so larger chords
        // come out louder.
        for (double detune : {-0.06, 0.07}) {
            Oscillator saw(Oscillator::Wave::Saw, random.uniform());
            const double hz = midiToHz(note + detune);
            for (float& s : out) {
                s += 0.3f * saw.next(hz);
            }
        }
    }
    Biquad warm, soft;
    warm.lowPass(1600.0, 0.6);
    soft.lowPass(2400.0);
    warm.processInPlace(out);
    soft.processInPlace(out);
    // Each ramp takes at most 30% of the length, which leaves at least 40% of a short chord at
    // full level.
    softenEnds(out, std::min(0.5, seconds * 0.3), std::min(0.6, seconds * 0.3));
    return out;
}

Mono flute(double note, double seconds, Random& random) {
    const double hz = midiToHz(note);
    Oscillator tone(Oscillator::Wave::Sine, 0.0), octave(Oscillator::Wave::Sine, 0.25);
    Oscillator twelfth(Oscillator::Wave::Triangle, 0.0);
    Biquad breath;
    breath.bandPass(hz * 2.0, 2.0);
    Mono out(framesOf(seconds));
    const double phase = random.uniform();
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        const double vibrato = 0.12 * std::min(1.0, t / 0.3) * std::sin(kTwoPi * (5.0 * t + phase));
        const double f = hz * std::pow(2.0, vibrato / 12.0);
        // Extra breath at the onset: the noise gain starts at 0.75 and falls to 0.25 with a time
        // constant of 30 ms.
        const double chiff = 0.5 * std::exp(-t / 0.03);
        out[n] = tone.next(f) + 0.25f * octave.next(f * 2.0) + 0.06f * twelfth.next(f * 3.0) +
                 static_cast<float>(0.25 + chiff) * breath.process(random.bipolar());
    }
    softenEnds(out, 0.04, std::min(0.12, seconds * 0.3));
    return out;
}

Mono brass(double note, double seconds, Random& random) {
    const double hz = midiToHz(note);
    Oscillator saw(Oscillator::Wave::Saw, random.uniform());
    Biquad mouth;
    Mono out(framesOf(seconds));
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        // Rises over 60 ms to about 0.92, then settles towards 0.75. The same value sets loudness
        // and filter cutoff, so louder is also brighter: the cutoff runs from 1.5 times the pitch
        // at silence to 6.75 times when settled.
        const double swell = std::min(1.0, t / 0.06) * (0.75 + 0.25 * std::exp(-t / 0.15));
        // Retuning on every 16th sample saves work while the steps stay under 0.4 ms. Sample 0 is
        // included, so the filter is tuned before its first use.
        if (n % 16 == 0) {
            mouth.lowPass(hz * (1.5 + 7.0 * swell), 1.1);
        }
        out[n] = static_cast<float>(swell) *
                 mouth.process(saw.next(hz * (1.0 + 0.003 * std::sin(kTwoPi * 5 * t))));
    }
    softenEnds(out, 0.005, std::min(0.1, seconds * 0.3));
    return out;
}

Mono bass(double note, double seconds, Random& random) {
    // Unlike the guitar, the decay and brightness are the same for every pitch.
    Mono out = PluckString(midiToHz(note), 2.5, 0.2).render(seconds, random);
    Biquad round;
    round.lowPass(900.0);
    round.processInPlace(out);
    softenEnds(out, 0.002, 0.08);
    return out;
}

Mono drum(double hz, double decay, Random& random) {
    // Six time constants bring the skin down to about 0.25% of its peak before the buffer ends.
    const double seconds = decay * 6.0;
    Mono out(framesOf(seconds));
    double phase = 0.0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        const double pitch = hz * (1.0 + 0.8 * std::exp(-t / 0.025));
        // The phase, in cycles, is summed step by step because the pitch moves from 1.8 times hz
        // down to hz; multiplying time by the current pitch would bend the glide wrongly.
        phase += pitch / kSampleRate;
        out[n] = static_cast<float>(std::sin(kTwoPi * phase) * attackDecay(t, 0.002, decay));
    }
    Biquad thump;
    thump.bandPass(hz * 4.0, 0.8);
    addInto(out, filtered(noiseBurst(0.05, 0.01, random), thump), 0, 0.4f);
    softenEnds(out, 0.001, 0.02);
    return out;
}

Mono snare(double loudness, Random& random) {
    Mono out = noiseBurst(0.35, 0.09, random);
    Biquad snares, crisp;
    snares.bandPass(3500.0, 0.7);
    crisp.highPass(900.0);
    // The filters run before the head tone is added, since the high-pass at 900 Hz would otherwise
    // thin out its 185 Hz.
    snares.processInPlace(out);
    crisp.processInPlace(out);
    Oscillator head(Oscillator::Wave::Sine);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        out[n] = static_cast<float>(loudness *
                                    (1.6 * out[n] + 0.7 * head.next(185.0) * attackDecay(t, 0.001, 0.05)));
    }
    softenEnds(out, 0.0005, 0.03);
    return out;
}

Mono castanets(Random& random) {
    Mono out;
    // Two clicks 11 ms apart are heard as one rattle. Each draws its own noise and its own lower
    // resonance, so they are not copies.
    for (double at : {0.0, 0.011}) {
        Mono click = noiseBurst(0.05, 0.006, random);
        Biquad wood1, wood2;
        wood1.bandPass(2300.0 + 200.0 * random.uniform(), 6.0);
        wood2.bandPass(3900.0, 5.0);
        Mono a = filtered(click, wood1);
        Mono b = filtered(click, wood2);
        addInto(out, a, framesOf(at), 2.5f);
        addInto(out, b, framesOf(at), 1.5f);
    }
    softenEnds(out, 0.0003, 0.01);
    return out;
}

Mono tambourine(Random& random) {
    Mono out = noiseBurst(0.3, 0.07, random);
    Biquad jingle;
    jingle.highPass(6000.0, 1.2);
    jingle.processInPlace(out);
    // At this pitch only the bell's first three partials lie below its frequency limit. It lasts
    // 0.25 s, so it fits inside the noise.
    addInto(out, bell(6400.0 + 400.0 * random.uniform(), 0.25, 0.4), 0, 0.25f);
    softenEnds(out, 0.0005, 0.03);
    return out;
}

Mono shaker(Random& random) {
    Mono out = whiteNoise(0.09, random);
    // The bump is 0 at both ends, so it does the work softenEnds does elsewhere; its length must
    // match the noise above.
    shape(out, [](double t) { return bump(t, 0.09); });
    Biquad seeds;
    seeds.bandPass(7000.0, 1.0);
    seeds.processInPlace(out);
    return out;
}

Mono cymbal(double seconds, Random& random) {
    Mono out = noiseBurst(seconds, seconds * 0.3, random);
    Biquad shimmer;
    shimmer.highPass(4500.0);
    shimmer.processInPlace(out);
    // The bell gets the same length as the noise, so both layers end together under the last fade.
    addInto(out, bell(3100.0, seconds, 0.8), 0, 0.15f);
    softenEnds(out, 0.0005, 0.2);
    return out;
}

Mono timpani(double note, Random& random) {
    const double hz = midiToHz(note);
    Mono out(framesOf(2.0), 0.0f);
    const double ratios[] = {1.0, 1.5, 1.98, 2.44};
    const double levels[] = {1.0, 0.5, 0.3, 0.15};
    for (int k = 0; k < 4; ++k) {
        // Each partial starts at a random phase, so their peaks do not all line up at the stroke.
        double phase = random.uniform();
        for (std::size_t n = 0; n < out.size(); ++n) {
            const double t = static_cast<double>(n) / kSampleRate;
            // The pitch starts 2% sharp and relaxes with a 0.1 s time constant, which again needs
            // a summed phase.
            phase += hz * ratios[k] * (1.0 + 0.02 * std::exp(-t / 0.1)) / kSampleRate;
            // Higher partials die sooner: the time constants are 0.5, 0.25, 0.17 and 0.125 s.
            out[n] += static_cast<float>(levels[k] * std::sin(kTwoPi * phase) *
                                         attackDecay(t, 0.003, 0.5 / (k + 1)));
        }
    }
    Biquad mallet;
    mallet.bandPass(600.0, 1.0);
    addInto(out, filtered(noiseBurst(0.05, 0.008, random), mallet), 0, 0.6f);
    softenEnds(out, 0.001, 0.1);
    return out;
}

Mono bell(double hz, double seconds, double brightness) {
    const double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.4, 8.93};
    Mono out(framesOf(seconds), 0.0f);
    for (int k = 0; k < 6; ++k) {
        const double partial = hz * ratios[k];
        // Partials above 19845 Hz are skipped; past half the sample rate, 22050 Hz, they would
        // fold back as false lower tones.
        if (partial > kSampleRate * 0.45) {
            continue;
        }
        // Each partial is weaker than the last by a fixed factor: brightness 0.3 gives 0.5, so the
        // levels run 1, 0.5, 0.25 and on. Brightness must stay below 1.3 or the high partials
        // would grow instead.
        const double level = std::pow(0.35 + 0.5 * brightness, k);
        const double decay = seconds * 0.35 / (1.0 + 0.8 * k);
        const double step = kTwoPi * partial / kSampleRate;
        for (std::size_t n = 0; n < out.size(); ++n) {
            const double t = static_cast<double>(n) / kSampleRate;
            // The pitch is constant here, so the phase comes straight from the sample index and
            // needs no running sum.
            out[n] += static_cast<float>(level * std::sin(step * static_cast<double>(n)) *
                                         attackDecay(t, 0.001, decay));
        }
    }
    softenEnds(out, 0.0005, std::min(0.05, seconds * 0.2));
    return out;
}

}  // namespace soundgen::instruments
