#include <vector>

#include "tools/soundgen/dsp/Reverb.h"
#include "tools/soundgen/dsp/Shapes.h"
#include "tools/soundgen/instruments/Arrangement.h"
#include "tools/soundgen/instruments/Instruments.h"
#include "tools/soundgen/sounds/SoundFamilies.h"

namespace soundgen::sounds {
namespace {

namespace band = instruments;

// A chord held for a number of bars: its bass note and the notes the guitar strums.
struct Chord {
    double bassNote;
    std::vector<double> voicing;
    int bars;
};

// The guitar, bass and percussion of a bar in three: a Spanish strum, bass on the downbeat.
void accompanyBarInThree(Arrangement& piece, double beat, const Chord& chord, Random& random) {
    const double seconds = piece.secondsPerBeat() * 2.5;
    struct Stroke {
        double at;
        bool downward;
        float gain;
    };
    constexpr Stroke kStrokes[] = {
        {0.0, true, 1.0f}, {1.0, true, 0.6f}, {1.5, false, 0.45f}, {2.0, true, 0.75f}, {2.5, false, 0.45f}};
    for (const Stroke& stroke : kStrokes) {
        piece.place(beat + stroke.at,
                    band::strum(chord.voicing, seconds, stroke.downward, stroke.gain, random), 0.22f, -0.25f);
    }
    piece.place(beat, band::bass(chord.bassNote, piece.secondsPerBeat() * 2.0, random), 1.0f, 0.0f);
    piece.place(beat + 2.0, band::bass(chord.bassNote + 7.0, piece.secondsPerBeat(), random), 0.6f, 0.0f);
}

void percussionBarInThree(Arrangement& piece, double beat, Random& random) {
    piece.place(beat, band::drum(70.0, 0.16, random), 0.6f, 0.1f);
    piece.place(beat + 2.0, band::drum(85.0, 0.1, random), 0.3f, 0.1f);
    for (double at : {1.0, 1.5, 2.0, 2.5}) {
        piece.place(beat + at, band::castanets(random), (at == 2.0 ? 0.5f : 0.3f), 0.45f);
    }
    for (double at = 0.0; at < 3.0; at += 0.5) {
        piece.place(beat + at, band::shaker(random), 0.08f, -0.5f);
    }
}

// Lays the accompaniment of a whole chord sequence; returns the beat after it.
double accompany(Arrangement& piece, double beat, const std::vector<Chord>& chords, bool withPercussion,
                 Random& random) {
    for (const Chord& chord : chords) {
        std::vector<double> pad;
        for (double note : chord.voicing) {
            pad.push_back(note + 12.0);
        }
        piece.place(beat, band::stringPad(pad, chord.bars * 3.0 * piece.secondsPerBeat() + 0.3, random),
                    0.07f, 0.3f);
        for (int bar = 0; bar < chord.bars; ++bar) {
            accompanyBarInThree(piece, beat, chord, random);
            if (withPercussion) {
                percussionBarInThree(piece, beat, random);
            }
            beat += 3.0;
        }
    }
    return beat;
}

Signal finish(Arrangement& piece, double reverbSize, float wet) {
    Signal& signal = piece.signal();
    Reverb(reverbSize, 0.5).apply(signal, wet, piece.looped());
    return signal;
}

auto violinOf(Random& random) {
    return [&random](double note, double seconds) { return band::violin(note, seconds, random); };
}
auto fluteOf(Random& random) {
    return [&random](double note, double seconds) { return band::flute(note, seconds, random); };
}
auto brassOf(Random& random) {
    return [&random](double note, double seconds) { return band::brass(note, seconds, random); };
}

const Chord kAMinor{45, {57, 60, 64, 69}, 2};
const Chord kGMajor{43, {55, 59, 62, 67}, 2};
const Chord kFMajor{41, {53, 57, 60, 65}, 2};
const Chord kEMajor{40, {52, 56, 59, 64}, 2};

}  // namespace

// The menu's theme: a guitar-led tune in three over the falling Andalusian chords (Am G F E), violin
// then flute on the melody, castanets and frame drum. 16 bars, looped.
Signal menuMusic(Random& random) {
    Arrangement piece(108.0, 48.0, true);
    const std::vector<Chord> cadence = {kAMinor, kGMajor, kFMajor, kEMajor};
    double beat = accompany(piece, 0.0, cadence, true, random);
    accompany(piece, beat, cadence, true, random);

    const std::vector<Note> firstPhrase = {
        {1.5, 76}, {0.5, 74}, {1, 72}, {1, 71}, {1, 72}, {1, 69},  // Am
        {1.5, 74}, {0.5, 72}, {1, 71}, {1, 69}, {1, 71}, {1, 67},  // G
        {1.5, 72}, {0.5, 71}, {1, 69}, {1, 65}, {1, 69}, {1, 72},  // F
        {2, 71},   {1, 68},   {3, 64},                             // E
    };
    const std::vector<Note> secondPhrase = {
        {1, 69},   {1, 72},   {1, 76}, {2, 81}, {0.5, 79}, {0.5, 77},  // Am
        {1.5, 79}, {0.5, 77}, {1, 76}, {1, 74}, {1, 71},   {1, 67},    // G
        {1.5, 77}, {0.5, 76}, {1, 74}, {1, 72}, {1, 69},   {1, 65},    // F
        {1, 68},   {1, 71},   {1, 74}, {2, 76}, {1, 0},                // E
    };
    beat = piece.play(0.0, firstPhrase, violinOf(random), 0.11f, 0.15f);
    piece.play(beat, secondPhrase, fluteOf(random), 0.12f, 0.15f);
    return finish(piece, 0.6, 2.0f);
}

// The victory tune: a bright dance in D major, flute and violin together, tambourine on the beat.
// 16 bars, looped.
Signal victoryMusic(Random& random) {
    Arrangement piece(138.0, 48.0, true);
    const Chord d{50, {62, 66, 69, 74}, 1};
    const Chord g{43, {55, 59, 62, 67}, 1};
    const Chord a{45, {57, 61, 64, 69}, 1};
    const std::vector<Chord> chords = {d, g, a, d, d, g, a, d};
    double beat = accompany(piece, 0.0, chords, false, random);
    accompany(piece, beat, chords, false, random);
    for (double bar = 0.0; bar < 48.0; bar += 3.0) {
        piece.place(bar, band::drum(80.0, 0.12, random), 0.5f, 0.0f);
        for (double at : {0.0, 1.0, 2.0, 2.5}) {
            piece.place(bar + at, band::tambourine(random), at == 0.0 ? 0.22f : 0.14f, 0.4f);
        }
    }
    const std::vector<Note> tune = {
        {1, 78},   {1, 81},   {1, 78},             // D
        {1, 79},   {1, 83},   {1, 79},             // G
        {1, 76},   {1, 81},   {1, 85},             // A
        {2, 86},   {1, 81},                        // D
        {0.5, 78}, {0.5, 79}, {1, 81},   {1, 74},  // D
        {1.5, 83}, {0.5, 81}, {1, 79},             // G
        {1, 81},   {0.5, 79}, {0.5, 78}, {1, 76},  // A
        {2, 74},   {1, 0},                         // D
    };
    beat = piece.play(0.0, tune, fluteOf(random), 0.13f, 0.2f);
    piece.play(beat, tune, fluteOf(random), 0.09f, 0.2f);
    piece.play(
        beat, tune, [&](double note, double s) { return band::violin(note - 12.0, s, random); }, 0.08f,
        -0.1f);
    return finish(piece, 0.5, 1.6f);
}

// The lament after a lost battle: slow D minor in three, strings and a sparse violin over guitar
// arpeggios. 8 bars, looped.
Signal defeatMusic(Random& random) {
    Arrangement piece(66.0, 24.0, true);
    const std::vector<Chord> chords = {
        {38, {50, 57, 62, 65}, 1}, {43, {55, 58, 62, 67}, 1}, {45, {57, 61, 64, 67}, 1},
        {38, {50, 57, 62, 65}, 1}, {46, {58, 62, 65, 70}, 1}, {43, {55, 58, 62, 67}, 1},
        {45, {57, 61, 64, 69}, 1}, {45, {57, 61, 64, 69}, 1},
    };
    double beat = 0.0;
    for (const Chord& chord : chords) {
        piece.place(beat, band::stringPad(chord.voicing, 3.0 * piece.secondsPerBeat() + 0.6, random), 0.12f,
                    0.2f);
        piece.place(beat, band::bass(chord.bassNote, 3.0 * piece.secondsPerBeat(), random), 0.9f, 0.0f);
        // Up and down the chord in quavers.
        constexpr std::size_t kOrder[] = {0, 1, 2, 3, 2, 1};
        for (std::size_t k = 0; k < 6; ++k) {
            piece.place(beat + 0.5 * static_cast<double>(k),
                        band::guitar(chord.voicing[kOrder[k]], 2.0, 0.3, random), 0.45f, -0.3f);
        }
        beat += 3.0;
    }
    const std::vector<Note> lament = {
        {2, 69},   {1, 65},             // Dm
        {2, 67},   {1, 70},             // Gm
        {1.5, 69}, {0.5, 67}, {1, 64},  // A7
        {2, 65},   {1, 62},             // Dm
        {2, 74},   {1, 72},             // Bb
        {1.5, 70}, {0.5, 69}, {1, 67},  // Gm
        {1, 64},   {1, 67},   {1, 73},  // A
        {3, 69},                        // A
    };
    piece.play(0.0, lament, violinOf(random), 0.12f, 0.1f);
    return finish(piece, 0.8, 2.4f);
}

// The boss's march: E minor in four, brass over a driving low-string ostinato, side drums and
// timpani, closing on a held chord. Played once, so it ends in silence.
Signal bossMusic(Random& random) {
    constexpr double kBars = 12.0;
    Arrangement piece(126.0, kBars * 4.0 + 4.0, false, 2.0);
    const double roots[] = {40, 36, 45, 47};
    for (int bar = 0; bar < static_cast<int>(kBars); ++bar) {
        const double root = roots[bar % 4];
        const double start = bar * 4.0;
        for (int eighth = 0; eighth < 8; ++eighth) {
            piece.place(start + 0.5 * eighth, band::bass(root + (eighth % 4 == 3 ? 7.0 : 0.0), 0.3, random),
                        0.9f, -0.1f);
        }
        piece.place(start, band::timpani(root, random), 0.5f, 0.0f);
        piece.place(start + 2.0, band::timpani(root + 7.0, random), 0.3f, 0.0f);
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
            const bool accent = sixteenth % 4 == 0;
            if (accent || sixteenth % 2 == 0 || sixteenth >= 12) {
                piece.place(start + 0.25 * sixteenth, band::snare(accent ? 1.0 : 0.45, random), 0.25f, 0.3f);
            }
        }
        piece.place(
            start,
            band::stringPad({root + 12.0, root + 19.0, root + 24.0}, 4.0 * piece.secondsPerBeat(), random),
            0.08f, -0.3f);
    }
    const std::vector<Note> call = {
        {1, 64},   {1, 67},   {1.5, 71}, {0.5, 69},  // Em
        {1, 67},   {1, 64},   {2, 72},               // C
        {1.5, 69}, {0.5, 71}, {1, 72},   {1, 76},    // Am
        {2, 75},   {2, 71},                          // B
    };
    const std::vector<Note> answer = {
        {2, 76},   {1, 74},   {1, 71},  // Em
        {2, 72},   {2, 76},             // C
        {1.5, 76}, {0.5, 74}, {2, 72},  // Am
        {2, 78},   {2, 75},             // B, leaning on to the final E
    };
    double beat = piece.play(0.0, call, brassOf(random), 0.2f, 0.1f);
    beat = piece.play(beat, call, brassOf(random), 0.2f, 0.1f);
    piece.play(beat, answer, brassOf(random), 0.22f, 0.1f);
    piece.play(
        beat, answer, [&](double note, double s) { return band::brass(note - 12.0, s, random); }, 0.14f,
        -0.2f);
    // The final chord: brass, timpani and cymbal together, left to ring out.
    const double end = kBars * 4.0;
    for (double note : {52.0, 59.0, 64.0, 67.0}) {
        piece.place(end, band::brass(note, 2.2, random), 0.15f, note > 60.0 ? 0.2f : -0.2f);
    }
    piece.place(end, band::timpani(40, random), 0.7f, 0.0f);
    piece.place(end, band::cymbal(2.5, random), 0.35f, 0.3f);
    piece.place(end, band::drum(55.0, 0.3, random), 0.6f, 0.0f);
    return finish(piece, 0.6, 1.8f);
}

}  // namespace soundgen::sounds
