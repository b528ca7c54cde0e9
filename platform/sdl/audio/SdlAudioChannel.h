/*
 * Presents one started playback as an AudioChannel. It refers to the output without owning it, so
 * the output must outlive it, while shared ownership keeps the playback's state valid after the
 * mixer has finished with it.
 */
#pragma once

#include <memory>

#include "platform/audio/AudioChannel.h"

namespace platform {

class SdlAudioOutput;
struct SdlPlayback;

// A playback on one SDL_mixer channel.
class SdlAudioChannel : public AudioChannel {
  public:
    SdlAudioChannel(SdlAudioOutput& output, std::shared_ptr<SdlPlayback> playback);
    ~SdlAudioChannel() override;

    double volume() const override;
    void setVolume(double volume) override;
    double positionMs() const override;
    void stop() override;
    bool playing() const override;
    void setEndCallback(std::function<void()> callback) override;

  private:
    SdlAudioOutput& output_;
    std::shared_ptr<SdlPlayback> playback_;
};

}  // namespace platform
