#include "platform/sdl/audio/SdlAudioOutput.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/app/MainThreadQueue.h"
#include "platform/sdl/audio/SdlAudioChannel.h"
#include "platform/sdl/audio/SdlAudioClip.h"
#include "platform/sdl/audio/SdlPlayback.h"

namespace platform {
namespace {

// SDL_mixer's finished callback carries no user data, so it finds the open output here.
std::atomic<SdlAudioOutput*> openOutput = nullptr;

// Maps 0.0 to 1.0 onto the mixer's 0 to MIX_MAX_VOLUME (128), so 0.5 gives 64. The negated test
// also sends NaN to 0, and values above 1.0 are capped.
int mixerVolume(double volume) {
    if (!(volume > 0.0)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME));
}

// Read-only silence that costs no memory: every page of it is the system's one page of zeros.
class Silence {
  public:
    explicit Silence(std::uint32_t bytes)
        : bytes_(mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)) {
        if (bytes_ != MAP_FAILED) {
            chunk.abuf = static_cast<Uint8*>(bytes_);
            chunk.alen = bytes;
            chunk.volume = MIX_MAX_VOLUME;
        }
    }
    ~Silence() {
        if (bytes_ != MAP_FAILED) {
            munmap(bytes_, chunk.alen);
        }
    }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;

    Mix_Chunk chunk{};

  private:
    void* bytes_;
};

// Null when the silence cannot be mapped.
std::shared_ptr<Mix_Chunk> silentChunk(std::uint32_t bytes) {
    auto silence = std::make_shared<Silence>(bytes);
    if (silence->chunk.abuf == nullptr) {
        return nullptr;
    }
    return {silence, &silence->chunk};
}

bool looksLikeOgg(std::span<const std::uint8_t> encoded) {
    return encoded.size() > 4 && std::memcmp(encoded.data(), "OggS", 4) == 0;
}

}  // namespace

SdlAudioOutput::SdlAudioOutput(MainThreadQueue& mainThread) : mainThread_(mainThread) {
    open_ = open();
}

bool SdlAudioOutput::open() {
    SdlAudioOutput* expected = nullptr;
    if (!openOutput.compare_exchange_strong(expected, this)) {
        std::fprintf(stderr, "Sound output unavailable: another output is already open\n");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "Sound output unavailable: %s\n", SDL_GetError());
        openOutput = nullptr;
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024) != 0) {
        std::fprintf(stderr, "Sound output unavailable: %s\n", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        openOutput = nullptr;
        return false;
    }
    Mix_QuerySpec(&frequency_, &format_, &outputChannels_);
    bytesPerSample_ = SDL_AUDIO_BITSIZE(format_) / 8;
    table_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kMixerChannels)));
    Mix_ChannelFinished(&SdlAudioOutput::onChannelFinished);
    return true;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (!open_) {
        return;
    }
    // The callback and openOutput are cleared before the halt, so halting posts no end reports
    // from an output being destroyed.
    Mix_ChannelFinished(nullptr);
    openOutput = nullptr;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioClip> SdlAudioOutput::clipFromMemory(std::span<const std::uint8_t> encoded) {
    if (!open_ || encoded.empty()) {
        return nullptr;
    }
    if (auto streamed = streamedClip(encoded)) {
        return streamed;
    }
    return clipFromSource(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())));
}

std::unique_ptr<AudioClip> SdlAudioOutput::streamedClip(std::span<const std::uint8_t> encoded) {
    if (!looksLikeOgg(encoded) || format_ != AUDIO_S16SYS) {
        return nullptr;
    }
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(encoded.begin(), encoded.end());
    const auto probe = VorbisStream::open(bytes);
    const std::uint64_t shortest =
        std::uint64_t{kStreamedFromSeconds} * static_cast<std::uint64_t>(frequency_);
    if (!probe || probe->rate() != frequency_ || probe->channels() != outputChannels_ ||
        probe->frames() < shortest) {
        return nullptr;
    }
    const std::uint64_t length =
        probe->frames() * static_cast<std::uint64_t>(outputChannels_ * bytesPerSample_);
    if (length > UINT32_MAX) {
        return nullptr;
    }
    auto silence = silentChunk(static_cast<std::uint32_t>(length));
    if (!silence) {
        return nullptr;
    }
    return std::make_unique<SdlAudioClip>(*this, std::move(silence), std::move(bytes));
}

