#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLoadSettings.h"

namespace platform {

// The sound output: makes playable clips and stops every sound of the application.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Null when the bytes cannot be decoded.
    virtual std::unique_ptr<AudioClip> clipFromMemory(std::span<const std::uint8_t> encoded) = 0;
    // Null when the file is missing or cannot be decoded. May be called off the main thread.
    virtual std::unique_ptr<AudioClip> clipFromFile(const std::string& path,
                                                    const std::optional<AudioLoadSettings>& settings) = 0;

    // A file's clip, or none and the output's own words for why.
    struct FileClip {
        std::unique_ptr<AudioClip> clip;
        std::string error;  // empty when there is a clip
    };
    // As clipFromFile, with the reason when there is no clip. An output that cannot tell why says
    // only that the file gave no sound. May be called off the main thread.
    virtual FileClip loadFile(const std::string& path, const std::optional<AudioLoadSettings>& settings) {
        std::unique_ptr<AudioClip> clip = clipFromFile(path, settings);
        std::string error = clip ? std::string() : std::string("the file gave no sound");
        return {std::move(clip), std::move(error)};
    }
    // Stops every running sound, the sound library's channels and the one-shot sounds alike.
    virtual void stopAll() = 0;
};

}  // namespace platform
