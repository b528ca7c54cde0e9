/*
 * Controls one playback through a record shared with the output. State is read from the record,
 * while mixer calls go through the output, which first checks that the record still holds its
 * mixer channel.
 */
#include "platform/sdl/audio/SdlAudioChannel.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/audio/SdlAudioOutput.h"
#include "platform/sdl/audio/SdlPlayback.h"

namespace platform {

SdlAudioChannel::SdlAudioChannel(SdlAudioOutput& output, std::shared_ptr<SdlPlayback> playback)
    : output_(output), playback_(std::move(playback)) {}

SdlAudioChannel::~SdlAudioChannel() {
    // The output's table or a queued end report may keep the record longer than this object lives.
    playback_->endCallback = nullptr;
}

double SdlAudioChannel::volume() const {
    return playback_->volume;
}

void SdlAudioChannel::setVolume(double volume) {
    playback_->volume = volume;
    if (playing()) {
        output_.applyVolume(*playback_);
    }
}

double SdlAudioChannel::positionMs() const {
    if (playback_->stoppedAtMs >= 0.0) {
        return playback_->stoppedAtMs;
    }
    const double elapsed = static_cast<double>(SDL_GetTicks64() - playback_->startTicks);
    // The position comes from the clock, so it is capped at the length: started at 500 of 2000 ms,
    // it reads 2000 after 1800 ms.
    return std::min(playback_->startMs + elapsed, playback_->lengthMs);
}

void SdlAudioChannel::stop() {
    playback_->endCallback = nullptr;
    if (playing()) {
        playback_->stoppedAtMs = positionMs();
        // Set before the halt, so the end report the halt causes is ignored on delivery.
        playback_->stopped = true;
        output_.halt(*playback_);
    }
}

bool SdlAudioChannel::playing() const {
    return !playback_->stopped && !playback_->ended;
}

void SdlAudioChannel::setEndCallback(std::function<void()> callback) {
    playback_->endCallback = std::move(callback);
}

}  // namespace platform
