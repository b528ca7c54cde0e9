#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

#include "tools/soundgen/dsp/Biquad.h"
#include "tools/soundgen/dsp/Oscillator.h"
#include "tools/soundgen/dsp/Shapes.h"
#include "tools/soundgen/instruments/Instruments.h"
#include "tools/soundgen/sounds/SoundFamilies.h"

namespace soundgen::sounds {
namespace {

namespace band = instruments;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

std::ptrdiff_t at(double seconds) {
    return static_cast<std::ptrdiff_t>(framesOf(seconds));
}

// A burst of noise through a resonance: knocks, clicks, splinters.
Mono resonantBurst(double hz, double q, double decay, Random& random) {
    Mono out = whiteNoise(decay * 6.0 + 0.005, random);
    shape(out, [&](double t) { return attackDecay(t, 0.0005, decay); });
    Biquad body;
    body.bandPass(hz, q);
    body.processInPlace(out);
    return out;
}

// A tone whose pitch glides exponentially from one frequency to another.
Mono chirp(double seconds, double fromHz, double toHz, double decay) {
    Oscillator tone(Oscillator::Wave::Sine);
    Mono out(framesOf(seconds));
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        const double hz = fromHz * std::pow(toHz / fromHz, t / seconds);
        out[n] = static_cast<float>(attackDecay(t, 0.003, decay) * std::min(1.0, (seconds - t) / 0.01)) *
                 tone.next(hz);
    }
    return out;
}

// Wood breaking: resonant knocks of staves, a low thump and a spray of splinters.
void woodBreak(Signal& out, double start, double pitch, int knocks, Random& random) {
    out.mix(band::drum(90.0 * pitch, 0.06, random), at(start), 0.8f);
    double t = start;
    for (int k = 0; k < knocks; ++k) {
        out.mix(resonantBurst(random.between(250.0, 900.0) * pitch, random.between(4.0, 8.0),
                              random.between(0.015, 0.04), random),
                at(t), static_cast<float>(random.between(1.5, 3.0)));
        t += random.between(0.015, 0.06);
    }
    for (int k = 0; k < 25; ++k) {
        out.mix(resonantBurst(random.between(2000.0, 5000.0), 2.0, 0.002, random),
                at(start + random.between(0.0, 0.35)), static_cast<float>(random.between(0.5, 1.5)));
    }
}

}  // namespace

// The interface "ting" of the map and bag buttons: a small bright bell.
Signal ting(Random&) {
    Signal out(1, framesOf(0.7));
    out.mix(band::bell(1760.0, 0.7, 0.55), 0, 1.0f);
    out.mix(band::bell(2637.0, 0.5, 0.4), 0, 0.35f);
    return out;
}

// Magic found in a barrel or the healing fountain: a rising run of little bells in a shimmer.
Signal magicSparkle(Random& random) {
    Signal out(1, framesOf(1.5));
    const double notes[] = {84, 88, 91, 96, 100};
    for (int k = 0; k < 5; ++k) {
        out.mix(band::bell(midiToHz(notes[k]), 0.9, 0.4), at(0.06 * k), 0.5f);
    }
    Mono shimmer = whiteNoise(1.2, random);
    Biquad air;
    air.highPass(6000.0);
    air.processInPlace(shimmer);
    shape(shimmer, [](double t) { return bump(t, 1.2) * (0.6 + 0.4 * std::sin(kTwoPi * 17.0 * t)); });
    out.mix(shimmer, 0, 0.25f);
    return out;
}

// "Blorp": a bubble popping up, for things that turn up out of hiding.
Signal blorp(Random&) {
    Signal out(1, framesOf(0.32));
    out.mix(chirp(0.15, 180.0, 820.0, 0.06), 0, 1.0f);
    out.mix(chirp(0.12, 320.0, 1150.0, 0.04), at(0.1), 0.5f);
    return out;
}

// A coin picked up, a chest opened: the clack of the till and its bright "ching".
Signal coinRegister(Random& random) {
    Signal out(1, framesOf(0.8));
    out.mix(resonantBurst(1800.0, 3.0, 0.004, random), 0, 3.0f);
    out.mix(resonantBurst(900.0, 4.0, 0.01, random), at(0.015), 2.0f);
    out.mix(band::bell(midiToHz(96), 0.7, 0.7), at(0.03), 0.6f);
    out.mix(band::bell(midiToHz(100), 0.6, 0.7), at(0.075), 0.5f);
    return out;
}

// The bag opened: the teeth of a zip running, faster and faster, to its stop.
Signal bagZipper(Random& random) {
    constexpr double kSeconds = 0.45;
    Signal out(1, framesOf(kSeconds + 0.05));
    for (double t = 0.0; t < kSeconds;) {
        const double rate = lerp(60.0, 170.0, t / kSeconds);
        out.mix(resonantBurst(random.between(3000.0, 4200.0), 2.0, 0.0015, random), at(t),
                static_cast<float>(random.between(1.0, 2.0)));
        t += (1.0 / rate) * random.between(0.8, 1.2);
    }
    Mono scratch = whiteNoise(kSeconds, random);
    Biquad cloth;
    cloth.bandPass(5000.0, 1.5);
    cloth.processInPlace(scratch);
    shape(scratch, [](double t) { return bump(t, kSeconds); });
    out.mix(scratch, 0, 0.15f);
    out.mix(resonantBurst(1500.0, 3.0, 0.006, random), at(kSeconds), 2.0f);
    return out;
}

