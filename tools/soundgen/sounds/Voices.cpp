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

Throat boyThroat() {
    Throat throat;
    throat.formantScale = 1.3;
    throat.jitter = 0.015;
    return throat;
}

Throat officerThroat() {
    Throat throat;
    throat.formantScale = 0.92;
    throat.roughness = 0.25;
    throat.jitter = 0.02;
    return throat;
}

Signal single(Mono samples) {
    Signal out(1, samples.size());
    out.channel(0) = std::move(samples);
    return out;
}

Signal voice(const Throat& throat, const std::vector<VoicePoint>& line, Random& random) {
    return single(FormantVoice(throat, line).render(random));
}

// A body blow under a cry: a dull low knock.
Mono thud(double hz, Random& random) {
    return instruments::drum(hz, 0.05, random);
}

// A squeak of a rat: a thin whistle that flutters and glides.
Mono squeak(double seconds, double fromHz, double toHz, double flutterHz) {
    Oscillator whistle(Oscillator::Wave::Triangle);
    Mono out(framesOf(seconds));
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        const double glide = lerp(fromHz, toHz, std::sin(0.5 * std::numbers::pi * t / seconds));
        const double flutter = 1.0 + 0.06 * std::sin(kTwoPi * flutterHz * t);
        out[n] = static_cast<float>(bump(t, seconds)) * whistle.next(glide * flutter);
    }
    Biquad nose;
    nose.bandPass(0.5 * (fromHz + toHz), 1.0);
    nose.processInPlace(out);
    return out;
}

}  // namespace

// The boy hurt by a blow: a short "¡ay!" over the knock.
Signal boyHurt(Random& random) {
    Signal out = voice(boyThroat(),
                       {{0.0, 430, Vowel::a(), 0.0, 0.3},
                        {0.02, 470, Vowel::a(), 1.0, 0.05},
                        {0.14, 500, Vowel::a(), 0.9, 0.05},
                        {0.3, 380, Vowel::i(), 0.5, 0.1},
                        {0.38, 340, Vowel::i(), 0.0, 0.3}},
                       random);
    out.mix(thud(95.0, random), 0, 0.6f);
    return out;
}

// The boy falls: a long trembling "aaah" sinking into "oh", then his fall on the ground.
Signal boyDeath(Random& random) {
    Throat throat = boyThroat();
    throat.vibratoSemitones = 0.6;
    throat.vibratoHz = 7.0;
    Signal out = voice(throat,
                       {{0.0, 460, Vowel::a(), 0.0, 0.2},
                        {0.04, 510, Vowel::a(), 1.0, 0.05},
                        {0.4, 440, Vowel::a(), 0.9, 0.08},
                        {0.9, 300, Vowel::o(), 0.55, 0.2},
                        {1.15, 250, Vowel::o(), 0.0, 0.5},
                        {1.4, 250, Vowel::o(), 0.0, 0.5}},
                       random);
    out.mix(instruments::drum(65.0, 0.09, random), static_cast<std::ptrdiff_t>(framesOf(1.0)), 0.7f);
    return out;
}

// The British officer struck: a gruff "¡uf!" whose very first moment already carries it, since it is
// restarted on every frame of a long contact.
Signal officerHurt(Random& random) {
    return voice(officerThroat(),
                 {{0.0, 150, Vowel::o(), 0.0, 0.4},
                  {0.008, 165, Vowel::o(), 1.0, 0.1},
                  {0.12, 175, Vowel::o(), 0.9, 0.1},
                  {0.32, 120, Vowel::u(), 0.4, 0.3},
                  {0.45, 105, Vowel::u(), 0.0, 0.6}},
                 random);
}

// The officer's big laugh: "¡jo, jo, jo, ja, ja, ja!", each syllable breathed in with an "h",
// sinking in pitch as it goes.
Signal officerLaugh(Random& random) {
    std::vector<VoicePoint> line;
    constexpr int kSyllables = 6;
    constexpr double kSyllable = 0.24;
    for (int k = 0; k < kSyllables; ++k) {
        const double t = k * kSyllable;
        const Vowel vowel = k < 3 ? Vowel::o() : Vowel::a();
        const double pitch = 145.0 * std::pow(0.94, k);
        line.push_back({t, pitch, vowel, 0.05, 0.9});
        line.push_back({t + 0.05, pitch, vowel, 0.45, 0.8});
        line.push_back({t + 0.08, pitch * 1.05, vowel, 1.0, 0.08});
        line.push_back({t + 0.17, pitch * 0.95, vowel, 0.7, 0.1});
        line.push_back({t + 0.22, pitch * 0.9, vowel, 0.05, 0.5});
    }
    line.push_back({kSyllables * kSyllable + 0.1, 90, Vowel::a(), 0.0, 0.5});
    Throat throat = officerThroat();
    throat.roughness = 0.35;
    return voice(throat, line, random);
}

