#pragma once

#include <vector>

#include "tools/soundgen/dsp/Signal.h"

namespace soundgen {

// One note of a written line: a pitch (MIDI, 0 = rest) held for a number of beats.
struct Note {
    double beats;
    double pitch;
};

// A stereo timeline counted in beats, on which the band's notes are placed. A looped arrangement
// wraps what rings past its end into its beginning, so the piece can repeat without a seam. Beat 0
// lies a few milliseconds into the file, so no note starts right on the first sample (in a loop, the
// seam then falls among ringing notes rather than on an attack).
class Arrangement {
  public:
    Arrangement(double beatsPerMinute, double lengthInBeats, bool looped, double tailSeconds = 0.0);

    std::size_t frameOf(double beat) const;
    double secondsPerBeat() const { return secondsPerBeat_; }
    bool looped() const { return looped_; }

    void place(double beat, const Mono& sound, float gain, float pan);
    // Plays a written line from a beat, each note made by the instrument; returns the beat after it.
    template <typename Instrument>
    double play(double beat, const std::vector<Note>& line, Instrument instrument, float gain, float pan) {
        for (const Note& note : line) {
            if (note.pitch > 0.0) {
                place(beat, instrument(note.pitch, note.beats * secondsPerBeat_), gain, pan);
            }
            beat += note.beats;
        }
        return beat;
    }

    Signal& signal() { return signal_; }

  private:
    double secondsPerBeat_;
    std::size_t framesPerBeat_;
    std::size_t leadIn_;
    bool looped_;
    Signal signal_;
};

}  // namespace soundgen
