#pragma once

#include <SDL_mixer.h>

#include <memory>

#include "platform/audio/AudioClip.h"

namespace platform {

class SdlAudioOutput;

// A sound decoded by SDL_mixer into the output's format. The output must outlive its clips.
class SdlAudioClip : public AudioClip {
  public:
    SdlAudioClip(SdlAudioOutput& output, std::shared_ptr<Mix_Chunk> chunk);

    std::unique_ptr<AudioChannel> play(double startMs, double volume) override;

  private:
    SdlAudioOutput& output_;
    std::shared_ptr<Mix_Chunk> chunk_;
};

}  // namespace platform