// Something picked up or found: two quick chimes up a fifth.
Signal itemToggle(Random&) {
    Signal out(1, framesOf(0.5));
    const double notes[] = {88, 95};
    for (int k = 0; k < 2; ++k) {
        const double hz = midiToHz(notes[k]);
        Oscillator chip(Oscillator::Wave::Triangle);
        Mono tone(framesOf(0.3));
        for (std::size_t n = 0; n < tone.size(); ++n) {
            const double t = static_cast<double>(n) / kSampleRate;
            tone[n] = static_cast<float>(attackDecay(t, 0.002, 0.06) * std::min(1.0, (0.3 - t) / 0.01)) *
                      chip.next(hz);
        }
        out.mix(tone, at(0.08 * k), 0.6f);
        out.mix(band::bell(hz, 0.4, 0.3), at(0.08 * k), 0.4f);
    }
    return out;
}

// A barrel smashed with the stick.
Signal barrelCrash(Random& random) {
    Signal out(1, framesOf(0.9));
    woodBreak(out, 0.0, 1.0, 6, random);
    return out;
}

// The barrel cart crashing: wood breaking, then the barrels tumbling and bouncing away.
Signal cartCrash(Random& random) {
    Signal out(1, framesOf(1.9));
    woodBreak(out, 0.0, 0.8, 7, random);
    woodBreak(out, 0.08, 0.65, 5, random);
    double gain = 0.9;
    for (double bounce : {0.35, 0.62, 0.84, 1.0, 1.12}) {
        out.mix(band::drum(random.between(60.0, 80.0), 0.08, random), at(bounce), static_cast<float>(gain));
        out.mix(resonantBurst(random.between(300.0, 500.0), 5.0, 0.03, random), at(bounce),
                static_cast<float>(gain * 1.5));
        gain *= 0.75;
    }
    Mono rumble = whiteNoise(1.3, random);
    Biquad low;
    low.lowPass(220.0);
    low.processInPlace(rumble);
    shape(rumble, [](double t) { return attackRelease(t, 0.05, 0.9, 1.3); });
    out.mix(rumble, at(0.3), 0.6f);
    return out;
}

// An ally seizing a soldier: a scuffle, then the clank of the irons.
Signal enemyCaptured(Random& random) {
    Signal out(1, framesOf(0.9));
    out.mix(band::drum(110.0, 0.04, random), 0, 0.6f);
    out.mix(resonantBurst(400.0, 1.5, 0.05, random), at(0.04), 1.5f);
    out.mix(band::drum(95.0, 0.04, random), at(0.1), 0.5f);
    for (double clank : {0.18, 0.26, 0.4}) {
        out.mix(band::bell(random.between(1100.0, 1700.0), 0.35, 0.9), at(clank), 0.5f);
        out.mix(resonantBurst(3000.0, 2.0, 0.003, random), at(clank), 1.0f);
    }
    return out;
}

// A cannon firing: the blast, a deep boom that sinks in pitch, and the rumble rolling back from the
// hills.
Signal cannonShot(Random& random) {
    Signal out(1, framesOf(2.6));
    Mono blast = whiteNoise(0.5, random);
    shape(blast, [](double t) { return attackDecay(t, 0.001, 0.07); });
    Biquad flash;
    flash.lowPass(3000.0);
    flash.processInPlace(blast);
    out.mix(blast, 0, 1.0f);

    Mono boom(framesOf(1.6));
    double phase = 0.0;
    for (std::size_t n = 0; n < boom.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        phase += (35.0 + 60.0 * std::exp(-t / 0.12)) / kSampleRate;
        boom[n] = static_cast<float>(std::sin(kTwoPi * phase) * attackDecay(t, 0.003, 0.45));
    }
    out.mix(boom, 0, 1.2f);

    Mono rumble = whiteNoise(2.5, random);
    Biquad low;
    low.lowPass(160.0, 0.8);
    low.processInPlace(rumble);
    shape(rumble, [](double t) { return attackDecay(t, 0.02, 0.7); });
    out.mix(rumble, 0, 2.5f);

    Mono echo = blast;
    Biquad far;
    far.lowPass(700.0);
    far.processInPlace(echo);
    out.mix(echo, at(0.38), 0.5f);
    return out;
}

// The stick swung through the air: a short rising and falling whoosh.
Signal stickSwing(Random& random) {
    constexpr double kSeconds = 0.32;
    Mono whoosh = whiteNoise(kSeconds, random);
    Biquad air;
    for (std::size_t n = 0; n < whoosh.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        const double swing = std::sin(std::numbers::pi * t / kSeconds);
        if (n % 16 == 0) {
            air.bandPass(450.0 + 1500.0 * swing * swing, 2.0);
        }
        whoosh[n] = static_cast<float>(std::pow(swing, 1.5)) * air.process(whoosh[n]);
    }
    Signal out(1, whoosh.size());
    out.mix(whoosh, 0, 1.0f);
    return out;
}

