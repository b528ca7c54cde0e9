/*
 * Decodes the clip once; play() then starts it and drops the returned channel, which does not stop
 * the sound.
 */
#include "platform/audio/OneShotSound.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"

namespace platform {

OneShotSound::OneShotSound(AudioOutput& output, std::span<const std::uint8_t> encoded, double volume)
    : clip_(output.clipFromMemory(encoded)), volume_(volume) {}

// Defined here, where AudioClip is complete, as the unique_ptr needs.
OneShotSound::~OneShotSound() = default;

void OneShotSound::play() {
    if (!clip_) {
        return;
    }
    clip_->play(0.0, volume_);
}

}  // namespace platform
