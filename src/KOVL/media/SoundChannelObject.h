#pragma once

namespace kovl {

class SoundObject;

// The manager's record of one playback it tracks, running or paused.
struct SoundChannelObject {
    SoundObject* sound = nullptr;
    // Where the playback started or, once paused, where it was paused (milliseconds).
    double position = 0.0;
    // The playback's volume when not muted.
    double volume = 0.0;
    bool isPaused = false;
    bool isMuted = false;
};

}  // namespace kovl
