#pragma once

namespace platform {

// One touch point as the runtime reports it, in screen pixels.
struct TouchEvent {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Down;
    int finger = 0;
    float x = 0;
    float y = 0;
};

}  // namespace platform
