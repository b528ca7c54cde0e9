#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/AudioLoadSettings.h"

namespace platform {

class AudioClip;

// The sound output: makes playable clips and stops every sound of the application.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Null when the bytes cannot be decoded.
    virtual std::unique_ptr<AudioClip> clipFromMemory(std::span<const std::uint8_t> encoded) = 0;
    // Null when the file is missing or cannot be decoded. May be called off the main thread.
    virtual std::unique_ptr<AudioClip> clipFromFile(const std::string& path,
                                                    const std::optional<AudioLoadSettings>& settings) = 0;
    // Stops every running sound, the sound library's channels and the one-shot sounds alike.
    virtual void stopAll() = 0;
};

}  // namespace platform
