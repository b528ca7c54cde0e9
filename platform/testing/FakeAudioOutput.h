#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/testing/FakePlayback.h"

namespace platform {

class AudioChannel;

// A sound output that plays nothing and records every playback, for tests. Playbacks are numbered
// in the order they started. Clips from memory decode unless the bytes are empty; clips from files
// decode only for the paths given to addFile. clipFromFile may be called from any thread; it keeps the
// load settings it was handed.
class FakeAudioOutput : public AudioOutput {
  public:
    std::unique_ptr<AudioClip> clipFromMemory(std::span<const std::uint8_t> encoded) override;
    std::unique_ptr<AudioClip> clipFromFile(const std::string& path,
                                            const std::optional<AudioLoadSettings>& settings) override;
    void stopAll() override;

    void addFile(const std::string& path);
    // The next `count` plays get no channel, as when every channel is busy.
    void refuseNextChannels(int count = 1) { refusals_ = count; }
    // The playback reaches its end: its end callback runs unless it was stopped or has ended.
    void end(std::size_t index);
    void setPosition(std::size_t index, double positionMs);

    std::size_t playbackCount() const { return playbacks_.size(); }
    const FakePlayback& playback(std::size_t index) const { return *playbacks_.at(index); }
    const FakePlayback& lastPlayback() const { return *playbacks_.back(); }
    std::size_t playingCount() const;
    // The playbacks of one source (a clip's bytes as text, or a file path), in the order they started.
    std::vector<const FakePlayback*> playbacksOf(std::string_view source) const;
    // The one of them that started last; null when that source never played.
    const FakePlayback* lastPlaybackOf(std::string_view source) const;
    int clipsMade() const;
    struct FileRead {
        std::string path;
        std::optional<AudioLoadSettings> settings;
    };
    // Every clipFromFile call, in order.
    std::vector<FileRead> fileReads() const;
    int stopAllCount() const { return stopAllCount_; }

    std::unique_ptr<AudioChannel> startPlayback(const std::string& source, double startMs, double volume);

  private:
    mutable std::mutex fileMutex_;
    std::set<std::string> files_;
    std::vector<FileRead> fileReads_;
    int clipsMade_ = 0;
    int refusals_ = 0;
    int stopAllCount_ = 0;
    std::vector<std::shared_ptr<FakePlayback>> playbacks_;
};

}  // namespace platform
