#pragma once

#include <SDL_mixer.h>

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/sdl/audio/VorbisStream.h"

namespace platform {

class SdlAudioOutput;

// A sound in the output's format, played on SDL_mixer's channels. The output must outlive its clips.
// Either the chunk holds the sound decoded whole, or it is silence of the sound's length and each
// playback decodes the encoded sound over it as the mixer reads it.
class SdlAudioClip : public AudioClip {
  public:
    SdlAudioClip(SdlAudioOutput& output, std::shared_ptr<Mix_Chunk> chunk,
                 VorbisStream::Encoded streamed = nullptr);

    std::unique_ptr<AudioChannel> play(double startMs, double volume) override;

  private:
    SdlAudioOutput& output_;
    std::shared_ptr<Mix_Chunk> chunk_;
    VorbisStream::Encoded streamed_;
};

}  // namespace platform
