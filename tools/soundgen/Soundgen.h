#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tools/soundgen/SoundCatalog.h"

namespace soundgen {

// Writes each recipe's sound as "<folder>/<stem>.ogg", several at a time on worker threads. Throws
// std::runtime_error naming the first sound that could not be made or written.
void writeSounds(const std::vector<SoundRecipe>& recipes, const std::filesystem::path& folder,
                 unsigned threads);

// The command line "soundgen OUTDIR": every sound of the game into OUTDIR/snd/. Returns the exit
// status: 0 done, 1 a sound failed, 2 a malformed command line.
int runSoundgen(const std::vector<std::string>& arguments, std::ostream& errors);

}  // namespace soundgen
