/*
 * Checks pausing, resuming and fading by looking at the playbacks and volumes that the test output
 * recorded. A pause stops the platform playback but keeps the channel tracked, and a resume starts
 * a new playback at the saved position, so indexes grow with each successful resume. Fades belong
 * to the tween that the manager hands out: it computes a step count, changes the volume once per
 * timer step and pools the timer when the fade is done. Tests advance the fades with runTimers,
 * where a count of 1 is one step of 25 ms at the default delay.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioChannel.h"
#include "src/KOVL/media/SoundGroup.h"
#include "src/KOVL/media/VolumeTween.h"
#include "src/KOVL/timer/XTimer.h"
#include "tests/KOVL/SoundFixture.h"

namespace {

using kovl::SoundManager;
using soundtest::SoundFixture;

class SoundPausing : public SoundFixture {};

TEST_F(SoundPausing, PauseKeepsThePlayingMarkAndResumeContinuesWhereItStopped) {
    SoundManager::addClass("speech", &a.sound, 0.6, false, false, false);
    SoundManager::play("speech");
    output.setPosition(0, 1300);
    SoundManager::pause("speech");
    EXPECT_TRUE(output.playback(0).stopped);
    EXPECT_TRUE(SoundManager::isPaused("speech"));
    // The group allows neither overlap nor overwrite. The paused channel still counts as playing,
    // so this play is refused, and without a report.
    EXPECT_EQ(SoundManager::play("speech"), nullptr);
    SoundManager::resume("speech");
    ASSERT_EQ(output.playbackCount(), 2u);
    EXPECT_DOUBLE_EQ(output.playback(1).startMs, 1300.0);
    EXPECT_DOUBLE_EQ(output.playback(1).volume, 0.6);
    EXPECT_FALSE(SoundManager::isPaused("speech"));
    EXPECT_EQ(SoundManager::getChannels("speech").size(), 1u);
    EXPECT_TRUE(events.empty());
}

TEST_F(SoundPausing, ResumeWithNothingPausedPlaysTheNameAfresh) {
    SoundManager::addClass("fx", &a.sound, 0.3);
    SoundManager::resume("fx");
    ASSERT_EQ(output.playbackCount(), 1u);
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 0.3);
    // With nothing to resume the call goes on to a normal play, so an unknown name produces the
    // same two reports as play does.
    SoundManager::resume("unknown");
    EXPECT_EQ(errors(),
              (std::vector<std::string>{"The sound unknown is not registered with this SoundManager.",
                                        "Could not find unknown. Playing aborted."}));
}

TEST_F(SoundPausing, AResumptionWithoutAChannelIsReportedAndTheNamePlaysAfresh) {
    SoundManager::addClass("fx", &a.sound);
    SoundManager::play("fx");
    SoundManager::pause("fx");
    // The refusal is used up by the resumption. The fresh play that follows gets its channel,
    // which makes two playbacks in all: the paused one and the new one.
    output.refuseNextChannels();
    SoundManager::resume("fx");
    EXPECT_EQ(errors(), std::vector<std::string>{"Unable to play this sound: fx"});
    EXPECT_EQ(output.playbackCount(), 2u);
    EXPECT_TRUE(output.lastPlayback().playing());
    EXPECT_EQ(SoundManager::getChannels("fx").size(), 1u);
}

TEST_F(SoundPausing, ResumeTakesOneChannelPerVariantAndResumeAllTakesEveryPausedOne) {
    SoundManager::addClass("fx", &a.sound);
    SoundManager::addClass("other", &b.sound);
    SoundManager::play("fx");
    SoundManager::play("fx");
    SoundManager::pause("fx");
    SoundManager::play("other");
    // Both fx channels share one variant, so this resumes just one of them: playback 3, after two
    // of fx and one of other. resumeAll then adds playback 4 for the channel left over.
    SoundManager::resume("fx");
    EXPECT_EQ(output.playbackCount(), 4u);
    EXPECT_TRUE(SoundManager::isPaused("fx"));  // the first met is still the paused one
    SoundManager::resumeAll();
    EXPECT_EQ(output.playbackCount(), 5u);
    EXPECT_FALSE(output.playback(2).stopped);  // "other" was left alone, playing once
    EXPECT_EQ(SoundManager::getChannels("fx").size(), 2u);
    EXPECT_EQ(SoundManager::getChannels("other").size(), 1u);
    EXPECT_FALSE(SoundManager::isPaused());
}

TEST_F(SoundPausing, AVariantStoppedWhilePausedStartsEveryLaterPlayPaused) {
    SoundManager::addClass("fx", &a.sound);
    SoundManager::play("fx");
    SoundManager::pause("fx");
    // stop removes the channel but not the pause mark. The next play therefore returns a channel
    // whose playback is already stopped, and it takes a resume to hear it.
    SoundManager::stop("fx");
    ASSERT_NE(SoundManager::play("fx"), nullptr);
    EXPECT_TRUE(output.lastPlayback().stopped);
    EXPECT_TRUE(SoundManager::isPaused("fx"));
    SoundManager::resume("fx");
    EXPECT_TRUE(output.lastPlayback().playing());
}

TEST_F(SoundPausing, IsPausedWithNothingTrackedIsTrueAndAPausedLoopDoesNotRestart) {
    EXPECT_TRUE(SoundManager::isPaused());
    SoundManager::addClass("music", &a.sound, 1.0, true);
    SoundManager::play("music");
    EXPECT_FALSE(SoundManager::isPaused());
    SoundManager::pauseAll();
    EXPECT_TRUE(SoundManager::isPaused());
    // The end of a paused playback must not trigger the loop, or a paused sound would start again
    // by itself.
    output.end(0);
    EXPECT_EQ(output.playbackCount(), 1u);
}

class SoundFading : public SoundFixture {};

// One second at 25 ms per step makes 40 steps, and 0.8 / 40 lowers the volume by 0.02 each time.
TEST_F(SoundFading, AOneSecondFadeTakesFortyEqualStepsAndPoolsItsTimer) {
    SoundManager::addClass("music", &a.sound, 0.8);
    SoundManager::play("music");
    SoundManager::fade("music", 1.0, 0.0);
    auto& tween = SoundManager::volumeTween();
    for (int tick = 1; tick <= 40; ++tick) {
        runTimers(1);
        ASSERT_NEAR(output.playback(0).volume, 0.8 - 0.02 * tick, 1e-9) << tick;
    }
    // The timer is pooled within the last step itself. The fade's property stays readable after
    // that, with currentStep equal to steps.
    EXPECT_EQ(tween.pooledTimerCount(), 1u);
    auto property = tween.getProperty(SoundManager::getChannel("music").get(), false);
    ASSERT_TRUE(property);
    EXPECT_EQ(property->steps, 40u);
    EXPECT_EQ(property->currentStep, 40u);
    // Further ticks must not push the volume below the final value.
    runTimers(4);
    EXPECT_NEAR(output.playback(0).volume, 0.0, 1e-9);
    // The next fade reuses the pooled timer.
    SoundManager::fade("music", 0.5, 1.0);
    EXPECT_EQ(tween.timerCount(), 1u);
    EXPECT_EQ(tween.pooledTimerCount(), 0u);
}

// The step is 2.0 / 40 = 0.05, and the applied volume is capped at 1. Step 1 would give 1.95 and
// becomes 1.0, and the next step subtracts from that capped value. Silence is reached after 21
// steps instead of 40: 1.0 - 20 * 0.05 = 0.
TEST_F(SoundFading, AFadeFromAboveOneDropsToOneAtItsFirstStep) {
    SoundManager::addClass("music", &a.sound, 2.0);
    SoundManager::play("music");
    SoundManager::fade("music", 1.0, 0.0);
    runTimers(1);
    EXPECT_DOUBLE_EQ(output.playback(0).volume, 1.0);
    runTimers(1);
    EXPECT_NEAR(output.playback(0).volume, 0.95, 1e-9);
    runTimers(19);
    EXPECT_NEAR(output.playback(0).volume, 0.0, 1e-9);
}

TEST_F(SoundFading, FadeReachesEveryTrackedChannelAndNothingElse) {
    SoundManager::addClass("fx", &a.sound, 0.5);
    SoundManager::addClass("idle", &b.sound);
    SoundManager::play("fx");
    SoundManager::play("fx");
    // Paused channels remain tracked, so the fade changes them as well.
    SoundManager::pause("fx");
    SoundManager::fade("idle", 1.0, 0.0);
    SoundManager::fade("unknown", 1.0, 0.0);
    SoundManager::fade("fx", 0.05, 1.0);
    runTimers(2);
    EXPECT_DOUBLE_EQ(output.playback(0).volume, 1.0);
    EXPECT_DOUBLE_EQ(output.playback(1).volume, 1.0);
    EXPECT_TRUE(events.empty());
    // There is one timer for each of the two fx channels. The names without a tracked channel took
    // none and caused no report.
    EXPECT_EQ(SoundManager::volumeTween().timerCount(), 2u);
}

// A fade keeps its own running volume and writes it at each step, whatever the channel was set to
// in between. After the mute to 0 the second step writes 1.0 - 2 * 0.025 = 0.95, while the mute
// mark stays.
TEST_F(SoundFading, AMutedChannelUnderAFadeIsHeardAgainAtTheNextStep) {
    SoundManager::addClass("music", &a.sound, 1.0);
    SoundManager::play("music");
    SoundManager::fade("music", 1.0, 0.0);
    runTimers(1);
    SoundManager::muteAll();
    EXPECT_DOUBLE_EQ(output.playback(0).volume, 0.0);
    runTimers(1);
    EXPECT_NEAR(output.playback(0).volume, 0.95, 1e-9);
    EXPECT_TRUE(SoundManager::isMuted("music"));
}

// After 10 of 40 steps the volume is 0.8 - 10 * 0.02 = 0.6. The restart begins at position 0 with
// that volume and gets a fade over what is left: 30 steps of 25 ms, or 750 ms, to the same final
// volume.
TEST_F(SoundFading, ALoopEndingUnderAnUnfinishedFadeContinuesItOnTheNewChannel) {
    SoundManager::addClass("music", &a.sound, 0.8, true);
    SoundManager::play("music");
    SoundManager::fade("music", 1.0, 0.0);
    runTimers(10);
    output.end(0);
    ASSERT_EQ(output.playbackCount(), 2u);
    EXPECT_NEAR(output.playback(1).volume, 0.6, 1e-9);
    EXPECT_DOUBLE_EQ(output.playback(1).startMs, 0.0);
    auto property = SoundManager::volumeTween().getProperty(SoundManager::getChannel("music").get(), false);
    ASSERT_TRUE(property);
    EXPECT_EQ(property->duration, 750u);
    EXPECT_EQ(property->steps, 30u);
    EXPECT_DOUBLE_EQ(property->finalvolume, 0.0);
    runTimers(30);
    EXPECT_NEAR(output.playback(1).volume, 0.0, 1e-9);
    // The continued fade runs on the timer of the interrupted one, so the tween still owns a
    // single timer.
    EXPECT_EQ(SoundManager::volumeTween().timerCount(), 1u);
}

// A finished fade ends the loop: 0.1 seconds are 4 steps, all done before the end arrives, so no
// new playback starts and the channel is no longer tracked.
TEST_F(SoundFading, ALoopEndingUnderAFinishedFadeFallsSilent) {
    SoundManager::addClass("music", &a.sound, 0.8, true);
    SoundManager::play("music");
    SoundManager::fade("music", 0.1, 0.0);
    runTimers(4);
    output.end(0);
    EXPECT_EQ(output.playbackCount(), 1u);
    EXPECT_EQ(SoundManager::getChannel("music"), nullptr);
}

TEST_F(SoundFading, TwoFadesOnOneChannelBothStepItAndTheLaterIsKept) {
    SoundManager::addClass("music", &a.sound, 0.5);
    auto channel = SoundManager::play("music");
    auto& tween = SoundManager::volumeTween();
    tween.to(channel, 0.05, 1.0);
    tween.to(channel, 0.1, 0.0);
    runTimers(1);
    // Each fade applies its own volume: the first sets 0.75, then the second 0.5 - 0.125.
    EXPECT_NEAR(output.playback(0).volume, 0.375, 1e-9);
    // The property found for the channel is that of the later fade: 0.1 s / 25 ms = 4 steps, where
    // the first had 2.
    EXPECT_EQ(tween.getProperty(channel.get(), false)->steps, 4u);
    EXPECT_EQ(tween.timerCount(), 2u);
    runTimers(1);
    EXPECT_NEAR(output.playback(0).volume, 0.25, 1e-9);
    EXPECT_EQ(tween.pooledTimerCount(), 1u);
    // The first fade is done and its timer pooled, but the second has two steps left, so the
    // channel still counts as fading.
    EXPECT_TRUE(tween.isFading(channel.get()));
}

// 10 ms is less than one 25 ms step, so there are no steps to run. The final volume is set within
// the call, no timer is taken, and the property reads as finished at once.
TEST_F(SoundFading, AFadeShorterThanOneStepReachesItsVolumeAtOnce) {
    SoundManager::addClass("music", &a.sound, 0.5);
    auto channel = SoundManager::play("music");
    SoundManager::fade("music", 0.01, 0.9);
    EXPECT_DOUBLE_EQ(output.playback(0).volume, 0.9);
    EXPECT_EQ(SoundManager::volumeTween().timerCount(), 0u);
    EXPECT_TRUE(SoundManager::volumeTween().getProperty(channel.get())->finished());
}

TEST_F(SoundFading, AFadeWithoutAChannelDoesNothing) {
    auto& tween = SoundManager::volumeTween();
    tween.to(nullptr, 1.0, 0.0);
    EXPECT_FALSE(tween.isFading(nullptr));
    EXPECT_EQ(tween.timerCount(), 0u);
    EXPECT_TRUE(kovl::XTimer::TIMERS.empty());
}

TEST_F(SoundFading, TheOldestPooledTimerServesTheNextFadeSoTheRegistryGrowsOnlyToTheMostFadesAtOnce) {
    SoundManager::addClass("fx", &a.sound);
    SoundManager::addClass("music", &b.sound);
    auto fx = SoundManager::play("fx");
    auto music = SoundManager::play("music");
    auto& tween = SoundManager::volumeTween();
    // The music fade registers timers[0] and the fx fade timers[1]. The shorter fx fade finishes
    // first, so timers[1] is the oldest in the pool and must be the one that runs next.
    tween.to(music, 0.1, 0.0);
    tween.to(fx, 0.05, 0.0);
    const std::vector<kovl::XTimer*> timers = kovl::XTimer::TIMERS;
    ASSERT_EQ(timers.size(), 2u);
    runTimers(4);  // the fx fade ends first, then the music fade: pooled in that order
    EXPECT_EQ(tween.pooledTimerCount(), 2u);
    tween.to(fx, 0.05, 1.0);
    EXPECT_TRUE(timers[1]->running());
    EXPECT_FALSE(timers[0]->running());
    for (int round = 0; round < 3; ++round) {
        tween.to(music, 0.05, 1.0);
        runTimers(2);
        tween.to(fx, 0.05, 0.0);
    }
    // At most two fades overlap in these rounds, so the registry must still hold the same two
    // timers in the same order.
    EXPECT_EQ(kovl::XTimer::TIMERS, timers);
    EXPECT_EQ(tween.timerCount(), 2u);
}

TEST_F(SoundFading, AChangedDelayIsReadByTheNextFadeOnly) {
    SoundManager::addClass("music", &a.sound, 0.0);
    auto channel = SoundManager::play("music");
    auto& tween = SoundManager::volumeTween();
    // The delay is copied into the fade when it starts: 1000 / 50 = 20 steps of 0.05. The change
    // to 100 after that does not touch it. One tick covers 25 ms, so the first step comes with the
    // second tick.
    kovl::VolumeTween::DELAY = 50;
    tween.to(channel, 1.0, 1.0);
    kovl::VolumeTween::DELAY = 100;
    auto property = tween.getProperty(channel.get(), false);
    EXPECT_EQ(property->delay, 50u);
    EXPECT_EQ(property->steps, 20u);
    runTimers(1);
    EXPECT_DOUBLE_EQ(output.playback(0).volume, 0.0);
    runTimers(1);
    EXPECT_NEAR(output.playback(0).volume, 0.05, 1e-9);
    EXPECT_EQ(kovl::XTimer::TIMERS.front()->delayMs(), 50);
}

}  // namespace
