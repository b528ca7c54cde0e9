#pragma once

#include <functional>
#include <memory>

#include "platform/audio/AudioChannel.h"

namespace platform {
class AudioClip;
}

namespace kovl {

// The channel of a file sound played before its file has arrived. It keeps the volume and the stop
// asked of it, and starts the real playback when the file arrives; a file that failed to load, or
// that gets no channel, ends it at once.
class LoadingChannel : public platform::AudioChannel {
  public:
    LoadingChannel(double startMs, double volume);
    ~LoadingChannel() override;

    double volume() const override { return volume_; }
    void setVolume(double volume) override;
    double positionMs() const override;
    void stop() override;
    bool playing() const override { return !stopped_ && !ended_; }
    void setEndCallback(std::function<void()> callback) override { endCallback_ = std::move(callback); }

    // Called on the main thread when the file has loaded (null when it failed).
    void clipArrived(platform::AudioClip* clip);

  private:
    void end();

    double startMs_;
    double volume_;
    bool stopped_ = false;
    bool ended_ = false;
    std::function<void()> endCallback_;
    std::unique_ptr<platform::AudioChannel> playback_;
};

}  // namespace kovl
