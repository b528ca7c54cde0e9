#pragma once

#include <cstdint>
#include <string>

namespace kovl {

// A report of the sound library to its listeners.
struct SoundManagerEvent {
    static constexpr const char* SOUNDMANAGER_ERROR = "soundmanagerError";

    std::string type = SOUNDMANAGER_ERROR;
    std::string error;
    std::string soundname;
    // Filled only by the report of a play of an unregistered name.
    std::uint32_t position = 0;
    std::uint32_t volume = 0;
};

}  // namespace kovl
