#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/app/MainThreadQueue.h"
#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/OneShotSound.h"
#include "platform/sdl/audio/SdlAudioOutput.h"
#include "platform/time/ClockTimerScheduler.h"
#include "platform/time/SteadyClock.h"
#include "src/KOVL/media/EmbeddedSound.h"
#include "src/KOVL/media/SoundManager.h"

namespace {

// A mono 16-bit WAV file of silence.
std::vector<std::uint8_t> silentWav(int milliseconds) {
    const std::uint32_t rate = 22050;
    const std::uint32_t dataBytes = rate * milliseconds / 1000 * 2;
    std::vector<std::uint8_t> wav;
    auto text = [&](const char* word) {
        for (int i = 0; i < 4; ++i) {
            wav.push_back(static_cast<std::uint8_t>(word[i]));
        }
    };
    auto number = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wav.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    text("RIFF");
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
            queue.drain();
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    void drainFor(int milliseconds) {
        drainUntil([start = std::chrono::steady_clock::now(), milliseconds] {
            return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(milliseconds);
        });
    }

    // Plays the clip on every mixer channel still free and keeps those playbacks.
    static std::vector<std::unique_ptr<platform::AudioChannel>> takeEveryFreeChannel(
        platform::AudioClip& clip) {
        std::vector<std::unique_ptr<platform::AudioChannel>> channels;
        while (auto more = clip.play(0.0, 1.0)) {
            channels.push_back(std::move(more));
        }
        return channels;
    }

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
    ASSERT_TRUE(drainUntil([&] { return clip->play(0.0, 1.0) != nullptr; }));
}

TEST_F(SdlAudioOutputTest, ADroppedChannelPlaysOnAndItsClipMayGo) {
    auto dropped = output.clipFromMemory(silentWav(300));
    ASSERT_NE(dropped, nullptr);
    ASSERT_NE(dropped->play(0.0, 1.0), nullptr);
    dropped.reset();
    // The dropped playback keeps its mixer channel until its end, then gives it back.
    auto clip = output.clipFromMemory(longSound);
    auto channels = takeEveryFreeChannel(*clip);
    EXPECT_EQ(channels.size(), 31u);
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
    const bool restarted = drainUntil([&] {
        auto current = kovl::SoundManager::getChannel("loop");
        return current != nullptr && current != first;
    });
    EXPECT_TRUE(restarted);
    EXPECT_DOUBLE_EQ(kovl::SoundManager::getChannel("loop")->volume(), 0.5);
    kovl::SoundManager::stopAll();
    drainFor(100);
    EXPECT_EQ(kovl::SoundManager::getChannel("loop"), nullptr);
    kovl::SoundManager::detachOutput();
}

TEST_F(SdlAudioOutputTest, BadSoundsGiveNoClip) {
    const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'};
    EXPECT_EQ(output.clipFromMemory(garbage), nullptr);
    EXPECT_EQ(output.clipFromMemory({}), nullptr);
    EXPECT_EQ(output.clipFromFile("/nonexistent/sound.ogg", std::nullopt), nullptr);
    platform::OneShotSound silent(output, garbage);
    silent.play();
    auto clip = output.clipFromMemory(longSound);
    EXPECT_EQ(takeEveryFreeChannel(*clip).size(), 32u);
}

}  // namespace

namespace {

TEST(SdlAudioOutputUnavailable, AnOutputThatCannotOpenGivesNoClipsAndSaysSo) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    platform::MainThreadQueue queue;
    testing::internal::CaptureStderr();
    platform::SdlAudioOutput output(queue);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Sound output unavailable"), std::string::npos);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(output.isOpen());
    EXPECT_EQ(output.clipFromMemory(silentWav(10)), nullptr);
    output.stopAll();
    // A second output while one is open stays closed too.
    platform::SdlAudioOutput first(queue);
    platform::SdlAudioOutput second(queue);
    EXPECT_TRUE(first.isOpen());
    EXPECT_FALSE(second.isOpen());
}

}  // namespace
