#pragma once

#include <string>

#include "platform/audio/AudioClip.h"

namespace platform {

class FakeAudioOutput;

// A clip of the fake output; its plays are recorded by the output.
class FakeAudioClip : public AudioClip {
  public:
    FakeAudioClip(FakeAudioOutput& output, std::string source);

    std::unique_ptr<AudioChannel> play(double startMs, double volume) override;

  private:
    FakeAudioOutput& output_;
    std::string source_;
};

}  // namespace platform
