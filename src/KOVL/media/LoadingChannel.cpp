/*
 * Stands in for a playback that may not exist yet: until clipArrived creates one, the stored start
 * and volume answer for it.
 */
#include "src/KOVL/media/LoadingChannel.h"

#include "platform/audio/AudioClip.h"

namespace kovl {

LoadingChannel::LoadingChannel(double startMs, double volume) : startMs_(startMs), volume_(volume) {}

LoadingChannel::~LoadingChannel() {
    // The callback set in clipArrived captures this, so it must not outlive the channel.
    if (playback_) {
        playback_->setEndCallback(nullptr);
    }
}

void LoadingChannel::setVolume(double volume) {
    volume_ = volume;
    if (playback_) {
        playback_->setVolume(volume);
    }
}

double LoadingChannel::positionMs() const {
    return playback_ ? playback_->positionMs() : startMs_;
}

void LoadingChannel::stop() {
    stopped_ = true;
    // Dropped first, so a stop is not reported as an end.
    endCallback_ = nullptr;
    if (playback_) {
        playback_->stop();
    }
}

void LoadingChannel::clipArrived(platform::AudioClip* clip) {
    // A channel stopped while waiting stays silent, and a second arrival cannot replace the
    // running playback.
    if (!playing() || playback_) {
        return;
    }
    playback_ = clip != nullptr ? clip->play(startMs_, volume_) : nullptr;
    if (!playback_) {
        end();
        return;
    }
    playback_->setEndCallback([this] { end(); });
}

// The callback may drop the last owner of this channel, so nothing is touched after it.
void LoadingChannel::end() {
    ended_ = true;
    auto callback = std::move(endCallback_);
    endCallback_ = nullptr;
    if (callback) {
        callback();
    }
}

}  // namespace kovl
