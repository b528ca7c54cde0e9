/*
 * Plays generated silence and one embedded music file through the SDL output and checks playback
 * ends, channel use, streaming and failure to open. Ends are reported through a MainThreadQueue,
 * so a test sees them only while it drains that queue, which drainUntil and drainFor do on the
 * test's own thread. Free mixer channels are counted by playing a clip until play() returns null.
 * The music tests compare the streamed samples with SDL_mixer's decoding of the whole file.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/app/MainThreadQueue.h"
#include "platform/assets/EmbeddedAssetStore.h"
#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/OneShotSound.h"
#include "platform/sdl/audio/SdlAudioOutput.h"
#include "platform/sdl/audio/VorbisStream.h"
#include "platform/time/ClockTimerScheduler.h"
#include "platform/time/SteadyClock.h"
#include "src/KOVL/media/EmbeddedSound.h"
#include "src/KOVL/media/SoundManager.h"

namespace {

// A mono 16-bit WAV file of silence.
std::vector<std::uint8_t> silentWav(int milliseconds) {
    const std::uint32_t rate = 22050;
    // Dividing before doubling gives whole 16-bit samples: 50 ms is 22050 * 50 / 1000 = 1102
    // samples, so 2204 bytes.
    const std::uint32_t dataBytes = rate * milliseconds / 1000 * 2;
    std::vector<std::uint8_t> wav;
    auto text = [&](const char* word) {
        for (int i = 0; i < 4; ++i) {
            wav.push_back(static_cast<std::uint8_t>(word[i]));
        }
    };
    auto number = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            // WAV numbers are stored low byte first, whatever the byte order of the machine.
            wav.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    text("RIFF");
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data chunk's header, then the samples.
    number(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);
    number(1, 2);  // PCM
    number(1, 2);  // mono
    number(rate, 4);
    number(rate * 2, 4);
    number(2, 2);
    number(16, 2);
    text("data");
    number(dataBytes, 4);
    wav.resize(wav.size() + dataBytes, 0);
    return wav;
}

class SdlAudioOutputTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

    // Delivers the mixer's reports until the condition holds or two seconds have gone by.
    template <typename Condition>
    bool drainUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < deadline) {
            // Drains before it tests the condition, so callbacks run here and their effects are
            // seen in the same round.
            queue.drain();
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    void drainFor(int milliseconds) {
        // The condition is simply that the time has passed, so drainUntil's limit of two seconds
        // caps any longer wait.
        drainUntil([start = std::chrono::steady_clock::now(), milliseconds] {
            return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(milliseconds);
        });
    }

    // Plays the clip on every mixer channel still free and keeps those playbacks.
    static std::vector<std::unique_ptr<platform::AudioChannel>> takeEveryFreeChannel(
        platform::AudioClip& clip) {
        std::vector<std::unique_ptr<platform::AudioChannel>> channels;
        // Ends at the first null, so the clip must be long enough that no channel frees up while
        // the others are being taken.
        while (auto more = clip.play(0.0, 1.0)) {
            channels.push_back(std::move(more));
        }
        return channels;
    }

    // Declared before the output that refers to it, so it is also destroyed after it.
    platform::MainThreadQueue queue;
    platform::SdlAudioOutput output{queue};
    std::vector<std::uint8_t> shortSound = silentWav(50);
    std::vector<std::uint8_t> longSound = silentWav(5000);
};

TEST_F(SdlAudioOutputTest, AnEndIsDeliveredOnceOnTheMainThread) {
    ASSERT_TRUE(output.isOpen());
    auto clip = output.clipFromMemory(shortSound);
    ASSERT_NE(clip, nullptr);
    auto channel = clip->play(0.0, 2.0);
    ASSERT_NE(channel, nullptr);
    EXPECT_DOUBLE_EQ(channel->volume(), 2.0);
    const auto mainThread = std::this_thread::get_id();
    int ends = 0;
    channel->setEndCallback([&] {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        ++ends;
    });
    ASSERT_TRUE(drainUntil([&] { return ends > 0; }));
    // Drains a little longer so that a second, unwanted end would be counted.
    drainFor(100);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(channel->playing());
}

TEST_F(SdlAudioOutputTest, AStoppedChannelNeverReportsItsEnd) {
    auto clip = output.clipFromMemory(shortSound);
    ASSERT_NE(clip, nullptr);
    auto channel = clip->play(20.0, 1.0);
    ASSERT_NE(channel, nullptr);
    int ends = 0;
    channel->setEndCallback([&] { ++ends; });
    channel->stop();
    const double stoppedAt = channel->positionMs();
    // 200 ms is well past the point where the 50 ms sound, started at 20 ms, would have ended by
    // itself.
    drainFor(200);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(channel->playing());
    EXPECT_DOUBLE_EQ(channel->positionMs(), stoppedAt);
    EXPECT_GE(stoppedAt, 20.0);
}

TEST_F(SdlAudioOutputTest, StopAllStopsChannelsAndOneShotSoundsWithoutEnds) {
    auto clip = output.clipFromMemory(longSound);
    ASSERT_NE(clip, nullptr);
    auto channel = clip->play(0.0, 1.0);
    int ends = 0;
    channel->setEndCallback([&] { ++ends; });
    platform::OneShotSound coin(output, longSound, 0.5);
    coin.play();
    output.stopAll();
    drainFor(100);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(channel->playing());
    // Every mixer channel is free again.
    EXPECT_EQ(takeEveryFreeChannel(*clip).size(), 32u);
}

TEST_F(SdlAudioOutputTest, WithEveryChannelBusyAPlayGetsNone) {
    auto clip = output.clipFromMemory(longSound);
    ASSERT_NE(clip, nullptr);
    std::vector<std::unique_ptr<platform::AudioChannel>> channels;
    for (int i = 0; i < 32; ++i) {
        channels.push_back(clip->play(0.0, 1.0));
        ASSERT_NE(channels.back(), nullptr) << i;
    }
    EXPECT_EQ(clip->play(0.0, 1.0), nullptr);
    channels.front()->stop();
    // The test allows for the stopped channel to come back only after some draining, so it keeps
    // trying.
    ASSERT_TRUE(drainUntil([&] { return clip->play(0.0, 1.0) != nullptr; }));
}

TEST_F(SdlAudioOutputTest, ADroppedChannelPlaysOnAndItsClipMayGo) {
    auto dropped = output.clipFromMemory(silentWav(300));
    ASSERT_NE(dropped, nullptr);
    // The returned playback is destroyed at once, yet the sound goes on; the clip is dropped next.
    ASSERT_NE(dropped->play(0.0, 1.0), nullptr);
    dropped.reset();
    // The dropped playback keeps its mixer channel until its end, then gives it back.
    auto clip = output.clipFromMemory(longSound);
    auto channels = takeEveryFreeChannel(*clip);
    EXPECT_EQ(channels.size(), 31u);
    // The 31 long sounds last five seconds, beyond the two-second limit, so the one channel that
    // frees up can only be that of the dropped 300 ms sound.
    ASSERT_TRUE(drainUntil([&] {
        if (auto freed = clip->play(0.0, 1.0)) {
            channels.push_back(std::move(freed));
        }
        return channels.size() == 32u;
    }));
}

TEST_F(SdlAudioOutputTest, TheSoundLibraryRestartsALoopWhenTheMixerEndsIt) {
    platform::SteadyClock clock;
    platform::ClockTimerScheduler timers(clock);
    kovl::SoundManager::attachOutput(output, timers, [] { return 0.0; });
    const kovl::EmbeddedSound loop{"LOOP", shortSound};
    kovl::SoundManager::addClass("loop", &loop, 0.5, true);
    auto first = kovl::SoundManager::play("loop");
    ASSERT_NE(first, nullptr);
    // The loop's sound lasts 50 ms, so its end comes quickly. The restart shows as a different
    // channel under the same name.
    const bool restarted = drainUntil([&] {
        auto current = kovl::SoundManager::getChannel("loop");
        return current != nullptr && current != first;
    });
    EXPECT_TRUE(restarted);
    EXPECT_DOUBLE_EQ(kovl::SoundManager::getChannel("loop")->volume(), 0.5);
    kovl::SoundManager::stopAll();
    drainFor(100);
    EXPECT_EQ(kovl::SoundManager::getChannel("loop"), nullptr);
    // The static SoundManager must release the local timers and the fixture's output before they
    // are destroyed.
    kovl::SoundManager::detachOutput();
}

TEST_F(SdlAudioOutputTest, BadSoundsGiveNoClip) {
    const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'};
    EXPECT_EQ(output.clipFromMemory(garbage), nullptr);
    EXPECT_EQ(output.clipFromMemory({}), nullptr);
    EXPECT_EQ(output.clipFromFile("/nonexistent/sound.ogg", std::nullopt), nullptr);
    platform::OneShotSound silent(output, garbage);
    // Playing a one-shot made from unreadable bytes must do nothing; the count below shows that it
    // holds no channel.
    silent.play();
    auto clip = output.clipFromMemory(longSound);
    EXPECT_EQ(takeEveryFreeChannel(*clip).size(), 32u);
}

// The game's shortest music, long enough to be streamed, and SDL_mixer's own decoding of it.
class SdlAudioOutputMusicTest : public SdlAudioOutputTest {
  protected:
    void SetUp() override {
        static const platform::EmbeddedAssetStore store;
        const auto found = store.find("snd/musica.ogg");
        ASSERT_TRUE(found.has_value());
        music = std::make_shared<const std::vector<std::uint8_t>>(found->begin(), found->end());
        // Must come before the decoding below: SDL_mixer converts a loaded chunk to the format of
        // the open device.
        ASSERT_TRUE(output.isOpen());
        Mix_Chunk* chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(music->data(), static_cast<int>(music->size())), 1);
        ASSERT_NE(chunk, nullptr);
        // Copied because freeing the chunk also frees its samples. The 1 passed to the loader
        // makes it close the memory reader itself.
        decodedWhole.assign(chunk->abuf, chunk->abuf + chunk->alen);
        Mix_FreeChunk(chunk);
    }

    static constexpr std::size_t kFrameBytes = 4;
    // That is 44100 frames a second, used to turn positions in milliseconds into frames.
    static constexpr double kFramesPerMs = 44.1;

    platform::VorbisStream::Encoded music;
    std::vector<std::uint8_t> decodedWhole;
};

TEST_F(SdlAudioOutputMusicTest, AStreamDecodesTheSamplesOfTheWholeDecodingFromAnyFrame) {
    auto stream = platform::VorbisStream::open(music);
    ASSERT_NE(stream, nullptr);
    ASSERT_EQ(stream->frames() * kFrameBytes, decodedWhole.size());
    const std::uint64_t frames = stream->frames();
    // The starting points take in both ends of the music. From frames - 1, a single frame is left
    // before the silence.
    for (const std::uint64_t first :
         {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{4095}, frames / 3, frames - 5000, frames - 1}) {
        SCOPED_TRACE(first);
        ASSERT_TRUE(stream->seek(first));
        // Reads in uneven pieces, as the mixer asks, and on past the end.
        std::vector<std::uint8_t> read((frames - first) * kFrameBytes + 1000, 0xAB);
        // 3000 bytes are 750 frames, and the last piece is cut to what is left of the buffer.
        for (std::size_t at = 0; at < read.size(); at += 3000) {
            stream->read(read.data() + at, std::min<std::size_t>(3000, read.size() - at));
        }
        const auto tail = decodedWhole.begin() + static_cast<std::ptrdiff_t>(first * kFrameBytes);
        EXPECT_TRUE(std::equal(tail, decodedWhole.end(), read.begin()));
        EXPECT_TRUE(std::all_of(read.end() - 1000, read.end(), [](std::uint8_t b) { return b == 0; }));
    }
    // The short sound is a WAV file, which is no Vorbis stream.
    EXPECT_EQ(platform::VorbisStream::open(std::make_shared<const std::vector<std::uint8_t>>(shortSound)),
              nullptr);
}

// What the mixer sends to the device, gathered on its thread.
class MixedOutput {
  public:
    // SDL_mixer calls gather from its audio thread with this object as the argument, so the object
    // must stay in place until the destructor removes the hook.
    MixedOutput() { Mix_SetPostMix(&MixedOutput::gather, this); }
    ~MixedOutput() { Mix_SetPostMix(nullptr, nullptr); }
    std::vector<std::uint8_t> bytes() {
        // The audio thread may be appending at this moment, so the caller gets a copy made under
        // the lock.
        std::lock_guard lock(mutex_);
        return bytes_;
    }

  private:
    static void gather(void* self, Uint8* stream, int length) {
        auto& mixed = *static_cast<MixedOutput*>(self);
        std::lock_guard lock(mixed.mutex_);
        mixed.bytes_.insert(mixed.bytes_.end(), stream, stream + length);
    }
    std::mutex mutex_;
    std::vector<std::uint8_t> bytes_;
};

TEST_F(SdlAudioOutputMusicTest, AStreamedClipSoundsAsTheWholeDecodingAndEndsOnce) {
    auto clip = output.clipFromMemory(*music);
    ASSERT_NE(clip, nullptr);
    const double lengthMs = static_cast<double>(decodedWhole.size() / kFrameBytes) / kFramesPerMs;
    // Starts 400 ms before the end, so the test hears the finish without playing the whole piece.
    const double startMs = lengthMs - 400.0;
    std::vector<std::uint8_t> heard;
    int ends = 0;
    {
        MixedOutput mixed;
        auto channel = clip->play(startMs, 1.0);
        ASSERT_NE(channel, nullptr);
        channel->setEndCallback([&] { ++ends; });
        ASSERT_TRUE(drainUntil([&] { return ends > 0; }));
        EXPECT_FALSE(channel->playing());
        EXPECT_DOUBLE_EQ(channel->positionMs(), lengthMs);
        // Taken before the block ends, because the gathered bytes go away with the object.
        heard = mixed.bytes();
    }
    // Alone at full volume, the channel reaches the device unchanged: find where it began.
    const auto first =
        decodedWhole.begin() + static_cast<std::ptrdiff_t>(startMs * kFramesPerMs) * kFrameBytes;
    // The device may have been sent silence before the clip began, so its first 4096 bytes, 1024
    // frames or about 23 ms, are searched for in what was heard.
    const auto begun = std::search(heard.begin(), heard.end(), first, first + 4096);
    ASSERT_NE(begun, heard.end());
    // What was heard may run on past the music's end, so only the length both sides have is
    // compared. It must exceed 52800 bytes, roughly 300 of the 400 ms.
    const auto played = std::min(heard.end() - begun, decodedWhole.end() - first);
    EXPECT_GT(played, 300 * 44 * 4);
    EXPECT_TRUE(std::equal(first, first + played, begun));
    // Played again, stopped, it never reports its end; its channel is free again.
    auto again = clip->play(0.0, 1.0);
    ASSERT_NE(again, nullptr);
    again->setEndCallback([&] { ++ends; });
    again->stop();
    drainFor(100);
    // Still the single end of the first playback, although both playbacks add to the same counter.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(takeEveryFreeChannel(*clip).size(), 32u);
}

}  // namespace

namespace {

TEST(SdlAudioOutputUnavailable, AnOutputThatCannotOpenGivesNoClipsAndSaysSo) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    platform::MainThreadQueue queue;
    // Capturing starts before the output is built, since its constructor is what prints the
    // message.
    testing::internal::CaptureStderr();
    platform::SdlAudioOutput output(queue);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Sound output unavailable"), std::string::npos);
    // Put back before the two outputs below are opened. The fixtures do not replace a driver that
    // is already set, so the bad name would otherwise stay for later tests too.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(output.isOpen());
    EXPECT_EQ(output.clipFromMemory(silentWav(10)), nullptr);
    // Has to be harmless on an output that never opened.
    output.stopAll();
    // A second output while one is open stays closed too.
    platform::SdlAudioOutput first(queue);
    platform::SdlAudioOutput second(queue);
    EXPECT_TRUE(first.isOpen());
    EXPECT_FALSE(second.isOpen());
}

}  // namespace
