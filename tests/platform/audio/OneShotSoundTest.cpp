#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/audio/OneShotSound.h"
#include "platform/testing/FakeAudioOutput.h"

namespace {

TEST(OneShotSound, EachPlayStartsAPlaybackAtItsVolumeThatStopAllEnds) {
    platform::FakeAudioOutput output;
    const std::vector<std::uint8_t> coin{'C', 'O', 'I', 'N'};
    platform::OneShotSound sound(output, coin, 0.35);
    sound.play();
    sound.play();
    ASSERT_EQ(output.playbackCount(), 2u);
    EXPECT_EQ(output.playback(1).source, "COIN");
    EXPECT_DOUBLE_EQ(output.playback(1).volume, 0.35);
    output.stopAll();
    EXPECT_EQ(output.playingCount(), 0u);
}

TEST(OneShotSound, AnUndecodableOrRefusedSoundIsSkipped) {
    platform::FakeAudioOutput output;
    platform::OneShotSound silent(output, {});
    silent.play();
    EXPECT_EQ(output.playbackCount(), 0u);
    const std::vector<std::uint8_t> bark{'B'};
    platform::OneShotSound sound(output, bark);
    output.refuseNextChannels();
    sound.play();
    sound.play();
    EXPECT_EQ(output.playbackCount(), 1u);
}

}  // namespace
