#pragma once

#include <vector>

#include "tools/soundgen/SoundCatalog.h"

namespace soundgen {

// Turns a recipe into its finished Ogg Vorbis file: makes the sound from the recipe's own seed,
// removes any DC offset, softens the ends of one-shot sounds, brings the peak to the recipe's level
// and encodes it, checking the decoded peak so the lossy codec's overshoot never clips.
class SoundMastering {
  public:
    static Signal master(const SoundRecipe& recipe);
    static std::vector<unsigned char> encode(const SoundRecipe& recipe, Signal signal);
    static std::vector<unsigned char> render(const SoundRecipe& recipe) {
        return encode(recipe, master(recipe));
    }
};

}  // namespace soundgen
