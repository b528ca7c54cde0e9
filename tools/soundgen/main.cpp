#include <iostream>
#include <string>
#include <vector>

#include "tools/soundgen/Soundgen.h"

// Synthesizes every sound of the game: soundgen OUTDIR writes OUTDIR/snd/<name>.ogg.
int main(int argc, char** argv) {
    return soundgen::runSoundgen(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
