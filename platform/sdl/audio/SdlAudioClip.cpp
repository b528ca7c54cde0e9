/*
 * Passes the clip's shared sound to the output on each play, so one clip can have several
 * playbacks running, each on its own mixer channel.
 */
#include "platform/sdl/audio/SdlAudioClip.h"

#include "platform/sdl/audio/SdlAudioOutput.h"

namespace platform {

SdlAudioClip::SdlAudioClip(SdlAudioOutput& output, std::shared_ptr<Mix_Chunk> chunk,
                           VorbisStream::Encoded streamed)
    : output_(output), chunk_(std::move(chunk)), streamed_(std::move(streamed)) {}

std::unique_ptr<AudioChannel> SdlAudioClip::play(double startMs, double volume) {
    return output_.start(chunk_, streamed_, startMs, volume);
}

}  // namespace platform
