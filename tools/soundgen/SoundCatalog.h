#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/dsp/Random.h"
#include "tools/soundgen/dsp/Signal.h"

namespace soundgen {

// One sound of the game: the stem of its file, how it is played and how it is made.
struct SoundRecipe {
    std::string stem;  // the file is "snd/<stem>.ogg"; UTF-8, as in "cañon_01"
    bool looped;       // played as a loop: its end must flow into its beginning
    float peakDb;      // the level its loudest sample is brought to
    std::function<Signal(Random&)> make;
};

// Every sound the game plays, in a fixed order.
const std::vector<SoundRecipe>& soundCatalog();
const SoundRecipe* findRecipe(const std::string& stem);

}  // namespace soundgen
