#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/sdl/audio/VorbisStream.h"

namespace platform {

// One playback on a mixer channel, shared by its SdlAudioChannel and, while the mixer plays it, by
// the output's channel table. `stopped` is written on the main thread and read when the mixer's
// finished callback is delivered; everything else belongs to the main thread.
struct SdlPlayback {
    int mixerChannel = -1;
    // The decoded sound, kept alive while the mixer reads `view` out of it.
    std::shared_ptr<Mix_Chunk> source;
    // The part of `source` from the start position on.
    Mix_Chunk view{};
    // For a streamed clip, the decoder that writes the sound over the silence of `view`; read on the
    // mixer's thread while the mixer plays the channel.
    std::unique_ptr<VorbisStream> stream;
    double startMs = 0.0;
    double lengthMs = 0.0;
    std::uint64_t startTicks = 0;
    double volume = 0.0;
    // Where a stopped playback stopped; negative while it runs.
    double stoppedAtMs = -1.0;
    std::atomic<bool> stopped = false;
    bool ended = false;
    std::function<void()> endCallback;
};

}  // namespace platform
