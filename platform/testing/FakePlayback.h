#pragma once

#include <functional>
#include <string>

namespace platform {

// What the fake sound output recorded of one playback.
struct FakePlayback {
    // The clip's bytes as text for a clip made from memory, else the file path.
    std::string source;
    double startMs = 0.0;
    double volume = 0.0;
    double positionMs = 0.0;
    bool stopped = false;
    bool ended = false;
    std::function<void()> endCallback;

    bool playing() const { return !stopped && !ended; }
};

}  // namespace platform
