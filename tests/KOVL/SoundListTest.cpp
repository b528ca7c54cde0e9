/*
 * Checks how the sound manager comes by its sounds: playing an unknown name reports it, then looks
 * it up in SOUNDXML and registers the matching entries before playing. Paths the embedded lookup
 * knows play from memory; others are read as files on a loading thread, so those tests tick until
 * the result arrives. SOUNDXML, BASEPATH, SOUNDCONTEXT and DEBUGMODE are static settings, so each
 * must be set before the call it is meant to affect. Other tests register sounds directly and
 * check load settings, failures and debug output.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioChannel.h"
#include "src/KOVL/media/SoundGroup.h"
#include "src/KOVL/media/SoundList.h"
#include "src/KOVL/media/SoundManagerError.h"
#include "src/KOVL/media/SoundObject.h"
#include "src/KOVL/utils/Tracer.h"
#include "tests/KOVL/SoundFixture.h"

namespace {

using kovl::SoundManager;
using soundtest::SoundFixture;

class SoundListFile : public SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // A null answer makes the manager treat the path as a file. The lambda holds this fixture
        // and its pointer leads into it, so neither may be used after the test.
        SoundManager::setEmbeddedSounds([this](const std::string& name) -> const kovl::EmbeddedSound* {
            return name == "A.ogg" ? &embedded.sound : nullptr;
        });
    }

    soundtest::TestSound embedded{"A.ogg"};
};

TEST_F(SoundListFile, AnEntryNamingAnEmbeddedSoundRegistersItAtTheFirstPlay) {
    SoundManager::SOUNDXML = R"(<sounds>
        <sound loop="true" overlap="false" volume="0.3"><NAME>music</NAME><PATH>A.ogg</PATH></sound>
        <sound><NAME>other</NAME><PATH>B.ogg</PATH></sound>
    </sounds>)";
    ASSERT_NE(SoundManager::play("music"), nullptr);
    EXPECT_EQ(output.lastPlayback().source, "A.ogg");
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 0.3);
    auto group = SoundManager::getSoundGroup("music");
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->loop);
    EXPECT_FALSE(group->overlap);
    EXPECT_FALSE(group->overwrite);
    // The report comes even though the play succeeds, since the name was unknown until the list
    // was read.
    EXPECT_EQ(errors(),
              std::vector<std::string>{"The sound music is not registered with this SoundManager."});
    // The list is not read again for a registered name.
    SoundManager::SOUNDXML = "<broken";
    SoundManager::stop("music");
    EXPECT_NE(SoundManager::play("music"), nullptr);
    // Still 1: the name is known now, and reading the broken list would have added a report.
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SoundListFile, VolumeAttributesOutsideZeroToOneCountAsOne) {
    struct Case {
        const char* text;
        double volume;
    };
    // A bad value gives 1.0, not the nearest limit: -0.2 becomes 1.0 rather than 0.0. Trailing
    // text spoils the whole number, as in 0.5x, and nan needs care because ordered comparisons
    // with it are false.
    for (const Case& attribute : {Case{"0.3", 0.3}, Case{"1.5", 1.0}, Case{"abc", 1.0}, Case{"", 1.0},
                                  Case{"0", 0.0}, Case{"-0.2", 1.0}, Case{"0.5x", 1.0}, Case{"nan", 1.0}}) {
        EXPECT_DOUBLE_EQ(kovl::SoundList::parseVolume(attribute.text), attribute.volume) << attribute.text;
    }
    // The tags l and e show that an entry is found by its NAME child, whatever the elements around
    // it are called. A missing volume attribute also gives 1.0.
    SoundManager::SOUNDXML = R"(<l><e><NAME>fx</NAME><PATH>A.ogg</PATH></e></l>)";
    SoundManager::play("fx");
    EXPECT_DOUBLE_EQ(SoundManager::getSoundGroup("fx")->volume, 1.0);
}

TEST_F(SoundListFile, ListsThatGiveNoSoundReportCouldNotFindInTheList) {
    const std::string notFound = "Could not find fx in SOUNDXML. Playing aborted.";
    struct Case {
        const char* xml;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"", {notFound}},
        {"<sounds><sound><NAME>fx</NAME>", {notFound}},
        {"<sounds/>", {notFound}},
        {"<sounds><sound><PATH>A.ogg</PATH></sound><sound><NAME>other</NAME><PATH>A.ogg</PATH></sound></"
         "sounds>",
         {notFound}},
        {"<sounds><sound><NAME>fx</NAME><PATH></PATH></sound></sounds>",
         {" url is empty or null. This sound cannot be registered. url: ", notFound}},
        // Without a PATH element the path is the empty text, as is the url without a BASEPATH.
        {"<sounds><sound><NAME>fx</NAME></sound></sounds>",
         {" url is empty or null. This sound cannot be registered. url: ", notFound}},
    };
    for (const Case& list : cases) {
        SoundManager::SOUNDXML = list.xml;
        events.clear();
        EXPECT_EQ(SoundManager::play("fx"), nullptr) << list.xml;
        auto expected = list.reports;
        expected.insert(expected.begin(), "The sound fx is not registered with this SoundManager.");
        EXPECT_EQ(errors(), expected) << list.xml;
        // A failed entry must leave no group behind; otherwise fx would count as registered and
        // the next case would not read its list.
        EXPECT_EQ(SoundManager::getSoundGroup("fx"), nullptr) << list.xml;
    }
}

TEST_F(SoundListFile, InDebugModeAFailingRegistrationEndsWithTheListReportRaised) {
    SoundManager::DEBUGMODE = true;
    SoundManager::SOUNDXML = "<sounds><sound><NAME>fx</NAME><PATH></PATH></sound></sounds>";
    // Outside debug mode this list gives three reports. Here the last one is what reaches the
    // caller, so the two before it do not end the lookup.
    try {
        SoundManager::play("fx");
        FAIL() << "no error raised";
    } catch (const kovl::SoundManagerError& error) {
        EXPECT_STREQ(error.what(), "Could not find fx in SOUNDXML. Playing aborted.");
    }
}

// Both entries share a name and so form one group of two files. The first sets the group's flags:
// loop is true, and the second entry's overwrite has no effect.
TEST_F(SoundListFile, FileEntriesLoadFromBasePathAndTheFirstEntryFixesTheGroup) {
    SoundManager::BASEPATH = "sounds/";
    SoundManager::SOUNDXML = R"(<sounds>
        <sound loop="true" autoloading="true"><NAME>waves</NAME><PATH>a.mp3</PATH></sound>
        <sound overwrite="true" volume="0.2"><NAME>waves</NAME><PATH>b.mp3</PATH></sound>
    </sounds>)";
    output.addFile("sounds/a.mp3");
    output.addFile("sounds/b.mp3");
    auto channel = SoundManager::play("waves", 0.5);
    ASSERT_NE(channel, nullptr);
    auto group = SoundManager::getSoundGroup("waves");
    EXPECT_TRUE(group->loop);
    EXPECT_FALSE(group->overwrite);
    // The argument is a draw that picks among the sounds: with two of them, 0.0 gives the first
    // and 0.9 the second.
    EXPECT_EQ(group->getSound(0.0).url(), "sounds/a.mp3");
    EXPECT_TRUE(group->getSound(0.0).autoload());
    EXPECT_FALSE(group->getSound(0.9).autoload());
    // The channel is returned before the file is in, and the playback starts on a later tick. No
    // draw is scripted, so it is 0.0 and a.mp3 is chosen.
    ASSERT_TRUE(tickUntil([&] { return output.playbackCount() == 1; }));
    EXPECT_EQ(output.lastPlayback().source, "sounds/a.mp3");
    EXPECT_DOUBLE_EQ(output.lastPlayback().volume, 0.5);
    EXPECT_EQ(output.clipsMade(), 1);
    // The second file loads at its own first play.
    randoms = {0.9};
    SoundManager::play("waves");
    ASSERT_TRUE(tickUntil([&] { return output.playbackCount() == 2; }));
    EXPECT_EQ(output.lastPlayback().source, "sounds/b.mp3");
    EXPECT_TRUE(group->getSound(0.9).autoload());
    EXPECT_EQ(output.clipsMade(), 2);
    // A loaded file plays at once, and loops like any sound.
    output.end(0);
    // The loop draws again. The scripted 0.9 is used up, so the draw is 0.0 and a.mp3 returns,
    // with no tick because its clip is already loaded.
    EXPECT_EQ(output.playbackCount(), 3u);
    EXPECT_EQ(output.lastPlayback().source, "sounds/a.mp3");
}

TEST_F(SoundListFile, FilesLoadWithTheirOwnSettingsElseTheContextAtTheirRegistration) {
    using Settings = platform::AudioLoadSettings;
    // The last true starts the load at registration, so these files are read without a play. No
    // context is set yet, hence no settings for plain.ogg.
    SoundManager::addSound("plain", "plain.ogg", 1.0, false, true, false, true);
    SoundManager::SOUNDCONTEXT = Settings{250};
    SoundManager::addSound("own", "own.ogg", 1.0, false, true, false, true, Settings{500});
    SoundManager::addSound("shared", "shared.ogg", 1.0, false, true, false, true);
    SoundManager::SOUNDXML = R"(<sounds>
        <sound autoloading="true"><NAME>listed</NAME><PATH>listed.ogg</PATH></sound>
    </sounds>)";
    // The list was assigned while the context was 250, yet listed.ogg gets 750, because its entry
    // is registered by the play below.
    SoundManager::SOUNDCONTEXT = Settings{750};
    SoundManager::play("listed");
    ASSERT_TRUE(tickUntil([&] { return output.fileReads().size() == 4; }));
    const auto reads = output.fileReads();
    const std::vector<std::pair<std::string, std::optional<Settings>>> expected{
        {"plain.ogg", std::nullopt},
        {"own.ogg", Settings{500}},
        {"shared.ogg", Settings{250}},
        {"listed.ogg", Settings{750}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(reads[i].path, expected[i].first) << i;
        EXPECT_EQ(reads[i].settings, expected[i].second) << i;
    }
    // Purging keeps the load context; GC is the call that clears it.
    SoundManager::purge();
    EXPECT_EQ(SoundManager::SOUNDCONTEXT, Settings{750});
    SoundManager::GC();
    EXPECT_FALSE(SoundManager::SOUNDCONTEXT.has_value());
}

TEST_F(SoundListFile, AFileThatFailsToLoadIsReportedOnceAndItsChannelEnds) {
    SoundManager::addSound("fx", "missing.ogg", 1.0, true);
    auto channel = SoundManager::play("fx");
    // A missing file is not noticed at the time of the play, so a channel is returned and the
    // failure arrives with a later tick.
    ASSERT_NE(channel, nullptr);
    ASSERT_TRUE(tickUntil([&] { return events.size() >= 2; }));
    // The fake output's reason, which is not the path.
    EXPECT_EQ(events[0].error, "SoundManager Loading Error. Unable to load: the file gave no sound");
    EXPECT_EQ(events[0].soundname, "fx");
    // The loop restart then finds nothing to play.
    EXPECT_EQ(events[1].error, "Unable to play this sound: fx");
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(SoundManager::getChannel("fx"), nullptr);
    EXPECT_EQ(output.playbackCount(), 0u);
}

// The url is BASEPATH followed by the PATH text, which an entry without PATH leaves empty: the
// BASEPATH alone is the file it registers.
TEST_F(SoundListFile, AnEntryWithoutPathIsTheFileAtTheBasePath) {
    SoundManager::BASEPATH = "sounds/";
    SoundManager::SOUNDXML = "<sounds><sound><NAME>fx</NAME></sound></sounds>";
    // With an empty BASEPATH the same entry is refused for its empty url. Here the joined url has
    // text, so it registers and fails at loading instead.
    EXPECT_NE(SoundManager::play("fx"), nullptr);
    EXPECT_EQ(errors(), std::vector<std::string>{"The sound fx is not registered with this SoundManager."});
    auto group = SoundManager::getSoundGroup("fx");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getSound(0.0).url(), "sounds/");
    ASSERT_TRUE(tickUntil([&] { return events.size() >= 2; }));
    EXPECT_EQ(events[1].error, "SoundManager Loading Error. Unable to load: the file gave no sound");
    EXPECT_EQ(output.fileReads().at(0).path, "sounds/");
}

TEST_F(SoundListFile, AFileSoundStoppedBeforeItArrivesNeverPlays) {
    output.addFile("late.ogg");
    SoundManager::addSound("fx", "late.ogg");
    auto channel = SoundManager::play("fx");
    channel->setVolume(0.25);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.25);
    SoundManager::stop("fx");
    ASSERT_TRUE(tickUntil([&] { return output.clipsMade() == 1; }));
    // The clip may be made between the tick and the check inside tickUntil; one more tick gives
    // its arrival the chance to start a playback.
    scheduler.tick();
    EXPECT_EQ(output.playbackCount(), 0u);
    SoundManager::play("fx");
    // The load went on after the stop, so the clip is ready and this play needs no tick.
    EXPECT_EQ(output.playbackCount(), 1u);
}

TEST_F(SoundListFile, AddSoundReportsItsFailures) {
    struct Case {
        std::optional<std::string> name;
        std::optional<std::string> url;
        std::string error;
    };
    // Registered first so that the third case meets a url its group already holds.
    SoundManager::addSound("fx", "a.ogg");
    const Case cases[] = {
        {std::nullopt, "a.ogg", " name is empty or null. This sound cannot be registered. name: null"},
        {"fx", std::nullopt, " url is empty or null. This sound cannot be registered. url: null"},
        {"fx", "a.ogg", "This url is already registered with this SoundGroup instance: a.ogg"},
    };
    for (const Case& failure : cases) {
        events.clear();
        EXPECT_EQ(SoundManager::addSound(failure.name, failure.url), nullptr);
        EXPECT_EQ(errors(), std::vector<std::string>{failure.error});
    }
    EXPECT_EQ(SoundManager::getSoundGroup("fx")->soundCount(), 1u);
}

TEST(Tracer, ShowFramesTheTextInFourLines) {
    EXPECT_EQ(kovl::Tracer::show("abc"), "///////////////\nTRACER SHOW OUTPUT:\nabc\n///////////////");
}

TEST_F(SoundListFile, DebugModeDumpsEachChannelStart) {
    SoundManager::DEBUGMODE = true;
    SoundManager::addClass("fx", &a.sound);
    // Capturing starts after the registration, so the text found comes from the play.
    testing::internal::CaptureStderr();
    SoundManager::play("fx");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("TRACER SHOW OUTPUT:\nSoundManager playing: fx\n"),
              std::string::npos);
}

}  // namespace
