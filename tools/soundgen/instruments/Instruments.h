#pragma once

#include <vector>

#include "tools/soundgen/dsp/Random.h"
#include "tools/soundgen/dsp/Signal.h"

// The band of the game's music and the struck and rung things of its effects. Pitches are MIDI note
// numbers (69 = A 440 Hz); every function returns one mono note, silent at both ends.
namespace soundgen::instruments {

// A nylon-strung guitar note with a small wooden body.
Mono guitar(double note, double seconds, double brightness, Random& random);
// A strum across a chord, low string first when downward; spread is the time between strings.
Mono strum(const std::vector<double>& notes, double seconds, bool downward, double loudness, Random& random);
// A bowed violin with a vibrato that grows into the note.
Mono violin(double note, double seconds, Random& random);
// A soft bed of bowed strings holding a chord.
Mono stringPad(const std::vector<double>& notes, double seconds, Random& random);
// A wooden flute: a near-sine tone with breath in it.
Mono flute(double note, double seconds, Random& random);
// A natural trumpet or horn: its brassy edge opens as it swells.
Mono brass(double note, double seconds, Random& random);
// A plucked bass string.
Mono bass(double note, double seconds, Random& random);

// A frame drum or bass drum: a skin whose pitch falls as it is struck.
Mono drum(double hz, double decay, Random& random);
// A military side drum with its snares.
Mono snare(double loudness, Random& random);
Mono castanets(Random& random);
Mono tambourine(Random& random);
Mono shaker(Random& random);
Mono cymbal(double seconds, Random& random);
Mono timpani(double note, Random& random);

// A struck metal bar or bell: inharmonic partials, the high ones dying first.
Mono bell(double hz, double seconds, double brightness);

}  // namespace soundgen::instruments