// A soldier beaten: a groaning "uaargh" falling away, over the knock of the blow.
Signal soldierDefeated(Random& random) {
    Throat throat;
    throat.roughness = 0.45;
    throat.jitter = 0.03;
    Signal out = voice(throat,
                       {{0.0, 170, Vowel::u(), 0.0, 0.3},
                        {0.03, 180, Vowel::u(), 1.0, 0.1},
                        {0.18, 160, Vowel::a(), 0.95, 0.1},
                        {0.5, 110, Vowel::o(), 0.5, 0.2},
                        {0.72, 92, Vowel::o(), 0.0, 0.5}},
                       random);
    out.mix(thud(85.0, random), 0, 0.7f);
    return out;
}

// A frightened townsman running away: a shaking, high "¡eeeeeh!". It is also played as a loop,
// so it begins and ends in silence and the loop repeats the cry after a breath.
Signal scaredCry(Random& random) {
    Throat throat;
    throat.vibratoSemitones = 1.0;
    throat.vibratoHz = 7.5;
    throat.jitter = 0.02;
    return voice(throat,
                 {{0.0, 300, Vowel::i(), 0.0, 0.3},
                  {0.08, 330, Vowel::i(), 1.0, 0.05},
                  {0.6, 380, Vowel::mix(Vowel::i(), Vowel::e(), 0.5), 0.95, 0.05},
                  {1.2, 360, Vowel::e(), 0.8, 0.1},
                  {1.5, 320, Vowel::e(), 0.0, 0.4},
                  {1.8, 320, Vowel::e(), 0.0, 0.4}},
                 random);
}

// Ralvo's bark: "¡guau, guau!", two quick barks with a sharp onset and a falling pitch.
Signal dogBark(Random& random) {
    Throat throat;
    throat.roughness = 0.35;
    throat.jitter = 0.04;
    const Vowel open{{850, 1550, 2700, 3500}, {160, 200, 260, 320}, {1.0, 0.7, 0.35, 0.1}};
    std::vector<VoicePoint> line;
    for (double start : {0.0, 0.27}) {
        line.push_back({start, 520, Vowel::u(), 0.0, 0.4});
        line.push_back({start + 0.012, 640, Vowel::u(), 1.0, 0.25});
        line.push_back({start + 0.05, 600, open, 0.95, 0.2});
        line.push_back({start + 0.13, 380, Vowel::o(), 0.3, 0.4});
        line.push_back({start + 0.17, 340, Vowel::o(), 0.0, 0.5});
    }
    line.push_back({0.6, 340, Vowel::o(), 0.0, 0.5});
    return voice(throat, line, random);
}

// The stray dog's growl: a low rattling "grrr" that swells twice.
Signal dogGrowl(Random& random) {
    Throat throat;
    throat.roughness = 0.9;
    throat.jitter = 0.08;
    throat.formantScale = 1.1;
    Mono growl = FormantVoice(throat, {{0.0, 80, Vowel::o(), 0.0, 0.4},
                                       {0.15, 88, Vowel::o(), 0.9, 0.3},
                                       {0.55, 84, Vowel::u(), 0.6, 0.35},
                                       {0.8, 95, Vowel::o(), 1.0, 0.3},
                                       {1.3, 80, Vowel::u(), 0.0, 0.5}})
                     .render(random);
    shape(growl, [](double t) { return 0.6 + 0.4 * std::sin(kTwoPi * 23.0 * t); });
    return single(std::move(growl));
}

// A rat in the street, played as a quiet loop: three quick squeaks, then a pause.
Signal ratSqueak(Random& random) {
    Signal out(1, framesOf(1.2));
    double at = 0.0;
    for (int k = 0; k < 3; ++k) {
        const double base = random.between(2900.0, 3600.0);
        out.mix(squeak(random.between(0.07, 0.1), base, base * 1.2, 32.0),
                static_cast<std::ptrdiff_t>(framesOf(at)), static_cast<float>(random.between(0.7, 1.0)));
        at += random.between(0.14, 0.19);
    }
    return out;
}

// A rat's death: a long squeal that breaks and drops.
Signal ratDeath(Random& random) {
    Signal out(1, framesOf(0.55));
    out.mix(squeak(0.38, 2600.0, 3300.0, 24.0), 0, 1.0f);
    out.mix(squeak(0.12, 2000.0, 1300.0, 40.0), static_cast<std::ptrdiff_t>(framesOf(0.4)),
            static_cast<float>(random.between(0.5, 0.7)));
    return out;
}

}  // namespace soundgen::sounds
