#include "platform/testing/FakeAudioChannel.h"

namespace platform {

FakeAudioChannel::FakeAudioChannel(std::shared_ptr<FakePlayback> playback) : playback_(std::move(playback)) {}

// The playback goes on without its channel object, but nobody hears its end any more.
FakeAudioChannel::~FakeAudioChannel() {
    playback_->endCallback = nullptr;
}

void FakeAudioChannel::stop() {
    if (playback_->playing()) {
        playback_->stopped = true;
    }
    playback_->endCallback = nullptr;
}

void FakeAudioChannel::setEndCallback(std::function<void()> callback) {
    playback_->endCallback = std::move(callback);
}

}  // namespace platform
