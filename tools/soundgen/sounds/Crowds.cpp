/*
 * Builds crowd and seaside scenes by scattering many small randomized sounds over one Signal.
 * Helpers render single events as mono buffers, and the scene functions choose start, gain and pan
 * and mix them in. The looped town scene mixes its events with Wrap so they may run over the end,
 * while the one-shot scenes use the default Drop and keep their events inside. All draws come from
 * one shared generator, so an extra draw changes everything after it.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/soundgen/dsp/Biquad.h"
#include "tools/soundgen/dsp/FormantVoice.h"
#include "tools/soundgen/dsp/Oscillator.h"
#include "tools/soundgen/dsp/Shapes.h"
#include "tools/soundgen/instruments/Instruments.h"
#include "tools/soundgen/sounds/SoundFamilies.h"

namespace soundgen::sounds {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// One wave running up the beach and drawing back: rushing noise that brightens as it breaks.
Mono wave(double seconds, Random& random) {
    Mono out = whiteNoise(seconds, random);
    Biquad surf, rumbleCut;
    // The crest falls 30 to 40% of the way in, so the wave rushes up faster than it draws back.
    const double crest = seconds * random.between(0.3, 0.4);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        // A quarter sine up and a squared cosine down both equal 1 at the crest, so they meet
        // without a jump, and the wave starts and ends near silence with no extra fade.
        const double swell =
            t < crest ? std::sin(0.5 * std::numbers::pi * t / crest)
                      : std::pow(std::cos(0.5 * std::numbers::pi * (t - crest) / (seconds - crest)), 2.0);
        if (n % 32 == 0) {
            // Squaring the swell keeps the sound dull until close to the crest: the cutoff is 250
            // Hz at rest, 700 Hz at half swell and 2050 Hz at the top.
            surf.lowPass(250.0 + 1800.0 * swell * swell, 0.6);
        }
        out[n] = static_cast<float>(swell) * surf.process(out[n]);
    }
    rumbleCut.highPass(80.0);
    rumbleCut.processInPlace(out);
    return out;
}

// A gull's "kyow": a bright glide up and down.
Mono gullCall(Random& random) {
    const double seconds = random.between(0.28, 0.4);
    const double top = random.between(1700.0, 2300.0);
    Oscillator throat(Oscillator::Wave::Triangle);
    Mono out(framesOf(seconds));
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        // The pitch climbs from 0.7 to 1 times top in the first 30% of the call, then sinks to
        // 0.6. Both pieces give 1 where they meet, so the glide has no break.
        const double glide = t < 0.3 * seconds ? lerp(0.7, 1.0, t / (0.3 * seconds))
                                               : lerp(1.0, 0.6, (t - 0.3 * seconds) / (0.7 * seconds));
        out[n] = static_cast<float>(bump(t, seconds)) * throat.next(top * glide);
    }
    Biquad beak;
    beak.bandPass(top, 1.5);
    beak.processInPlace(out);
    return out;
}

// Someone talking across the square: syllables of random vowels at a speaking pitch.
Mono distantTalk(double seconds, Random& random) {
    const Vowel vowels[] = {Vowel::a(), Vowel::e(), Vowel::i(), Vowel::o(), Vowel::u()};
    // About four speakers in ten get the higher pitch range, and the same choice scales the
    // formants further down, so the two stay matched.
    const bool woman = random.uniform() < 0.4;
    const double pitch = woman ? random.between(190.0, 240.0) : random.between(100.0, 140.0);
    std::vector<VoicePoint> line;
    double t = 0.0;
    line.push_back({0.0, pitch, vowels[0], 0.0, 0.3});
    while (t < seconds - 0.4) {
        const double syllable = random.between(0.12, 0.25);
        const Vowel& vowel = vowels[random.next() % 5];
        // Every syllable gets its own pitch, 15% below to 20% above the speaker's, which keeps the
        // talk from sounding sung.
        const double inflection = pitch * random.between(0.85, 1.2);
        // Each syllable is two points on one vowel: a strong one 30% of the way in and a weak,
        // slightly lower one at its end.
        line.push_back({t + 0.3 * syllable, inflection, vowel, random.between(0.5, 1.0), 0.15});
        line.push_back({t + syllable, inflection * 0.95, vowel, 0.1, 0.4});
        t += syllable;
        // Roughly one syllable in seven is followed by a pause of 0.2 to 0.5 s.
        if (random.uniform() < 0.15) {
            t += random.between(0.2, 0.5);
            line.push_back({t, pitch, vowel, 0.0, 0.3});
        }
    }
    line.push_back({seconds, pitch, vowels[1], 0.0, 0.3});
    Throat throat;
    throat.formantScale = woman ? 1.15 : 1.0;
    throat.jitter = 0.02;
    return FormantVoice(throat, line).render(random);
}

// A noise bed that repeats exactly every loop: noise made once, filtered as an endless loop.
Mono loopedNoise(std::size_t frames, double lowPassHz, Random& random) {
    Mono out(frames);
    for (float& s : out) {
        s = random.bipolar();
    }
    Biquad low, sub;
    low.lowPass(lowPassHz, 0.6);
    sub.highPass(40.0);
    // An ordinary pass would start each filter from rest, so the first frames would not follow on
    // from the last and the seam would be heard.
    low.processLoop(out);
    sub.processLoop(out);
    return out;
}

}  // namespace

// The town by the sea, looped: waves on the shore, a sea wind, gulls, people talking in the
// square and now and then the church bell. 30 seconds in stereo.
Signal townAmbience(Random& random) {
    constexpr double kSeconds = 30.0;
    const std::size_t frames = framesOf(kSeconds);
    Signal out(2, frames);
    const auto wrap = Signal::Edge::Wrap;

    // Each side gets its own noise, which makes the bed sound wide; one shared bed would sit in
    // the middle.
    for (int c = 0; c < 2; ++c) {
        Mono bed = loopedNoise(frames, 500.0, random);
        Mono wind = loopedNoise(frames, 900.0, random);
        for (std::size_t n = 0; n < frames; ++n) {
            // Whole cycles a loop, so the wind's rise and fall joins seamlessly too.
            const double t = static_cast<double>(n) / kSampleRate;
            // The gust moves between 0.2 and 1 in two full cycles per loop. The right side runs
            // 0.3 of a cycle ahead, so the wind seems to wander across.
            const double gust = 0.6 + 0.4 * std::sin(kTwoPi * (2.0 * t / kSeconds + 0.3 * c));
            out.channel(c)[n] += 0.25f * bed[n] + static_cast<float>(0.15 * gust) * wind[n];
        }
    }
    // Waves start 5 to 6.5 s apart and last 4.5 to 6 s, so some overlap and others leave a short
    // lull. One that starts near the end finishes over the head of the loop.
    for (double at = 0.0; at < kSeconds; at += random.between(5.0, 6.5)) {
        out.mix(wave(random.between(4.5, 6.0), random), static_cast<std::ptrdiff_t>(framesOf(at)),
                static_cast<float>(random.between(0.5, 0.8)), static_cast<float>(random.between(-0.5, 0.5)),
                wrap);
    }
    for (int gull = 0; gull < 5; ++gull) {
        const double at = random.between(0.0, kSeconds);
        const auto pan = static_cast<float>(random.between(-0.8, 0.8));
        const int calls = 2 + static_cast<int>(random.next() % 3);
        for (int k = 0; k < calls; ++k) {
            // Calls are 0.45 s apart and last at most 0.4 s, so a gull never overlaps itself. All
            // its calls share one pan, as they come from one bird.
            out.mix(gullCall(random), static_cast<std::ptrdiff_t>(framesOf(at + 0.45 * k)), 0.08f, pan, wrap);
        }
    }
    for (int talker = 0; talker < 6; ++talker) {
        Mono talk = distantTalk(random.between(3.0, 7.0), random);
        Biquad distance;
        // Cutting the highs makes the voices seem far off, together with the low gain below.
        distance.lowPass(2200.0);
        distance.processInPlace(talk);
        out.mix(talk, static_cast<std::ptrdiff_t>(framesOf(random.between(0.0, kSeconds))), 0.05f,
                static_cast<float>(random.between(-0.7, 0.7)), wrap);
    }
    // The strokes are 2.2 s apart and ring for 5 s, so the second sounds over the tail of the
    // first.
    for (double at : {7.0, 9.2}) {
        out.mix(instruments::bell(330.0, 5.0, 0.3), static_cast<std::ptrdiff_t>(framesOf(at)), 0.05f, -0.6f,
                wrap);
    }
    return out;
}

// The crowd's boos when the town is lost: a score of low "buuu"s, sagging at the end.
Signal crowdBooing(Random& random) {
    constexpr double kSeconds = 3.6;
    Signal out(1, framesOf(kSeconds));
    for (int voice = 0; voice < 16; ++voice) {
        const double start = random.between(0.0, 0.5);
        // The upper limit depends on the start, so a voice's last point lies at least 0.2 s before
        // the end. Even with the latest start, 0.5, it is 2.9 and stays above the lower limit.
        const double length = random.between(1.6, kSeconds - start - 0.2);
        const double pitch = random.between(95.0, 190.0);
        Throat throat;
        // Higher voices also get raised formants, so the crowd sounds like a mix of people and not
        // one voice transposed.
        throat.formantScale = pitch > 160.0 ? 1.12 : 1.0;
        throat.vibratoSemitones = random.between(0.1, 0.4);
        throat.vibratoHz = random.between(4.0, 6.0);
        throat.jitter = 0.03;
        throat.roughness = random.between(0.0, 0.3);
        // The pitch holds until 70% of the length and then sags to 0.8 of its start while the
        // vowel opens from u towards o.
        const std::vector<VoicePoint> line = {
            {0.0, pitch, Vowel::u(), 0.0, 0.5},
            {0.12, pitch * 1.04, Vowel::u(), 1.0, 0.1},
            {length * 0.7, pitch, Vowel::mix(Vowel::u(), Vowel::o(), 0.5), 0.85, 0.1},
            {length, pitch * 0.8, Vowel::o(), 0.0, 0.3},
        };
        out.mix(FormantVoice(throat, line).render(random), static_cast<std::ptrdiff_t>(framesOf(start)),
                static_cast<float>(random.between(0.5, 1.0)));
    }
    return out;
}

// The crowd's applause when the town is saved: a swelling patter of claps and a few "¡olé!".
Signal crowdApplause(Random& random) {
    constexpr double kSeconds = 4.0;
    Signal out(1, framesOf(kSeconds));
    // Claps per second: up to 70 within 0.35 s, steady until 2.4 s, then down to 0 at the end.
    const auto rateAt = [](double t) {
        return 70.0 * std::min(1.0, t / 0.35) * std::min(1.0, (kSeconds - t) / 1.6);
    };
    // The header has no step because t advances by a random gap at the bottom. Stopping 0.05 s
    // early leaves room for the last 0.03 s clap.
    for (double t = 0.0; t < kSeconds - 0.05;) {
        Mono clap = whiteNoise(0.03, random);
        shape(clap, [](double s) { return attackDecay(s, 0.0005, 0.006); });
        Biquad hands;
        hands.bandPass(random.between(900.0, 2400.0), 1.2);
        hands.processInPlace(clap);
        out.mix(clap, static_cast<std::ptrdiff_t>(framesOf(t)), static_cast<float>(random.between(0.4, 1.0)));
        // Exponential gaps make the claps fall independently, as in a real crowd: a draw of 0.5 at
        // rate 70 waits about 10 ms. Using 1 minus the draw keeps the logarithm away from 0, and
        // the floor of 4 keeps the gap finite at t = 0, where the rate is 0.
        t += -std::log(1.0 - random.uniform()) / std::max(rateAt(t), 4.0);
    }
    for (int cheer = 0; cheer < 3; ++cheer) {
        const double pitch = random.between(180.0, 260.0);
        // The vowel changes from o to e between 0.17 and 0.22 s while the pitch leaps to 1.3 times
        // its start, which puts the stress on the second syllable.
        const std::vector<VoicePoint> ole = {
            {0.0, pitch, Vowel::o(), 0.0, 0.2},          {0.05, pitch, Vowel::o(), 0.9, 0.1},
            {0.17, pitch * 1.05, Vowel::o(), 0.8, 0.1},  {0.22, pitch * 1.3, Vowel::e(), 1.0, 0.1},
            {0.55, pitch * 1.35, Vowel::e(), 0.7, 0.15}, {0.7, pitch * 1.2, Vowel::e(), 0.0, 0.3},
        };
        Throat throat;
        throat.vibratoSemitones = 0.3;
        throat.formantScale = 1.05;
        // The first cheer starts at 0.4 s exactly, since its random part is multiplied by 0. The
        // third starts by 2.2 s and its last point falls by 2.9 s, well inside the signal.
        out.mix(FormantVoice(throat, ole).render(random),
                static_cast<std::ptrdiff_t>(framesOf(0.4 + cheer * random.between(0.5, 0.9))), 0.3f);
    }
    return out;
}

}  // namespace soundgen::sounds
