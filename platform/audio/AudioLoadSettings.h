#pragma once

namespace platform {

// How a sound file is to be loaded: a record that the caller hands, unchanged, to the output's file
// loader. The desktop output reads a whole file before it plays and has no use for it.
struct AudioLoadSettings {
    // How much of a streamed file to hold before its playback starts.
    double bufferMs = 1000.0;

    bool operator==(const AudioLoadSettings&) const = default;
};

}  // namespace platform
