/*
 * Tests the building blocks of the synthesiser one by one: strings, oscillators, the formant
 * voice, mixing, filters, reverb and the arrangement. Pitch is judged with measuredPitch() and
 * brightness with spectralCentroid(), while mixing and looping are checked on signals small or
 * simple enough to work out by hand. The Random objects have fixed seeds, so a test sees the same
 * noise on each run. Several tests concern loops, where sound running past the end must continue
 * at the start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/tools/soundgen/SoundMeasures.h"
#include "tools/soundgen/dsp/Biquad.h"
#include "tools/soundgen/dsp/FormantVoice.h"
#include "tools/soundgen/dsp/Oscillator.h"
#include "tools/soundgen/dsp/PluckString.h"
#include "tools/soundgen/dsp/Random.h"
#include "tools/soundgen/dsp/Reverb.h"
#include "tools/soundgen/dsp/Shapes.h"
#include "tools/soundgen/dsp/Signal.h"
#include "tools/soundgen/instruments/Arrangement.h"

namespace soundgen {
namespace {

// The period of a steady tone, from the peak of its autocorrelation (refined between samples).
double measuredPitch(const Mono& samples, double expectedHz, std::size_t from, std::size_t count) {
    const auto correlation = [&](std::size_t lag) {
        double sum = 0.0;
        for (std::size_t i = from; i < from + count; ++i) {
            sum += static_cast<double>(samples[i]) * samples[i + lag];
        }
        return sum;
    };
    const auto expected = static_cast<std::size_t>(kSampleRate / expectedHz);
    std::size_t best = expected;
    for (std::size_t lag = expected * 9 / 10; lag <= expected * 11 / 10; ++lag) {
        if (correlation(lag) > correlation(best)) {
            best = lag;
        }
    }
    // Fits a parabola through the best lag and its neighbours and takes its top: values of 8, 10
    // and 9 move the lag up by 0.17. Whole lags are too coarse for high tones, as 3500 Hz has a
    // period of 12.6 frames and a lag of 13 would read as 3392 Hz.
    const double a = correlation(best - 1), b = correlation(best), c = correlation(best + 1);
    return kSampleRate / (static_cast<double>(best) + 0.5 * (a - c) / (a - 2.0 * b + c));
}

TEST(PluckString, RingsAtItsPitchAcrossTheGuitarsRange) {
    Random random(7);
    for (double note : {40.0, 52.0, 64.0, 69.0, 81.0, 88.0}) {
        const double hz = midiToHz(note);
        const Mono string = PluckString(hz, 2.0, 0.2).render(0.6, random);
        // A cent is a hundredth of a semitone, and 3 cents are about 0.17%. Note 88 has a period
        // of about 33.45 frames, so a string rounded to 33 whole frames would be some 23 cents
        // sharp.
        const double cents = 1200.0 * std::log2(measuredPitch(string, hz, 8000, 8000) / hz);
        EXPECT_NEAR(cents, 0.0, 3.0) << "note " << note;
    }
}

TEST(PluckString, DiesAwayOverItsDecayTime) {
    Random random(3);
    const Mono string = PluckString(220.0, 0.5, 0.5).render(1.2, random);
    const auto rmsAround = [&](double seconds) {
        double sum = 0.0;
        const std::size_t first = framesOf(seconds);
        for (std::size_t i = first; i < first + 2000; ++i) {
            sum += static_cast<double>(string[i]) * string[i];
        }
        return std::sqrt(sum / 2000.0);
    };
    // Half a second is the time to fall by 60 dB.
    const double fall = 20.0 * std::log10(rmsAround(0.55) / rmsAround(0.05));
    EXPECT_NEAR(fall, -60.0, 12.0);
}

TEST(Oscillator, EachWaveHasItsPitchAndStaysInRange) {
    for (const auto wave : {Oscillator::Wave::Sine, Oscillator::Wave::Saw, Oscillator::Wave::Triangle}) {
        for (double hz : {110.0, 1000.0, 3500.0}) {
            // A new oscillator for each case starts from its initial state; within a case it must
            // keep its phase from one next() call to the following one.
            Oscillator oscillator(wave);
            Mono samples(framesOf(0.2));
            for (float& s : samples) {
                s = oscillator.next(hz);
            }
            const float peak = *std::max_element(samples.begin(), samples.end());
            EXPECT_LT(peak, 1.1f) << "wave " << static_cast<int>(wave) << " at " << hz;
            EXPECT_NEAR(measuredPitch(samples, hz, 1000, 4000) / hz, 1.0, 0.005)
                << "wave " << static_cast<int>(wave) << " at " << hz;
        }
    }
}

// Both key points hold the same pitch and vowel, and the jitter is off, so nothing glides or
// wavers. The seed is the same for each call, which leaves the vowel as the only difference
// between two results at one pitch.
Signal steadyVowel(const Vowel& vowel, double pitch) {
    Throat throat;
    throat.jitter = 0.0;
    Random random(5);
    const Mono sung =
        FormantVoice(throat, {{0.0, pitch, vowel, 1.0, 0.0}, {0.5, pitch, vowel, 1.0, 0.0}}).render(random);
    Signal out(1, sung.size());
    out.channel(0) = sung;
    return out;
}

TEST(FormantVoice, SingsItsPitchThroughTheVowelsResonances) {
    const Signal ah = steadyVowel(Vowel::a(), 150.0);
    const Signal oo = steadyVowel(Vowel::u(), 150.0);
    EXPECT_NEAR(measuredPitch(ah.channel(0), 150.0, 4000, 8000), 150.0, 1.0);
    // An open "a" resonates far higher than a closed "u": the same buzz through them differs in
    // brightness.
    EXPECT_GT(testing::spectralCentroid(ah), 1.5 * testing::spectralCentroid(oo));
}

TEST(Signal, WrappedMixContinuesAtTheHeadWhileDroppedMixStopsAtTheEnd) {
    const Mono source = {1.0f, 2.0f, 3.0f, 4.0f};
    Signal wrapped(1, 6), dropped(1, 6);
    // Mixing starts at frame 4 of 6, so two samples fit: 0.5 and 1.0 after the gain. The other
    // two, 1.5 and 2.0, land on frames 0 and 1 or are dropped. These values are exact in binary,
    // so plain equality works.
    wrapped.mix(source, 4, 0.5f, 0.0f, Signal::Edge::Wrap);
    dropped.mix(source, 4, 0.5f, 0.0f, Signal::Edge::Drop);
    EXPECT_EQ(wrapped.channel(0), (Mono{1.5f, 2.0f, 0.0f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(dropped.channel(0), (Mono{0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 1.0f}));
}

TEST(Signal, PanSendsAMonoSourceToOneSide) {
    Signal stereo(2, 1);
    // A pan of -1 puts the whole source in channel 0 at full gain.
    stereo.mix({1.0f}, 0, 1.0f, -1.0f);
    EXPECT_NEAR(stereo.channel(0)[0], 1.0f, 1e-6f);
    EXPECT_NEAR(stereo.channel(1)[0], 0.0f, 1e-6f);
}

// What a filter gives in its steady state on an endlessly repeating period: the middle period of
// three played in a row.
template <typename Process>
Mono steadyState(const Mono& period, Process process) {
    Mono three;
    for (int k = 0; k < 3; ++k) {
        three.insert(three.end(), period.begin(), period.end());
    }
    process(three);
    return Mono(three.begin() + static_cast<std::ptrdiff_t>(period.size()),
                three.begin() + static_cast<std::ptrdiff_t>(2 * period.size()));
}

TEST(Biquad, FilteringALoopGivesItsSteadyState) {
    Random random(11);
    Mono loop = whiteNoise(0.2, random);
    Biquad resonant;
    resonant.bandPass(300.0, 8.0);
    const Mono expected = steadyState(loop, [&](Mono& samples) {
        // The reference uses its own filter with the same settings, so it starts without any state
        // from the one under test.
        Biquad fresh;
        fresh.bandPass(300.0, 8.0);
        fresh.processInPlace(samples);
    });
    resonant.processLoop(loop);
    for (std::size_t i = 0; i < loop.size(); i += 97) {
        ASSERT_NEAR(loop[i], expected[i], 1e-4f) << "frame " << i;
    }
}

TEST(Reverb, ALoopsTailSoundsOverItsHead) {
    // A single click late in a 2-second loop: its reverberation must be heard right after the seam.
    Signal loop(2, framesOf(2.0));
    // The click comes 0.1 seconds before the end, so the first 0.2 seconds of the loop receive the
    // reverberation from 0.1 to 0.3 seconds after it.
    loop.channel(0)[framesOf(1.9)] = 1.0f;
    loop.channel(1)[framesOf(1.9)] = 1.0f;
    Signal once = loop;
    Reverb(0.6, 0.5).apply(loop, 1.0f, true);
    Reverb(0.6, 0.5).apply(once, 1.0f, false);
    const auto energyOfHead = [](const Signal& s) {
        double sum = 0.0;
        for (std::size_t i = 0; i < framesOf(0.2); ++i) {
            sum += static_cast<double>(s.channel(0)[i]) * s.channel(0)[i];
        }
        return sum;
    };
    // Exactly zero, since without wrapping nothing can sound before the click.
    EXPECT_EQ(energyOfHead(once), 0.0);
    EXPECT_GT(energyOfHead(loop), 1e-6);
}

TEST(Arrangement, ALoopIsWholeBeatsLongAndWrapsItsLastNoteIntoItsHead) {
    Arrangement piece(120.0, 8.0, true);
    // At 120 beats a minute a beat lasts half a second, or 22050 frames, and the loop lasts 4
    // seconds.
    EXPECT_EQ(piece.signal().frames(), 8u * 22050u);
    // The note starts at 3.75 seconds and lasts one second, so 0.75 seconds of it wrap to the
    // head. The check at 0.3 seconds lies inside that part and the one at 1.0 second lies after
    // it.
    piece.place(7.5, Mono(framesOf(1.0), 1.0f), 1.0f, 0.0f);
    // Beat 7.5 is the last half beat; the rest of the one-second note rings over the head.
    EXPECT_GT(piece.signal().channel(0)[framesOf(0.3)], 0.0f);
    EXPECT_EQ(piece.signal().channel(0)[framesOf(1.0)], 0.0f);
}

}  // namespace
}  // namespace soundgen
