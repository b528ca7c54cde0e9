/*
 * Checks how names are registered, played, stopped and dropped, and what is reported when that
 * fails. A name leads to a group that holds one or more sounds as variants and keeps the settings
 * of its first registration. A play picks a variant, applies the group's overlap and overwrite
 * rules, and asks the test output for a channel, which the manager then tracks until it ends or is
 * stopped. Failures arrive as events, or are raised as errors in debug mode. Random picks are
 * fixed through the randoms list, and playback indexes count starts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioChannel.h"
#include "src/KOVL/media/SoundGroup.h"
#include "src/KOVL/media/SoundManagerError.h"
#include "tests/KOVL/SoundFixture.h"

namespace {

using kovl::SoundManager;
using soundtest::SoundFixture;
using soundtest::TestSound;

class SoundRegistry : public SoundFixture {};

TEST_F(SoundRegistry, SecondRegistrationOfTheSameSoundIsRefusedAndTheFirstSettingsStay) {
    auto group = SoundManager::addClass("hit", &a.sound, 0.5, false, false, false);
    ASSERT_NE(group, nullptr);
    // The other settings differ on purpose: the refusal depends on the sound alone, and none of
    // the new values may reach the existing group.
    EXPECT_EQ(SoundManager::addClass("hit", &a.sound, 1.0, true, true, true), nullptr);
    EXPECT_EQ(errors(),
              std::vector<std::string>{"This class is already registered with this SoundGroup instance: A"});
    EXPECT_EQ(SoundManager::getSoundGroup("hit"), group);
    EXPECT_FALSE(group->loop);
    EXPECT_FALSE(group->overlap);
    SoundManager::play("hit");
    EXPECT_EQ(output.lastPlayback().source, "A");
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 0.5);
}

// An embedded sound is the asset itself: a fresh description of the same asset is the same sound,
// and another asset is another sound, whatever either is named.
TEST_F(SoundRegistry, EmbeddedSoundsAreTheSameWhenTheyAreTheSameAssetNotWhenTheyShareAName) {
    SoundManager::addClass("hit", &a.sound);
    const kovl::EmbeddedSound sameAsset{"renamed", a.bytes};
    EXPECT_EQ(SoundManager::addClass("hit", &sameAsset), nullptr);
    EXPECT_EQ(errors(), std::vector<std::string>{
                            "This class is already registered with this SoundGroup instance: renamed"});

    events.clear();
    TestSound otherAssetNamedA("A2");
    // The name is that of the first sound but the bytes are those of another asset, so it has to
    // be accepted as a second variant.
    const kovl::EmbeddedSound namedLikeA{"A", otherAssetNamedA.bytes};
    auto group = SoundManager::addClass("hit", &namedLikeA);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(group->soundCount(), 2u);
    // With two variants, 0.9 * 2 = 1.8 picks index 1, the sound added last.
    randoms = {0.9};
    SoundManager::play("hit");
    EXPECT_EQ(output.lastPlayback().source, "A2");
}

TEST_F(SoundRegistry, ASecondSoundBecomesAVariantPickedAtRandomWithTheFirstSettings) {
    SoundManager::addClass("magic", &a.sound, 1.0, false, false, false);
    // Only the sound is taken from this call. Its volume of 0.5 and its overlap are ignored, so
    // both variants play at 1.0.
    auto group = SoundManager::addClass("magic", &b.sound, 0.5, false, true, false);
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->overlap);
    EXPECT_EQ(group->soundCount(), 2u);
    struct Case {
        double r;
        const char* source;
    };
    // The pick is the whole part of r * 2: 0.49 gives 0.98 and so A, while 0.5 gives exactly 1 and
    // so B.
    for (const Case& pick : {Case{0.0, "A"}, Case{0.49, "A"}, Case{0.5, "B"}, Case{0.99, "B"}}) {
        randoms = {pick.r};
        ASSERT_NE(SoundManager::play("magic"), nullptr) << pick.r;
        EXPECT_EQ(output.lastPlayback().source, pick.source) << pick.r;
        EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 1.0) << pick.r;
        // The group allows neither overlap nor overwrite, so without this stop the play in the
        // next round would be refused.
        SoundManager::stop("magic");
    }
}

// A missing name is printed as null and an empty one as nothing after the colon. A failed
// registration must leave no empty group behind, which the last check covers for x.
TEST_F(SoundRegistry, RegistrationFailuresReportTheirTexts) {
    struct Case {
        std::optional<std::string> name;
        const kovl::EmbeddedSound* sound;
        std::string error;
    };
    const Case cases[] = {
        {std::nullopt, &a.sound, " name is empty or null. This sound cannot be registered. name: null"},
        {"", &a.sound, " name is empty or null. This sound cannot be registered. name: "},
        {"x", nullptr, "Class is null. This sound cannot be registered. Class: null"},
    };
    for (const Case& failure : cases) {
        events.clear();
        EXPECT_EQ(SoundManager::addClass(failure.name, failure.sound), nullptr);
        EXPECT_EQ(errors(), std::vector<std::string>{failure.error});
    }
    EXPECT_EQ(SoundManager::getSoundGroup("x"), nullptr);
}

TEST_F(SoundRegistry, PlayOfAnUnregisteredNameSendsTwoReports) {
    struct Case {
        double position;
        std::optional<double> volume;
        std::uint32_t reportedPosition;
        std::uint32_t reportedVolume;
    };
    // Reports carry unsigned whole numbers, so 1500.7 becomes 1500, 2.9 becomes 2 and -3 becomes
    // 0. A volume that was left out and one of 0.0 are both reported as 1.
    for (const Case& play : {Case{0, std::nullopt, 0, 1}, Case{1500.7, 0.0, 1500, 1}, Case{-3, 2.9, 0, 2}}) {
        events.clear();
        EXPECT_EQ(SoundManager::playAt("nope", play.position, play.volume), nullptr);
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].error, "The sound nope is not registered with this SoundManager.");
        EXPECT_EQ(events[0].soundname, "nope");
        EXPECT_EQ(events[0].position, play.reportedPosition);
        EXPECT_EQ(events[0].volume, play.reportedVolume);
        EXPECT_EQ(events[1].error, "Could not find nope. Playing aborted.");
        EXPECT_EQ(events[1].type, "soundmanagerError");
    }
    EXPECT_EQ(output.playbackCount(), 0u);
}

// An unregistered name gives two reports, and debug mode affects just the second: the first still
// arrives as an event before the error is raised. A duplicate registration and a refused channel
// raise as well.
TEST_F(SoundRegistry, DebugModeRaisesReportsButTheUnregisteredNameStaysAnEvent) {
    SoundManager::DEBUGMODE = true;
    try {
        SoundManager::play("nope");
        FAIL() << "no error raised";
    } catch (const kovl::SoundManagerError& error) {
        EXPECT_STREQ(error.what(), "Could not find nope. Playing aborted.");
    }
    EXPECT_EQ(errors(), std::vector<std::string>{"The sound nope is not registered with this SoundManager."});
    SoundManager::addClass("hit", &a.sound);
    EXPECT_THROW(SoundManager::addClass("hit", &a.sound), kovl::SoundManagerError);
    output.refuseNextChannels();
    EXPECT_THROW(SoundManager::play("hit"), kovl::SoundManagerError);
}

TEST_F(SoundRegistry, NoChannelFromThePlatformIsReportedAndNothingIsRecorded) {
    SoundManager::addClass("hit", &a.sound, 1.0, false, false, false);
    // The refusal covers the next request for a channel, so the second play below gets one.
    output.refuseNextChannels();
    EXPECT_EQ(SoundManager::play("hit"), nullptr);
    EXPECT_EQ(errors(), std::vector<std::string>{"Unable to play this sound: hit"});
    EXPECT_EQ(SoundManager::getChannel("hit"), nullptr);
    // The playing mark was not set, so a play that neither overlaps nor overwrites goes through.
    EXPECT_NE(SoundManager::play("hit"), nullptr);
}

TEST_F(SoundRegistry, AnUndecodableSoundIsReportedAsUnplayableAndDecodedOnlyOnce) {
    kovl::EmbeddedSound empty{"EMPTY", {}};
    SoundManager::addClass("bad", &empty);
    EXPECT_EQ(SoundManager::play("bad"), nullptr);
    EXPECT_EQ(SoundManager::play("bad"), nullptr);
    EXPECT_EQ(errors(),
              (std::vector<std::string>{"Unable to play this sound: bad", "Unable to play this sound: bad"}));
    SoundManager::addClass("hit", &a.sound);
    SoundManager::play("hit");
    SoundManager::play("hit");
    // Two plays of hit share one decoded clip, and the total is still one after the two failed
    // plays of the empty sound.
    EXPECT_EQ(output.clipsMade(), 1);
}

// Overwrite wins over overlap: with both set the first channel is stopped and one stays tracked.
// With neither set, the second play returns null, but that is normal behaviour and sends no
// report.
TEST_F(SoundRegistry, OverlapAndOverwriteDecideASecondPlay) {
    struct Case {
        bool overlap;
        bool overwrite;
        bool secondStarts;
        bool firstStopped;
    };
    const Case cases[] = {
        {false, false, false, false},
        {true, false, true, false},
        {false, true, true, true},
        {true, true, true, true},
    };
    for (const Case& rule : cases) {
        // Settings are fixed by the first registration, so each row needs the name to be forgotten
        // before it can register the same sound with other rules.
        SoundManager::purge();
        events.clear();
        SoundManager::addClass("fx", &a.sound, 1.0, false, rule.overlap, rule.overwrite);
        // The output keeps counting over all rows, so the index of this row's first playback has
        // to be read before the play.
        const std::size_t first = output.playbackCount();
        ASSERT_NE(SoundManager::play("fx"), nullptr);
        EXPECT_EQ(SoundManager::play("fx") != nullptr, rule.secondStarts) << rule.overlap << rule.overwrite;
        EXPECT_EQ(output.playback(first).stopped, rule.firstStopped) << rule.overlap << rule.overwrite;
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(SoundManager::getChannels("fx").size(), rule.secondStarts && !rule.firstStopped ? 2u : 1u);
    }
}

TEST_F(SoundRegistry, AnyChannelEndClearsThePlayingMark) {
    SoundManager::addClass("once", &a.sound, 1.0, false, false, false);
    SoundManager::play("once");
    output.end(0);
    EXPECT_NE(SoundManager::play("once"), nullptr);

    SoundManager::addClass("many", &b.sound, 1.0, false, true, false);
    SoundManager::addClass("guard", &c.sound, 1.0, false, false, false);
    SoundManager::play("many");
    SoundManager::play("many");
    // The two plays of once took indexes 0 and 1, so this ends the first channel of many and
    // leaves playback 3 running.
    output.end(2);
    EXPECT_EQ(SoundManager::getChannels("many").size(), 1u);
    // "many" is no longer marked playing although one of its channels still plays: an overwrite
    // group would not stop it now.
    SoundManager::getSoundGroup("many")->overwrite = true;
    SoundManager::getSoundGroup("many")->overlap = false;
    SoundManager::play("many");
    EXPECT_FALSE(output.playback(3).stopped);
}

// A loop restart does not start from the group's settings: it keeps variant B, picked by 0.9, and
// the 0.7 given to play instead of the registered 2.0. It begins at position 0, not at 1200.
TEST_F(SoundRegistry, ALoopedGroupRestartsTheSameVariantAtItsRecordedVolumeUntilStopped) {
    SoundManager::addClass("music", &a.sound, 2.0, true, true, false);
    SoundManager::addClass("music", &b.sound);
    randoms = {0.9};
    SoundManager::play("music", 0.7);
    output.setPosition(0, 1200);
    output.end(0);
    ASSERT_EQ(output.playbackCount(), 2u);
    EXPECT_EQ(output.playback(1).source, "B");
    EXPECT_DOUBLE_EQ(output.playback(1).startMs, 0.0);
    EXPECT_DOUBLE_EQ(output.playback(1).volume, 0.7);
    SoundManager::stop("music");
    EXPECT_TRUE(output.playback(1).stopped);
    // After a stop the end of the playback must not start the loop again.
    output.end(1);
    EXPECT_EQ(output.playbackCount(), 2u);
    EXPECT_EQ(SoundManager::getChannel("music"), nullptr);
}

TEST_F(SoundRegistry, ALoopRestartWithoutAChannelEndsTheLoopWithAReport) {
    SoundManager::addClass("music", &a.sound, 1.0, true);
    SoundManager::play("music");
    output.refuseNextChannels();
    // The restart asks for a channel and is refused. That is reported like a failed play, and the
    // name is left without a tracked channel.
    output.end(0);
    EXPECT_EQ(errors(), std::vector<std::string>{"Unable to play this sound: music"});
    EXPECT_EQ(SoundManager::getChannel("music"), nullptr);
}

TEST_F(SoundRegistry, VolumesAboveOneReachThePlatformAndNegativePositionsStartAtZero) {
    SoundManager::addClass("music", &a.sound, 2.0);
    SoundManager::playAt("music", -50.0);
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 2.0);
    EXPECT_DOUBLE_EQ(output.lastPlayback().startMs, 0.0);
    // A position that is not a number starts at 0 like a negative one. The explicit volume of 0.0
    // counts as given and is not replaced by the registered 2.0.
    SoundManager::playAt("music", std::nan(""), 0.0);
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 0.0);
    EXPECT_DOUBLE_EQ(output.lastPlayback().startMs, 0.0);
    SoundManager::playAt("music", 800.0, 2.0);
    EXPECT_DOUBLE_EQ(output.lastPlayback().startMs, 800.0);
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 2.0);
}

TEST_F(SoundRegistry, StopAllStopsThePlatformAndClearsTheMarksOfTrackedVariants) {
    SoundManager::addClass("music", &a.sound, 1.0, true);
    SoundManager::addClass("fx", &b.sound);
    SoundManager::play("music");
    SoundManager::play("fx");
    SoundManager::muteAll();
    SoundManager::pause("music");
    output.end(1);  // fx ended while marked muted: it has no tracked channel any more
    SoundManager::stopAll();
    EXPECT_EQ(output.stopAllCount(), 1);
    EXPECT_EQ(output.playingCount(), 0u);
    EXPECT_EQ(SoundManager::getChannel("music"), nullptr);
    // music was tracked when stopAll ran, although paused, so both its mute and its pause mark are
    // gone and it plays at full volume.
    SoundManager::play("music");
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 1.0);
    EXPECT_TRUE(output.lastPlayback().playing());
    // fx had no tracked channel at that moment, so its mute mark was passed over and it still
    // starts silent.
    SoundManager::play("fx");
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 0.0);
}

TEST_F(SoundRegistry, PurgeForgetsEveryNameButKeepsListenersAndMasterVolume) {
    SoundManager::addClass("music", &a.sound, 1.0, true);
    SoundManager::play("music");
    SoundManager::masterVolume(0.5);
    SoundManager::purge();
    EXPECT_TRUE(output.playback(0).stopped);
    EXPECT_EQ(SoundManager::getSoundGroup("music"), nullptr);
    // Stopping a forgotten name must be harmless. The events are cleared afterwards so that the
    // count below covers the play alone.
    SoundManager::stop("music");
    events.clear();
    EXPECT_EQ(SoundManager::play("music"), nullptr);
    // Both reports still arrive, which shows that the listeners survived the purge. The master
    // volume did too: the new registration plays at 1.0 * 0.5.
    EXPECT_EQ(events.size(), 2u);
    SoundManager::addClass("music", &a.sound);
    SoundManager::play("music");
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 0.5);
}

TEST_F(SoundRegistry, GCDropsTheManagerWithItsListenersAndSettings) {
    SoundManager::addClass("music", &a.sound);
    SoundManager::play("music");
    // The group is held across GC to check that a caller's leftover pointer can still be used.
    auto group = SoundManager::getSoundGroup("music");
    SoundManager::SOUNDXML = "<sounds/>";
    SoundManager::BASEPATH = "sounds/";
    SoundManager::masterVolume(0.5);
    SoundManager::GC();
    EXPECT_TRUE(output.playback(0).stopped);
    EXPECT_FALSE(SoundManager::SOUNDXML.has_value());
    EXPECT_EQ(SoundManager::BASEPATH, "");
    // The held group has lost its name. The distance call that follows must return quietly
    // although its manager is gone.
    EXPECT_EQ(group->groupname(), "");
    group->maxDistance = 10;
    group->distance(1);
    events.clear();
    EXPECT_EQ(SoundManager::play("music"), nullptr);
    // The play fails as it does after a purge, but no event arrives, because the listeners went
    // with the old manager. The master volume is back at 1.0 for the same reason.
    EXPECT_TRUE(events.empty());
    EXPECT_DOUBLE_EQ(SoundManager::masterVolume(), 1.0);
}

TEST_F(SoundRegistry, TheReturnedChannelIsTheTrackedOne) {
    SoundManager::addClass("fx", &a.sound);
    auto first = SoundManager::play("fx");
    auto second = SoundManager::play("fx");
    EXPECT_EQ(SoundManager::getChannel("fx"), first);
    // Channels are listed in the order they were started, and getChannel returns the first of
    // them.
    EXPECT_EQ(SoundManager::getChannels("fx"), (std::vector{first, second}));
    EXPECT_EQ(SoundManager::getChannel("other"), nullptr);
    EXPECT_TRUE(SoundManager::getChannels("other").empty());
}

}  // namespace
