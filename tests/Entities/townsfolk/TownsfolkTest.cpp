/*
 * Steps a small town stage frame by frame: a test places the boy, lets time pass, then reads
 * screens, sounds, inventory and figures. In the quest, meeting the volunteer records his request,
 * and that record lets a meeting with the carpenter count; the carpenter's two messages must be
 * closed before his half-second wait runs. The running man cries from the moment he is placed,
 * turns and runs once the boy is near, and falls silent when he is gone. Open messages hold the
 * level still, so the order of placing, stepping and closing matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "src/Entities/townsfolk/Asustado.h"
#include "src/Entities/townsfolk/Carpintero_item.h"
#include "src/Entities/townsfolk/Voluntario.h"
#include "src/items/Carpintero.h"
#include "src/items/IVoluntario.h"
#include "src/items/core/Inventory.h"
#include "src/resource/PositionalSound.h"
#include "tests/Entities/props/TownStage.h"

namespace {

using resource::Resource;

class CarpenterQuestTest : public town_test::TownStage {
  protected:
    void SetUp() override {
        TownStage::SetUp();
        volunteer = &place(std::make_unique<Voluntario>(2, 2));
        carpenter = &place(std::make_unique<Carpintero_item>(20, 2));
    }
    void awayFromEveryone() { standAt(1500, 1500); }
    static bool owned(std::string_view key) {
        return items::Inventory::getInstance().status(key, items::Carpintero::FOUND);
    }
    int carpenterEvents() const {
        int count = 0;
        for (const auto& event : backend.events) {
            // The event name alone does not pick out the carpenter, so the item decides too.
            // std::get throws if a property holds another type, which fails the test instead of
            // miscounting.
            if (event.name == "Tesoros" &&
                std::get<std::string>(event.properties.at("item")) == "Carpintero") {
                EXPECT_TRUE(std::get<bool>(event.properties.at("encontrado")));
                ++count;
            }
        }
        return count;
    }

    Voluntario* volunteer = nullptr;
    Carpintero_item* carpenter = nullptr;
};

TEST_F(CarpenterQuestTest, TheVolunteerAsksOnceAndOnlyThenCanTheCarpenterBeFound) {
    // One screen is the level alone, so a count of 1 means no message opened. This meeting comes
    // before the request and must leave no trace.
    standOn(*carpenter);
    frames(3);
    EXPECT_EQ(screens(), 1u) << "nobody asked for him yet";
    EXPECT_FALSE(owned(items::Carpintero::KEY));

    standAt(volunteer->x + 10, volunteer->y + 10);
    frames();
    EXPECT_EQ(topMessage(), "Niño, ayúdame a \nencontrar un carpintero");
    EXPECT_TRUE(owned(items::IVoluntario::KEY));
    closeMessage();
    EXPECT_EQ(screens(), 1u);
    EXPECT_EQ(volunteer->animation(), "move");

    frames(3);
    EXPECT_EQ(screens(), 1u) << "the request is made once";

    // His box reaches 60 pixels right of and below his picture.
    standAt(volunteer->x + 150, volunteer->y + 160);
    frames();
    EXPECT_EQ(screens(), 1u);
    EXPECT_EQ(carpenterEvents(), 0);
}

TEST_F(CarpenterQuestTest, TheBoyCallsTheCarpenterAnswersAndHalfASecondOfPlayLaterBothStandAtTheWorks) {
    standOn(*volunteer);
    frames();
    closeMessage();

    standOn(*carpenter);
    frames();
    EXPECT_TRUE(owned(items::Carpintero::KEY));
    EXPECT_EQ(plays(Resource::TOGGLE_ITEM), 1);
    EXPECT_EQ(carpenterEvents(), 1);
    ASSERT_EQ(screens(), 3u);
    EXPECT_EQ(topMessage(), "¡Señor carpintero!\nle buscan en la plaza.");
    closeMessage();
    EXPECT_EQ(topMessage(), "Gracias niño.\nIré para allá.");
    const float waitingX = carpenter->x;
    frames(60);
    EXPECT_EQ(carpenter->x, waitingX) << "the level waits under the messages";
    closeMessage();
    ASSERT_EQ(screens(), 1u);
    EXPECT_EQ(carpenter->frame(), 0);
    EXPECT_TRUE(carpenter->animation().empty());

    // The wait starts when the last message closes: 0.4 s is too early, 0.4 + 0.15 = 0.55 s is
    // past it. The 60 frames under the messages did not count.
    seconds(0.4);
    EXPECT_EQ(carpenter->x, waitingX);
    seconds(0.15);
    EXPECT_EQ(carpenter->x, 480);
    EXPECT_EQ(carpenter->y, 832);
    EXPECT_EQ(carpenter->frame(), 0);

    standOn(*carpenter);
    frames(30);
    EXPECT_EQ(screens(), 1u) << "he is found once";
    EXPECT_EQ(plays(Resource::TOGGLE_ITEM), 1);
    EXPECT_EQ(carpenterEvents(), 1);
}

TEST_F(CarpenterQuestTest, TheBoyMeetsTheCarpenterBelowAHundredPixelsBetweenCentres) {
    standOn(*volunteer);
    frames();
    closeMessage();
    struct Case {
        float distance;
        bool found;
    };
    // The misses run first because the key stays owned once he is found, and a later miss would
    // then read true. The limit itself, 100.0, is still a miss.
    for (const Case& meeting : {Case{100.5f, false}, Case{100.0f, false}, Case{99.5f, true}}) {
        SCOPED_TRACE(meeting.distance);
        standAt(carpenter->centre().x + meeting.distance, carpenter->centre().y);
        frames();
        EXPECT_EQ(owned(items::Carpintero::KEY), meeting.found);
    }
    // The last distance was 99.5, so the stored value has lost its fraction.
    EXPECT_EQ(carpenter->distancia, 99);
}

class RunawayTest : public town_test::TownStage {
  protected:
    // Start and goal share row 3, so he runs level. Tests still read the man after he is gone, so
    // the stage must keep the object alive once exists turns false.
    Asustado& runaway(unsigned fromX, unsigned toX) {
        return place(std::make_unique<Asustado>(fromX, 3, toX, 3));
    }
    // Where the cry of the first man made plays.
    const platform::FakePlayback& cry() const { return playbackOf(Resource::EEEEH); }
};

TEST_F(RunawayTest, RunsAlongHisRowOnceTheBoyComesNearAndKeepsRunningToHisEdge) {
    struct Case {
        const char* heading;
        unsigned fromTile;
        unsigned toTile;
        float velocity;
        bool mirroredEveryOtherFrame;
    };
    for (const Case& run : {Case{"right", 2, 12, 130, false}, Case{"left", 12, 2, -130, true}}) {
        SCOPED_TRACE(run.heading);
        Asustado& man = runaway(run.fromTile, run.toTile);
        standAt(man.x + 100, man.y);
        frames();
        EXPECT_EQ(man.flip, 2) << "the first near frame only turns him";
        EXPECT_TRUE(man.flipX);
        EXPECT_EQ(man.velocity.x, 0);

        // Running right he stays mirrored; running left the mirror changes every frame, starting
        // from false.
        std::vector<bool> mirrored;
        for (int frame = 0; frame < 4; ++frame) {
            frames();
            mirrored.push_back(man.flipX);
            EXPECT_EQ(man.velocity.x, run.velocity);
        }
        const std::vector<bool> expected = run.mirroredEveryOtherFrame
                                               ? std::vector<bool>{false, true, false, true}
                                               : std::vector<bool>{true, true, true, true};
        EXPECT_EQ(mirrored, expected);

        standAt(5000, 5000);
        // With tiles of 32 pixels, ten tiles are 320 pixels, about 2.5 s at 130 pixels a second:
        // he is under way after 1 s and past his goal after 3.5 s.
        seconds(1);
        EXPECT_EQ(man.velocity.x, run.velocity) << "far from the boy he runs on";
        EXPECT_TRUE(man.exists);
        seconds(2.5);
        EXPECT_FALSE(man.exists) << "gone at his goal";
    }
}

TEST_F(RunawayTest, CriesFromTheStartFadingWithTheBoysDistanceAndFallsSilentWhenGone) {
    standAt(5000, 5000);
    // The distant goal keeps him from finishing while the volumes are compared.
    Asustado& man = runaway(2, 40);
    EXPECT_EQ(plays(Resource::EEEEH), 1);
    ASSERT_TRUE(cry().playing());
    const double silentFrom = resource::PositionalSound::runawayMaxDistance(engine.screenWidth());

    frames();
    EXPECT_EQ(cry().volume, 0) << "heard up to " << silentFrom << " pixels";
    player->x = man.x + static_cast<float>(silentFrom) / 2;
    player->y = man.y;
    frames();
    const double halfWay = cry().volume;
    EXPECT_GT(halfWay, 0);
    player->x = man.x + 10;
    frames();
    EXPECT_GT(cry().volume, halfWay);

    // No frame runs between destroy and the checks, so the cry must stop within destroy itself.
    man.destroy();
    EXPECT_FALSE(man.exists);
    EXPECT_FALSE(cry().playing()) << "silent at once";
}

TEST_F(RunawayTest, ReachingHisGoalStopsHisCry) {
    Asustado& man = runaway(3, 2);
    standAt(man.x, man.y);
    // One tile at 130 pixels a second takes about a quarter of a second, which leaves room for the
    // frame that turns him.
    seconds(0.5);
    EXPECT_FALSE(man.exists);
    EXPECT_FALSE(cry().playing());
}

}  // namespace
