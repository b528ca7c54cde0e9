/*
 * Presents a playback record as an audio channel; changes made through the channel show in the
 * record, and changes to the record show in the channel.
 */
#pragma once

#include <memory>

#include "platform/audio/AudioChannel.h"
#include "platform/testing/FakePlayback.h"

namespace platform {

// A channel of the fake output: reads and writes its FakePlayback record.
class FakeAudioChannel : public AudioChannel {
  public:
    // The record must not be null: the members, the destructor included, use it unchecked.
    explicit FakeAudioChannel(std::shared_ptr<FakePlayback> playback);
    ~FakeAudioChannel() override;

    double volume() const override { return playback_->volume; }
    void setVolume(double volume) override { playback_->volume = volume; }
    double positionMs() const override { return playback_->positionMs; }
    void stop() override;
    bool playing() const override { return playback_->playing(); }
    void setEndCallback(std::function<void()> callback) override;

  private:
    std::shared_ptr<FakePlayback> playback_;
};

}  // namespace platform
