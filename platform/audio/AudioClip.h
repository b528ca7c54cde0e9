#pragma once

#include <memory>

#include "platform/audio/AudioChannel.h"

namespace platform {

// A decoded sound, ready to be played any number of times.
class AudioClip {
  public:
    virtual ~AudioClip() = default;

    // Starts a playback startMs into the clip at the volume. Null when every channel is busy.
    virtual std::unique_ptr<AudioChannel> play(double startMs, double volume) = 0;
};

}  // namespace platform