std::unique_ptr<AudioClip> SdlAudioOutput::clipFromFile(const std::string& path,
                                                        const std::optional<AudioLoadSettings>&) {
    if (!open_) {
        return nullptr;
    }
    std::size_t size = 0;
    void* bytes = SDL_LoadFile(path.c_str(), &size);
    if (bytes == nullptr) {
        return nullptr;
    }
    auto clip = clipFromMemory({static_cast<const std::uint8_t*>(bytes), size});
    SDL_free(bytes);
    return clip;
}

AudioOutput::FileClip SdlAudioOutput::loadFile(const std::string& path,
                                               const std::optional<AudioLoadSettings>& settings) {
    if (!open_) {
        return {nullptr, "the sound output is not open"};
    }
    // SDL keeps its last error per thread, so a load on the library's loading thread reads its own.
    SDL_ClearError();
    std::unique_ptr<AudioClip> clip = clipFromFile(path, settings);
    std::string error = clip ? std::string() : std::string(SDL_GetError());
    // SDL frees that storage only for the threads it made itself: on any other thread it is let go
    // here. The output's own thread keeps its storage, which also holds what SDL needs for drawing.
    if (SDL_ThreadID() != ownerThread_) {
        SDL_TLSCleanup();
    }
    return {std::move(clip), std::move(error)};
}

