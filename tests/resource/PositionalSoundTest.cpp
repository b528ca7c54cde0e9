/*
 * Checks that a positional sound registers itself with the sound manager under its own name and
 * category, and that its volume follows its distance from a given point. A fake output records the
 * playbacks, so the volume can be read back after each move. A sound whose registration is refused
 * must accept the same calls and play nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/time/ClockTimerScheduler.h"
#include "platform/time/ManualClock.h"
#include "platform/testing/FakeAudioOutput.h"
#include "src/KOVL/media/EmbeddedSound.h"
#include "src/KOVL/media/SoundCategory.h"
#include "src/KOVL/media/SoundGroup.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/resource/PositionalSound.h"

namespace {

using resource::PositionalSound;
using resource::SoundNameTable;

class PositionalSoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kovl::SoundManager::attachOutput(output, scheduler, [] { return 0.0; });
    }
    // The manager is reached through static calls and outlives each test, so it has to let go of
    // the output before the fixture's members are destroyed.
    void TearDown() override { kovl::SoundManager::detachOutput(); }

    platform::FakeAudioOutput output;
    platform::ManualClock clock;
    platform::ClockTimerScheduler scheduler{clock};
    // Declared before squeak, which is built from it.
    std::vector<std::uint8_t> bytes{'s', 'q', 'k'};
    kovl::EmbeddedSound squeak{"snd/rat_squeak.ogg", bytes};
};

TEST_F(PositionalSoundTest, RegistersItsOwnNameAndCategory) {
    const PositionalSound rat(SoundNameTable::RATA_SQUEAK, &squeak, PositionalSound::ratMaxDistance(), 0.25,
                              0.5);
    // The first number goes into the name and the second into the category, as in ratCat0.5; the
    // category of the cry below takes no number.
    EXPECT_EQ(rat.name(), "rata1_0.25");
    ASSERT_TRUE(rat.group());
    EXPECT_EQ(rat.group()->category->name, "ratCat0.5");
    EXPECT_DOUBLE_EQ(rat.group()->volume, 0.2);
    EXPECT_TRUE(rat.group()->loop);
    EXPECT_DOUBLE_EQ(rat.group()->maxDistance, 80);

    const PositionalSound cry(SoundNameTable::ASUSTADO, &squeak, PositionalSound::runawayMaxDistance(1136),
                              0.75, 0.5);
    EXPECT_EQ(cry.group()->category->name, "gritoCat");
    EXPECT_DOUBLE_EQ(cry.group()->maxDistance, 518);
}

TEST_F(PositionalSoundTest, VolumeFollowsTheTruncatedDistance) {
    const PositionalSound rat(SoundNameTable::RATA_SQUEAK, &squeak, PositionalSound::ratMaxDistance(), 0.1,
                              0.2);
    rat.play();
    ASSERT_EQ(output.playbackCount(), 1u);
    // Volume falls in a straight line from 0.2 at distance 0 to nothing at 80. Without truncation
    // the first case would give about 0.098 and miss the tolerance. The last case is 500 pixels
    // away and must stop at 0 rather than turn negative.
    const std::vector<std::tuple<double, double, double>> cases{
        {24, 32.9, 0.1},  // 40.7 pixels, truncated to 40: half of 0.2
        {0, 0, 0.2},
        {80, 0, 0},
        {300, 400, 0},
    };
    for (const auto& [dx, dy, volume] : cases) {
        rat.follow(100 + dx, 50 + dy, 100, 50);
        EXPECT_NEAR(output.lastPlayback().volume, volume, 1e-9) << dx << "," << dy;
    }
    rat.stop();
    EXPECT_EQ(output.playingCount(), 0u);
}

TEST_F(PositionalSoundTest, RefusedRegistrationMakesASilentSound) {
    // The null sound is what makes the registration fail here.
    const PositionalSound none(SoundNameTable::TIRO, nullptr, PositionalSound::musketeerMaxDistance(800), 0.3,
                               0.4);
    none.play();
    none.follow(0, 0, 10, 10);
    EXPECT_EQ(output.playbackCount(), 0u);
}

}  // namespace
