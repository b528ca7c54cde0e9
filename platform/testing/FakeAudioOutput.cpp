/*
 * Makes fake clips and keeps a FakePlayback record of each playback that was granted a channel.
 * startPlayback() adds the record and wraps it in a channel; a test then moves it along with
 * setPosition() and end() and reads the result through the queries. The file and clip bookkeeping
 * is guarded by fileMutex_, but the playback list and the refusal and stopAll counts are not, so
 * those belong to one thread at a time.
 */
#include "platform/testing/FakeAudioOutput.h"

#include <algorithm>

#include "platform/testing/FakeAudioChannel.h"
#include "platform/testing/FakeAudioClip.h"

namespace platform {

std::unique_ptr<AudioClip> FakeAudioOutput::clipFromMemory(std::span<const std::uint8_t> encoded) {
    if (encoded.empty()) {
        return nullptr;
    }
    std::lock_guard lock(fileMutex_);
    ++clipsMade_;
    // The clip keeps a reference to this output, so the output must outlive it.
    return std::make_unique<FakeAudioClip>(*this, std::string(encoded.begin(), encoded.end()));
}

std::unique_ptr<AudioClip> FakeAudioOutput::clipFromFile(const std::string& path,
                                                         const std::optional<AudioLoadSettings>& settings) {
    std::lock_guard lock(fileMutex_);
    // Recorded before the lookup, so failed loads are listed too, while clipsMade_ counts only
    // successes.
    fileReads_.push_back({path, settings});
    if (!files_.contains(path)) {
        return nullptr;
    }
    ++clipsMade_;
    return std::make_unique<FakeAudioClip>(*this, path);
}

void FakeAudioOutput::addFile(const std::string& path) {
    std::lock_guard lock(fileMutex_);
    files_.insert(path);
}

std::vector<FakeAudioOutput::FileRead> FakeAudioOutput::fileReads() const {
    std::lock_guard lock(fileMutex_);
    // The copy is made under the lock, so the caller can read it while other threads go on
    // loading.
    return fileReads_;
}

int FakeAudioOutput::clipsMade() const {
    std::lock_guard lock(fileMutex_);
    return clipsMade_;
}

void FakeAudioOutput::stopAll() {
    ++stopAllCount_;
    for (auto& playback : playbacks_) {
        if (playback->playing()) {
            playback->stopped = true;
        }
        // Dropped for finished playbacks as well; stopping runs no end callback.
        playback->endCallback = nullptr;
    }
}

std::unique_ptr<AudioChannel> FakeAudioOutput::startPlayback(const std::string& source, double startMs,
                                                             double volume) {
    // A refused play leaves no record and takes no index.
    if (refusals_ > 0) {
        --refusals_;
        return nullptr;
    }
    auto playback = std::make_shared<FakePlayback>();
    playback->source = source;
    playback->startMs = startMs;
    playback->positionMs = startMs;
    playback->volume = volume;
    // The list takes its own share before the channel gets the other, so both see one record.
    playbacks_.push_back(playback);
    return std::make_unique<FakeAudioChannel>(std::move(playback));
}

void FakeAudioOutput::end(std::size_t index) {
    // An index that was never handed out makes at() throw std::out_of_range.
    FakePlayback& playback = *playbacks_.at(index);
    if (!playback.playing()) {
        return;
    }
    // Set before the callback runs, so the callback already sees the playback as not playing, and
    // a nested end() on the same index does nothing.
    playback.ended = true;
    // The callback may replace itself (a loop restart), so it runs from a copy.
    auto callback = std::move(playback.endCallback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly, and before
    // the call, so that a callback set during it is kept.
    playback.endCallback = nullptr;
    if (callback) {
        callback();
    }
}

void FakeAudioOutput::setPosition(std::size_t index, double positionMs) {
    playbacks_.at(index)->positionMs = positionMs;
}

std::size_t FakeAudioOutput::playingCount() const {
    return static_cast<std::size_t>(std::count_if(playbacks_.begin(), playbacks_.end(),
                                                  [](const auto& playback) { return playback->playing(); }));
}

std::vector<const FakePlayback*> FakeAudioOutput::playbacksOf(std::string_view source) const {
    std::vector<const FakePlayback*> found;
    for (const auto& playback : playbacks_) {
        if (playback->source == source) {
            // Records are never removed from the list, so these pointers stay valid as long as the
            // output lives.
            found.push_back(playback.get());
        }
    }
    return found;
}

const FakePlayback* FakeAudioOutput::lastPlaybackOf(std::string_view source) const {
    // Searching from the back meets the newest match first.
    auto last = std::find_if(playbacks_.rbegin(), playbacks_.rend(),
                             [source](const auto& playback) { return playback->source == source; });
    return last != playbacks_.rend() ? last->get() : nullptr;
}

}  // namespace platform
