/*
 * Checks how a musketeer picks a soldier, fires, sounds and falls idle again. The fixture gives it
 * a group of its own to watch, so the soldiers a test adds there are the ones it can react to.
 * Tests place a soldier, step the rig by frames, then read the firing state, the animation and the
 * count of shots played. The musketeer acts only as frames run, so a change shows after the next
 * frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/testing/FakePlayback.h"
#include "src/Entities/allies/Spanish_fire.h"
#include "src/Entities/level/sortedGroup.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/soldiers/Enemy.h"
#include "src/GlobalData.h"
#include "src/resource/Resource.h"
#include "tests/Entities/level/ReactionsLevel.h"

namespace {

using reactions_test::plays;
using reactions_test::ReactionsLevel;

// A musketeer of the level at tile (10, 10) watching its own group of soldiers; its frame's centre is
// at (360, 350).
class Musketeers : public ReactionsLevel {
  protected:
    // Tile (10, 10) begins at pixel (320, 320); 40 and 30 more lead from that corner to the
    // centre, from which the range is measured.
    static constexpr float kCentreX = 10 * 32 + 40;
    static constexpr float kCentreY = 10 * 32 + 30;

    Musketeers()
        : watched(level->add(std::make_unique<sortedGroup>())),
          musketeer(watched.add(std::make_unique<Spanish_fire>(10, 10))),
          player(*rig.data->PLAYER()) {
        // Without this the level's own soldiers could set it firing and spoil the counts.
        musketeer.targets = &watched;
    }

    // The group takes ownership; the reference lets a test move the soldier, kill him or take him
    // out of play later.
    Enemy& watchedSoldierAt(float x, float y) {
        Enemy& soldier = watched.add(std::make_unique<Enemy>());
        soldier.placeAt(x, y);
        return soldier;
    }
    // The last start of a musket shot.
    const platform::FakePlayback* lastShot() const { return rig.lastPlayback(resource::Resource::MOSQUETON); }

    // Members are initialised in the order declared here, so the group must stay above the
    // musketeer that is added to it.
    sortedGroup& watched;
    Spanish_fire& musketeer;
    Bruno& player;
};

TEST_F(Musketeers, TheLevelPlacesTwoWatchingItsSortedGroup) {
    std::vector<const Spanish_fire*> placed;
    level->sGroup().forEachMember([&](platform::SceneObject& member) {
        if (auto* standing = dynamic_cast<Spanish_fire*>(&member)) {
            placed.push_back(standing);
        }
    });
    ASSERT_EQ(placed.size(), 2u);
    for (const Spanish_fire* standing : placed) {
        // Exact comparison works because whole tile positions such as 58 * 32 = 1856 are exact in
        // a float. The side is told by x, as the walk's order is not assumed.
        const bool east = standing->x == 58 * 32;
        EXPECT_FLOAT_EQ(standing->y, east ? 40 * 32 : 33 * 32);
        EXPECT_FLOAT_EQ(standing->x, east ? 58 * 32 : 2 * 32);
        EXPECT_EQ(standing->flipX, east) << "the east one faces the other way";
        EXPECT_EQ(standing->targets, &level->sGroup());
        EXPECT_EQ(standing->shotName().rfind("tiro_", 0), 0u) << standing->shotName();
    }
    EXPECT_NE(placed[0]->shotName(), placed[1]->shotName()) << "each shot has a name of its own";
}

TEST_F(Musketeers, ALivingSoldierWithinFourHundredPixelsOfTheCentreSetsItFiring) {
    struct Case {
        float distance;
        bool fires;
    };
    // 400.9 is still in range while 401 is not: the distance counts in whole pixels, with the
    // fraction dropped.
    for (const Case& c : {Case{400, true}, Case{400.9f, true}, Case{401, false}}) {
        Enemy& soldier = watchedSoldierAt(kCentreX + c.distance, kCentreY);
        rig.frame();
        EXPECT_EQ(musketeer.firing(), c.fires) << "at " << c.distance;
        EXPECT_EQ(musketeer.animation(), c.fires ? "fire1" : "idle");
        // Also clears the range for the next case, which must start from an idle musketeer.
        soldier.exists = false;
        rig.frame();
        EXPECT_FALSE(musketeer.firing()) << "a soldier gone from play sets it idle";
    }
}

TEST_F(Musketeers, OneShotSoundsAtTheEndOfTheFirstVolleyAndTheLoopIsSilent) {
    watchedSoldierAt(kCentreX + 100, kCentreY);
    rig.frame();
    EXPECT_EQ(plays(rig, resource::Resource::MOSQUETON), 0);
    // The first frame only starts "fire1". Six more carry it past the end of that volley, where
    // the sound and "fire2" come together.
    rig.frames(6);
    EXPECT_EQ(plays(rig, resource::Resource::MOSQUETON), 1);
    EXPECT_EQ(musketeer.animation(), "fire2");
    rig.frames(240);
    EXPECT_EQ(plays(rig, resource::Resource::MOSQUETON), 1);
    EXPECT_EQ(musketeer.animation(), "fire2");
}

TEST_F(Musketeers, ItFiresAtOneSoldierUntilHeLeavesPlayWhereverHeWalks) {
    Enemy& first = watchedSoldierAt(kCentreX + 100, kCentreY);
    rig.frame();
    ASSERT_TRUE(musketeer.firing());

    // 1000 pixels is far outside the 400 that start the firing, so going on shows that range
    // counts only when a target is picked.
    first.placeAt(kCentreX + 1000, kCentreY);
    rig.frames(10);
    EXPECT_TRUE(musketeer.firing()) << "no new measure while firing";

    // The second soldier stands ready before the first one dies, so that falling idle and firing
    // anew both fit into the single frame below.
    watchedSoldierAt(kCentreX + 50, kCentreY);
    first.living = false;
    rig.frame();
    EXPECT_TRUE(musketeer.firing())
        << "the dying one sets it idle, the next one in range sets it firing again";
    EXPECT_EQ(musketeer.animation(), "fire1");
    rig.frames(10);
    EXPECT_EQ(plays(rig, resource::Resource::MOSQUETON), 2) << "one new shot";
}

TEST_F(Musketeers, ADyingSoldierNeverStartsIt) {
    // He stands on the centre itself, at distance 0, so only his being dead can keep the musketeer
    // idle.
    Enemy& soldier = watchedSoldierAt(kCentreX, kCentreY);
    soldier.living = false;
    rig.frames(5);
    EXPECT_FALSE(musketeer.firing());
}

TEST_F(Musketeers, TheShotFadesWithThePlayersDistance) {
    EXPECT_EQ(musketeer.shotName().rfind("tiro_", 0), 0u);
    // The volume is measured from the musketeer's position, its top left corner, not from the
    // centre used for the range.
    player.placeAt(musketeer.x, musketeer.y);
    watchedSoldierAt(kCentreX + 100, kCentreY);
    rig.frames(8);
    const platform::FakePlayback* shot = lastShot();
    ASSERT_NE(shot, nullptr);
    EXPECT_DOUBLE_EQ(shot->volume, 1) << "full volume on the musketeer's corner";

    // Beyond half the engine's 800-pixel width plus 100.
    player.placeAt(musketeer.x + 501, musketeer.y);
    // The same playback is read again after one frame, so the volume of a shot already started
    // follows the player.
    rig.frame();
    EXPECT_DOUBLE_EQ(shot->volume, 0);
}

TEST_F(Musketeers, AtTheBossStageAFiringMusketeerGoesIdle) {
    Enemy& soldier = level->sGroup().add(std::make_unique<Enemy>());
    soldier.placeAt(kCentreX + 100, kCentreY);
    musketeer.targets = &level->sGroup();
    rig.frame();
    ASSERT_TRUE(musketeer.firing());

    // The test leaves the soldier where he is, so it is the zero count that ends the firing.
    World::TOTAL_ENEMIES = 0;
    rig.frame();
    EXPECT_FALSE(musketeer.firing());
    EXPECT_EQ(musketeer.animation(), "idle");
}

}  // namespace