// A musket fired: the flint's click, the hiss of the pan, the crack of the shot and its echo.
Signal musketShot(Random& random) {
    Signal out(1, framesOf(1.0));
    out.mix(resonantBurst(2500.0, 3.0, 0.002, random), 0, 2.0f);
    Mono hiss = whiteNoise(0.04, random);
    Biquad pan;
    pan.highPass(3000.0);
    pan.processInPlace(hiss);
    shape(hiss, [](double t) { return bump(t, 0.04); });
    out.mix(hiss, at(0.005), 0.3f);

    const double shot = 0.045;
    Mono crack = whiteNoise(0.15, random);
    shape(crack, [](double t) { return attackDecay(t, 0.0003, 0.01); });
    out.mix(crack, at(shot), 1.0f);
    out.mix(resonantBurst(650.0, 0.9, 0.06, random), at(shot), 2.0f);
    out.mix(band::drum(60.0, 0.08, random), at(shot), 0.7f);
    for (double delay : {0.2, 0.45}) {
        Mono echo = resonantBurst(500.0, 0.8, 0.08, random);
        out.mix(echo, at(shot + delay), delay < 0.3 ? 0.6f : 0.3f);
    }
    return out;
}

// The boy floundering in the water: a splash and the droplets falling back.
Signal waterSplash(Random& random) {
    constexpr double kSeconds = 0.9;
    Signal out(1, framesOf(kSeconds));
    Mono splash = whiteNoise(0.6, random);
    Biquad water;
    for (std::size_t n = 0; n < splash.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        if (n % 16 == 0) {
            water.bandPass(600.0 + 1600.0 * std::exp(-t / 0.12), 1.2);
        }
        splash[n] = static_cast<float>(attackDecay(t, 0.01, 0.15)) * water.process(splash[n]);
    }
    out.mix(splash, 0, 1.2f);
    for (int k = 0; k < 14; ++k) {
        const double from = random.between(500.0, 900.0);
        out.mix(chirp(0.03, from, from * random.between(1.8, 2.6), 0.01),
                at(random.between(0.05, kSeconds - 0.1)), static_cast<float>(random.between(0.15, 0.4)));
    }
    return out;
}

// The storehouse door: the lock's clack, the hinge creaking open, the door knocking the wall.
Signal doorOpening(Random& random) {
    constexpr double kCreak = 0.95;
    Signal out(1, framesOf(1.45));
    out.mix(resonantBurst(1400.0, 4.0, 0.006, random), 0, 2.5f);
    out.mix(resonantBurst(700.0, 5.0, 0.015, random), at(0.02), 2.0f);

    // Stick-slip friction of the hinge: a train of tiny catches whose rate wanders.
    Mono catches(framesOf(kCreak), 0.0f);
    double phase = 0.0;
    for (std::size_t n = 0; n < catches.size(); ++n) {
        const double t = static_cast<double>(n) / kSampleRate;
        const double rate =
            45.0 + 70.0 * std::sin(std::numbers::pi * t / kCreak) + 10.0 * std::sin(kTwoPi * 3.0 * t);
        phase += rate / kSampleRate;
        if (phase >= 1.0) {
            phase -= 1.0;
            catches[n] = 1.0f;
        }
    }
    Mono creak(catches.size(), 0.0f);
    for (const auto& [hz, q, gain] : {std::tuple{720.0, 6.0, 1.0}, {1750.0, 7.0, 0.7}, {3100.0, 5.0, 0.3}}) {
        Mono resonance = catches;
        Biquad wood;
        wood.bandPass(hz, q);
        wood.processInPlace(resonance);
        addInto(creak, resonance, 0, static_cast<float>(gain));
    }
    shape(creak, [](double t) { return bump(t, kCreak); });
    out.mix(creak, at(0.1), 24.0f);

    out.mix(band::drum(105.0, 0.06, random), at(1.1), 0.6f);
    out.mix(resonantBurst(400.0, 3.0, 0.04, random), at(1.1), 1.5f);
    return out;
}

// A new stage or a victory: a short brass fanfare up to a held chord, with a sparkle on top.
Signal levelUp(Random& random) {
    Signal out(1, framesOf(1.6));
    const double run[] = {67, 72, 76};
    for (int k = 0; k < 3; ++k) {
        out.mix(band::brass(run[k], 0.14, random), at(0.12 * k), 0.5f);
    }
    for (double note : {72.0, 76.0, 79.0, 84.0}) {
        out.mix(band::brass(note, 0.95, random), at(0.36), 0.3f);
    }
    out.mix(band::bell(midiToHz(96), 1.0, 0.5), at(0.36), 0.25f);
    out.mix(band::drum(80.0, 0.1, random), at(0.36), 0.5f);
    return out;
}

}  // namespace soundgen::sounds
