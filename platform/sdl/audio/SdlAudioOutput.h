#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/sdl/audio/VorbisStream.h"

namespace platform {

class AudioChannel;
class MainThreadQueue;
struct SdlPlayback;

// The sound output over SDL_mixer. It opens the audio device itself; when the device cannot be
// opened it says so on stderr once and every clip request gives none, so every play finds no channel.
// Ends of playbacks reported by the mixer are delivered through the queue, on the main thread.
// Only one output may be open at a time; a second one stays closed.
//
// A long Ogg Vorbis sound already in the output's rate, channels and sample format is kept encoded
// and decoded while it plays (each playback on its own decoder, run by the mixer as an effect of its
// channel over a chunk of silence of the sound's length), so loading it costs no decoding and it
// holds a tenth of its decoded size. The mixer hears the same samples as from the sound decoded
// whole, and volumes, positions and ends work as for any chunk. Every other sound is decoded whole.
class SdlAudioOutput : public AudioOutput {
  public:
    explicit SdlAudioOutput(MainThreadQueue& mainThread);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    std::unique_ptr<AudioClip> clipFromMemory(std::span<const std::uint8_t> encoded) override;
    // Reads the whole file before it plays, so the load settings are not needed.
    std::unique_ptr<AudioClip> clipFromFile(const std::string& path,
                                            const std::optional<AudioLoadSettings>& settings) override;
    // The reason is SDL's: the file that would not open, or the format the mixer could not read.
    FileClip loadFile(const std::string& path, const std::optional<AudioLoadSettings>& settings) override;
    void stopAll() override;

    bool isOpen() const { return open_; }

    // Used by SdlAudioClip and SdlAudioChannel.
    std::unique_ptr<AudioChannel> start(const std::shared_ptr<Mix_Chunk>& chunk,
                                        const VorbisStream::Encoded& streamed, double startMs, double volume);
    void applyVolume(const SdlPlayback& playback);
    void halt(const SdlPlayback& playback);

  private:
    static constexpr int kMixerChannels = 32;
    // Sounds at least this long are streamed.
    static constexpr int kStreamedFromSeconds = 10;

    static void onChannelFinished(int mixerChannel);
    void channelFinished(int mixerChannel);
    bool open();
    std::unique_ptr<AudioClip> clipFromSource(SDL_RWops* source);
    std::unique_ptr<AudioClip> streamedClip(std::span<const std::uint8_t> encoded);
    bool attachStream(SdlPlayback& playback, const VorbisStream::Encoded& streamed) const;
    static void fillFromStream(int mixerChannel, void* samples, int bytes, void* stream);
    int claimChannel(const std::shared_ptr<SdlPlayback>& playback);
    bool owns(const SdlPlayback& playback);
    void fillView(SdlPlayback& playback, double startMs) const;

    MainThreadQueue& mainThread_;
    SDL_threadID ownerThread_ = SDL_ThreadID();
    bool open_ = false;
    int frequency_ = 0;
    int outputChannels_ = 0;
    int bytesPerSample_ = 0;
    Uint16 format_ = 0;
    // The playback each mixer channel plays; empty once the mixer has reported its end. Shared with
    // the mixer's thread. Mix_* functions are never called while it is locked, as the mixer calls
    // back with its own lock held.
    std::mutex tableMutex_;
    std::vector<std::shared_ptr<SdlPlayback>> table_;
};

}  // namespace platform
