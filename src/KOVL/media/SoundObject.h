#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioLoadSettings.h"
#include "src/KOVL/media/EmbeddedSound.h"

namespace platform {
class AudioChannel;
class AudioClip;
class AudioOutput;
}  // namespace platform

namespace kovl {

class FileSoundLoader;
struct FileLoad;
class SoundGroup;

// One variant of a SoundGroup: an embedded sound or a sound file, with its own volume and its muted
// and paused marks.
class SoundObject {
  public:
    SoundObject(SoundGroup& group, EmbeddedSound classref, double volume);
    SoundObject(SoundGroup& group, std::string url, double volume, bool autoload,
                std::optional<platform::AudioLoadSettings> loadcontext);
    ~SoundObject();
    SoundObject(const SoundObject&) = delete;
    SoundObject& operator=(const SoundObject&) = delete;

    const std::string& name() const { return name_; }
    SoundGroup& group() const { return group_; }
    const std::optional<EmbeddedSound>& classref() const { return classref_; }
    const std::string& url() const { return url_; }
    bool autoload() const { return autoload_; }
    // The settings its file is loaded with.
    const std::optional<platform::AudioLoadSettings>& loadcontext() const { return loadcontext_; }

    // Starts the file loading, once.
    void startLoading(FileSoundLoader& loader);
    // Starts a playback; null when the sound cannot be decoded or no channel is free. The clip is
    // made at the first play and kept. A file still loading gives a channel that starts when it arrives.
    std::shared_ptr<platform::AudioChannel> play(double startMs, double volume, platform::AudioOutput& output,
                                                 FileSoundLoader& loader);
    // Stops every channel started by this variant that still plays, and forgets them.
    void stop();
    // Forgets a channel that ended or was stopped.
    void forget(const platform::AudioChannel* channel);

    double volume;
    bool isMuted = false;
    bool isPaused = false;

  private:
    std::shared_ptr<platform::AudioChannel> playEmbedded(double startMs, double volume,
                                                         platform::AudioOutput& output);
    std::shared_ptr<platform::AudioChannel> playFile(double startMs, double volume, FileSoundLoader& loader);

    SoundGroup& group_;
    std::string name_;
    std::optional<EmbeddedSound> classref_;
    std::string url_;
    bool autoload_ = false;
    std::optional<platform::AudioLoadSettings> loadcontext_;
    std::unique_ptr<platform::AudioClip> clip_;
    bool undecodable_ = false;
    std::shared_ptr<FileLoad> load_;
    std::vector<std::shared_ptr<platform::AudioChannel>> channels_;
};

}  // namespace kovl
