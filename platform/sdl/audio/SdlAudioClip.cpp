/*
 * Hands the shared chunk to the output on each play, so a running playback keeps the sound alive
 * even after its clip is gone.
 */
#include "platform/sdl/audio/SdlAudioClip.h"

#include "platform/sdl/audio/SdlAudioOutput.h"

namespace platform {

SdlAudioClip::SdlAudioClip(SdlAudioOutput& output, std::shared_ptr<Mix_Chunk> chunk)
    : output_(output), chunk_(std::move(chunk)) {}

std::unique_ptr<AudioChannel> SdlAudioClip::play(double startMs, double volume) {
    return output_.start(chunk_, startMs, volume);
}

}  // namespace platform