// The source is closed here rather than by the mixer, which does not close it for every format it
// fails to recognise.
std::unique_ptr<AudioClip> SdlAudioOutput::clipFromSource(SDL_RWops* source) {
    if (source == nullptr) {
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    if (chunk == nullptr) {
        return nullptr;
    }
    return std::make_unique<SdlAudioClip>(*this, std::shared_ptr<Mix_Chunk>(chunk, &Mix_FreeChunk));
}

void SdlAudioOutput::stopAll() {
    if (!open_) {
        return;
    }
    {
        // The flags are set first, so the reports caused by the halt run no end callbacks. The
        // lock ends before the halt because channelFinished() takes the same mutex, possibly on
        // this thread.
        std::lock_guard lock(tableMutex_);
        for (auto& playback : table_) {
            if (playback) {
                playback->stopped = true;
            }
        }
    }
    Mix_HaltChannel(-1);
}

// Works in whole sample frames, so a start never splits a sample or swaps channels. At 44100 Hz,
// stereo, 2 bytes a sample, a frame is 4 bytes: a chunk of 176400 bytes has 44100 frames and lasts
// 1000 ms, and a start at 500 ms skips 22050 frames, or 88200 bytes. The start kept in the record
// is the one rounded down to a frame.
void SdlAudioOutput::fillView(SdlPlayback& playback, double startMs) const {
    const Mix_Chunk& source = *playback.source;
    const std::uint32_t frameBytes = static_cast<std::uint32_t>(outputChannels_ * bytesPerSample_);
    const std::uint32_t frames = source.alen / frameBytes;
    playback.lengthMs = frames * 1000.0 / frequency_;
    const double wanted = std::floor(std::max(startMs, 0.0) * frequency_ / 1000.0);
    // A start at or beyond the end plays the last frame, so the end is still reported.
    const std::uint32_t first =
        frames == 0 ? 0 : static_cast<std::uint32_t>(std::min(wanted, static_cast<double>(frames - 1)));
    playback.startMs = first * 1000.0 / frequency_;
    // Marks the samples as not owned by the view; they belong to `source`.
    playback.view.allocated = 0;
    playback.view.abuf = source.abuf + first * frameBytes;
    playback.view.alen = (frames - first) * frameBytes;
    playback.view.volume = MIX_MAX_VOLUME;
}

std::unique_ptr<AudioChannel> SdlAudioOutput::start(const std::shared_ptr<Mix_Chunk>& chunk,
                                                    const VorbisStream::Encoded& streamed, double startMs,
                                                    double volume) {
    if (!open_) {
        return nullptr;
    }
    auto playback = std::make_shared<SdlPlayback>();
    playback->source = chunk;
    playback->volume = volume;
    fillView(*playback, startMs);
    if (playback->view.alen == 0 || (streamed && !attachStream(*playback, streamed))) {
        return nullptr;
    }
    const int mixerChannel = claimChannel(playback);
    if (mixerChannel < 0) {
        return nullptr;
    }
    playback->mixerChannel = mixerChannel;
    playback->startTicks = SDL_GetTicks64();
    Mix_Volume(mixerChannel, mixerVolume(volume));
    // The mixer drops a channel's effects when the channel ends or halts, before it is claimed again.
    const bool decoding =
        !playback->stream || Mix_RegisterEffect(mixerChannel, &SdlAudioOutput::fillFromStream, nullptr,
                                                playback->stream.get()) != 0;
    if (!decoding || Mix_PlayChannel(mixerChannel, &playback->view, 0) < 0) {
        Mix_UnregisterAllEffects(mixerChannel);
        std::lock_guard lock(tableMutex_);
        table_[static_cast<std::size_t>(mixerChannel)].reset();
        return nullptr;
    }
    return std::make_unique<SdlAudioChannel>(*this, std::move(playback));
}

bool SdlAudioOutput::attachStream(SdlPlayback& playback, const VorbisStream::Encoded& streamed) const {
    const auto frameBytes = static_cast<std::ptrdiff_t>(outputChannels_ * bytesPerSample_);
    const auto firstFrame =
        static_cast<std::uint64_t>((playback.view.abuf - playback.source->abuf) / frameBytes);
    playback.stream = VorbisStream::open(streamed);
    return playback.stream && playback.stream->seek(firstFrame);
}

// On the mixer's thread: the channel's samples, still the silence of the chunk, become the sound's.
void SdlAudioOutput::fillFromStream(int, void* samples, int bytes, void* stream) {
    static_cast<VorbisStream*>(stream)->read(static_cast<std::uint8_t*>(samples),
                                             static_cast<std::size_t>(bytes));
}

// A channel is free only once the mixer has reported the end of its last playback, so a report can
// never be taken for the next playback of that channel.
int SdlAudioOutput::claimChannel(const std::shared_ptr<SdlPlayback>& playback) {
    std::lock_guard lock(tableMutex_);
    auto free = std::find(table_.begin(), table_.end(), nullptr);
    if (free == table_.end()) {
        return -1;
    }
    *free = playback;
    return static_cast<int>(free - table_.begin());
}

// A mixer channel may already play something else once this playback has ended. Comparing the
// record's address keeps a late volume change or halt from reaching the newer playback.
bool SdlAudioOutput::owns(const SdlPlayback& playback) {
    std::lock_guard lock(tableMutex_);
    return playback.mixerChannel >= 0 &&
           table_[static_cast<std::size_t>(playback.mixerChannel)].get() == &playback;
}

void SdlAudioOutput::applyVolume(const SdlPlayback& playback) {
    if (owns(playback)) {
        Mix_Volume(playback.mixerChannel, mixerVolume(playback.volume));
    }
}

void SdlAudioOutput::halt(const SdlPlayback& playback) {
    if (owns(playback)) {
        Mix_HaltChannel(playback.mixerChannel);
    }
}

void SdlAudioOutput::onChannelFinished(int mixerChannel) {
    if (SdlAudioOutput* output = openOutput.load()) {
        output->channelFinished(mixerChannel);
    }
}

// On the mixer's thread, or inside Mix_HaltChannel. The playback travels to the main thread, so the
// sound it holds is also released there.
void SdlAudioOutput::channelFinished(int mixerChannel) {
    std::shared_ptr<SdlPlayback> playback;
    {
        std::lock_guard lock(tableMutex_);
        if (mixerChannel < 0 || static_cast<std::size_t>(mixerChannel) >= table_.size()) {
            return;
        }
        // Moving the record out frees the channel for claimChannel(). The post below happens after
        // the lock is released.
        playback = std::move(table_[static_cast<std::size_t>(mixerChannel)]);
    }
    if (!playback) {
        return;
    }
    mainThread_.post([playback = std::move(playback)] {
        // Checked on delivery rather than when the mixer reports, so a stop made in between still
        // suppresses the callback.
        if (playback->stopped || playback->ended) {
            return;
        }
        playback->ended = true;
        // Moved out before the call, so the callback can set a new one without destroying the
        // function that is running.
        auto callback = std::move(playback->endCallback);
        playback->endCallback = nullptr;
        if (callback) {
            callback();
        }
    });
}

}  // namespace platform
