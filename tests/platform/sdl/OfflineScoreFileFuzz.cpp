#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/sdl/OfflineScoreFile.h"
#include "platform/sdl/OptionError.h"

// Any bytes as a scores file: entries or an OptionError naming the bad line, never a crash; every
// entry taken has a player name of one word.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    try {
        for (const auto& entry : platform::OfflineScoreFile::parse(lines, "fuzz")) {
            if (entry.playerName.empty() ||
                entry.playerName.find_first_of(" \t\n\v\f\r") != std::string::npos) {
                std::abort();
            }
        }
    } catch (const platform::OptionError&) {
    }
    return 0;
}
