/*
 * Runs platform::OneShotSound against a fake output that records playbacks, pinning that plays
 * overlap, outlive their sound object, and are dropped quietly when they cannot start.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/audio/OneShotSound.h"
#include "platform/testing/FakeAudioOutput.h"

namespace {

TEST(OneShotSound, EachPlayRunsOnAtItsVolumeAlsoWithoutItsSoundUntilStopAll) {
    platform::FakeAudioOutput output;
    const std::vector<std::uint8_t> coin{'C', 'O', 'I', 'N'};
    {
        platform::OneShotSound sound(output, coin, 0.35);
        sound.play();
        // Only later plays take the new volume; the first stays at 0.35.
        sound.setVolume(0.8);
        sound.play();
    }
    ASSERT_EQ(output.playbackCount(), 2u);
    EXPECT_EQ(output.playback(1).source, "COIN");
    EXPECT_DOUBLE_EQ(output.playback(0).volume, 0.35);
    EXPECT_DOUBLE_EQ(output.playback(1).volume, 0.8);
    EXPECT_EQ(output.playingCount(), 2u);
    output.stopAll();
    EXPECT_TRUE(output.playback(0).stopped);
    EXPECT_TRUE(output.playback(1).stopped);
}

TEST(OneShotSound, AnUndecodableOrRefusedSoundIsSkipped) {
    platform::FakeAudioOutput output;
    platform::OneShotSound silent(output, {});
    silent.play();
    EXPECT_EQ(output.playbackCount(), 0u);
    const std::vector<std::uint8_t> bark{'B'};
    platform::OneShotSound sound(output, bark);
    // Refuses just the first of the two plays below, so one playback is recorded in all; the empty
    // sound above added none.
    output.refuseNextChannels();
    sound.play();
    sound.play();
    EXPECT_EQ(output.playbackCount(), 1u);
}

}  // namespace
