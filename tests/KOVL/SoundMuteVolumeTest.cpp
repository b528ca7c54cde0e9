/*
 * Checks muting and volume changes made through the static SoundManager by reading back the volume
 * that the test output holds for a playback. Playback indexes count starts, so 0 is the first
 * sound started and a loop restart gets a new index. Muting does two things: it sets channels that
 * are already playing to 0, and it marks their variant so that later plays of it start silent. The
 * volume tests multiply a registered volume by a distance, category or master factor and compare
 * the product.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/audio/AudioChannel.h"
#include "src/KOVL/media/SoundCategory.h"
#include "src/KOVL/media/SoundGroup.h"
#include "tests/KOVL/SoundFixture.h"

namespace {

using kovl::SoundManager;
using soundtest::SoundFixture;

class SoundMuting : public SoundFixture {};

TEST_F(SoundMuting, MuteAllSilencesTrackedChannelsAndUnmuteAllGivesOneChannelPerVariantBack) {
    SoundManager::addClass("music", &a.sound, 0.8, true, true, false);
    SoundManager::play("music");
    SoundManager::muteAll();
    EXPECT_DOUBLE_EQ(output.playback(0).volume, 0.0);
    // Overlap is allowed (fifth argument), so this starts a second channel beside the first. It
    // starts at 0.0 because its variant is marked.
    SoundManager::play("music");
    EXPECT_DOUBLE_EQ(output.playback(1).volume, 0.0);
    EXPECT_TRUE(SoundManager::isMuted("music"));

    SoundManager::unmuteAll();
    EXPECT_DOUBLE_EQ(output.playback(0).volume, 0.8);
    EXPECT_DOUBLE_EQ(output.playback(1).volume, 0.0);
    // isMuted goes by the mark and not by the volume: playback 1 is still at 0.0 here.
    EXPECT_FALSE(SoundManager::isMuted("music"));
    // The silent one comes back only when it ends and restarts with its variant unmarked.
    output.end(1);
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 0.8);
    EXPECT_TRUE(output.lastPlayback().playing());
}

TEST_F(SoundMuting, AVariantThatEndedWhileMutedStaysMarkedUntilPurge) {
    SoundManager::addClass("fx", &a.sound);
    SoundManager::addClass("other", &b.sound);
    SoundManager::play("fx");
    SoundManager::muteAll();
    // The only fx channel ends while muted, so the unmuteAll below finds nothing tracked for fx
    // and its mark survives.
    output.end(0);
    SoundManager::unmuteAll();
    SoundManager::play("fx");
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 0.0);
    output.end(1);
    SoundManager::stopAll();  // fx has no tracked channel, so its mark stays
    SoundManager::play("fx");
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 0.0);
    SoundManager::play("other");  // not playing at the muteAll: audible
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 1.0);
    // The mark goes with the registration: after the purge the same sound under the same name
    // plays at 1.0 again.
    SoundManager::purge();
    SoundManager::addClass("fx", &a.sound);
    SoundManager::play("fx");
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 1.0);
}

TEST_F(SoundMuting, MuteAndUnmuteOfOneNameLeaveTheOthers) {
    SoundManager::addClass("fx", &a.sound);
    SoundManager::addClass("other", &b.sound);
    SoundManager::play("fx");
    SoundManager::play("other");
    SoundManager::mute("fx");
    SoundManager::mute("unknown");
    EXPECT_DOUBLE_EQ(output.playback(0).volume, 0.0);
    EXPECT_DOUBLE_EQ(output.playback(1).volume, 1.0);
    EXPECT_TRUE(SoundManager::isMuted("fx"));
    EXPECT_FALSE(SoundManager::isMuted("other"));
    // Without a name, one unmuted sound among the tracked ones is enough to make the answer false.
    EXPECT_FALSE(SoundManager::isMuted());
    SoundManager::play("other");
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 1.0);
    SoundManager::unmute("fx");
    EXPECT_DOUBLE_EQ(output.playback(0).volume, 1.0);
}

// With no channel to contradict it the answer is true, even for a name that is not registered yet,
// so true does not prove that anything was silenced.
TEST_F(SoundMuting, IsMutedWithNothingTrackedIsTrue) {
    EXPECT_TRUE(SoundManager::isMuted());
    EXPECT_TRUE(SoundManager::isMuted("fx"));
    SoundManager::addClass("fx", &a.sound);
    SoundManager::play("fx");
    SoundManager::muteAll();
    EXPECT_TRUE(SoundManager::isMuted());
}

TEST_F(SoundMuting, SetVolumeMakesAMutedChannelAudibleAndKeepsItsMark) {
    SoundManager::addClass("fx", &a.sound);
    SoundManager::play("fx");
    SoundManager::muteAll();
    // setVolume writes straight to the channel and does not consult the mark, so sound and isMuted
    // disagree afterwards.
    SoundManager::setVolume("fx", 0.4);
    EXPECT_DOUBLE_EQ(output.playback(0).volume, 0.4);
    EXPECT_TRUE(SoundManager::isMuted("fx"));
    SoundManager::setVolume("unknown", 0.1);  // another name's channel is left alone, and no report
    EXPECT_DOUBLE_EQ(output.playback(0).volume, 0.4);
    EXPECT_EQ(SoundManager::getSoundGroup("unknown"), nullptr);
    EXPECT_TRUE(events.empty());
}

class SoundVolumes : public SoundFixture {};

// The factor is 1 - distance / maxDistance and stops at 0. With a limit of 80, distance 20 gives 1
// - 0.25 = 0.75, and 200 gives 0 instead of -1.5. The case with 20 comes last because the loop
// restart below expects its 0.75.
TEST_F(SoundVolumes, DistanceScalesTheRegisteredVolumeUpToMaxDistance) {
    auto rat = SoundManager::addClass("rat", &a.sound, 1.0, true);
    rat->category = std::make_shared<kovl::SoundCategory>("ratCat");
    rat->maxDistance = 80;
    SoundManager::play("rat");
    struct Case {
        double distance;
        double volume;
    };
    for (const Case& place : {Case{0, 1.0}, Case{40, 0.5}, Case{80, 0.0}, Case{200, 0.0}, Case{20, 0.75}}) {
        rat->distance(place.distance);
        EXPECT_DOUBLE_EQ(output.lastPlayback().volume, place.volume) << place.distance;
    }
    // A loop restarts at the volume of its last distance.
    output.end(0);
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 0.75);
}

TEST_F(SoundVolumes, DistanceWithoutMaxDistanceOrTrackedChannelChangesNothing) {
    auto group = SoundManager::addClass("cry", &a.sound, 0.2, true);
    SoundManager::play("cry");
    group->distance(1000);
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 0.2);
    group->maxDistance = 80;
    SoundManager::stop("cry");
    // Nothing is tracked after the stop, so this distance is not remembered and the next play
    // starts at the registered 0.2. The same call on a playing channel gives 0.2 * (1 - 40 / 80) =
    // 0.1.
    group->distance(40);
    SoundManager::play("cry");
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 0.2);
    group->distance(40);
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 0.1);
}

// The category turns its stored value s into (base^s - 1) / (base - 1). Base 1 would divide by
// zero and is linear instead. The group multiplies v by that factor for base 3: 0.366 * 0.5 =
// 0.183. For base 0.5 the group stays linear, 0.8 * 0.5 = 0.4, while the category itself returns
// about 0.586. masterVolume gives back the stored value without the curve.
TEST_F(SoundVolumes, GetVolumeFollowsTheCategoryBase) {
    auto group = SoundManager::addClass("fx", &a.sound);
    auto category = std::make_shared<kovl::SoundCategory>("curve");
    group->category = category;
    struct Case {
        double base;
        double stored;
        double v;
        double groupVolume;
        double categoryVolume;
    };
    const Case cases[] = {
        {1.0, 1.0, 2.0, 2.0, 1.0},
        {1.0, 0.5, 0.8, 0.4, 0.5},
        {0.5, 0.5, 0.8, 0.4, (std::pow(0.5, 0.5) - 1) / (0.5 - 1)},
        {3.0, 0.5, 0.5, (std::sqrt(3.0) - 1) / 2 * 0.5, (std::sqrt(3.0) - 1) / 2},
    };
    for (const Case& curve : cases) {
        category->base = curve.base;
        category->volume(curve.stored);
        EXPECT_DOUBLE_EQ(group->getVolume(curve.v), curve.groupVolume) << curve.base;
        EXPECT_DOUBLE_EQ(category->volume(), curve.categoryVolume) << curve.base;
        EXPECT_DOUBLE_EQ(category->masterVolume(), curve.stored) << curve.base;
    }
}

TEST_F(SoundVolumes, CategoryVolumeReachesOnlyTrackedChannelsOfThatCategory) {
    auto cannon = SoundManager::addClass("cannon", &a.sound, 0.8);
    cannon->category = std::make_shared<kovl::SoundCategory>("canyon1");
    SoundManager::addClass("fx", &b.sound, 0.6);
    SoundManager::setCategoryVolume("canyon1", 0.5);  // nothing tracked: nothing changes
    SoundManager::play("cannon");
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 0.8);
    SoundManager::play("fx");
    SoundManager::muteAll();
    // A value above 1 counts as 1, so the cannon goes to 0.8 * 1. This also makes it audible
    // although it was muted, while fx, outside the category, stays at 0.0.
    SoundManager::setCategoryVolume("canyon1", 7.0);
    EXPECT_DOUBLE_EQ(output.playback(0).volume, 0.8);
    EXPECT_DOUBLE_EQ(output.playback(1).volume, 0.0);
    SoundManager::setCategoryVolume("canyon1", 0.25);
    EXPECT_DOUBLE_EQ(output.playback(0).volume, 0.2);
    EXPECT_DOUBLE_EQ(cannon->category->masterVolume(), 0.25);
}

TEST_F(SoundVolumes, MasterVolumeIsClampedAndScalesTheManagersCategory) {
    auto own = SoundManager::addClass("own", &a.sound, 0.8);
    own->category = std::make_shared<kovl::SoundCategory>("own");
    auto plain = SoundManager::addClass("plain", &b.sound, 0.8);
    SoundManager::play("own");
    SoundManager::play("plain");
    // plain loses its category while it plays. The master volume must still reach it, 0.8 * 0.5 =
    // 0.4, and it holds a category again afterwards. own keeps a category of its own and is not
    // scaled.
    plain->category.reset();
    SoundManager::masterVolume(0.5);
    EXPECT_DOUBLE_EQ(SoundManager::masterVolume(), 0.5);
    EXPECT_DOUBLE_EQ(output.playback(0).volume, 0.8);
    EXPECT_DOUBLE_EQ(output.playback(1).volume, 0.4);
    EXPECT_NE(plain->category, nullptr);
    SoundManager::masterVolume(-1);
    EXPECT_DOUBLE_EQ(SoundManager::masterVolume(), 0.0);
    SoundManager::masterVolume(3);
    EXPECT_DOUBLE_EQ(SoundManager::masterVolume(), 1.0);
    // The clamp to 0..1 applies to the master volume, not to the volume passed to play.
    SoundManager::play("plain", 2.0);
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 2.0);
}

}  // namespace
