/*
 * Checks the standing allies of the first level in a running level built by LevelRig. The tests
 * find the allies by walking the level's sorted group, then call a capture directly and step the
 * rig frame by frame to see the sound, the scene and the return to idle. Help is closed first, on
 * entering the level.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "src/Entities/allies/Spanish.h"
#include "src/Entities/level/sortedGroup.h"
#include "src/States/level/GameState.h"
#include "src/World.h"
#include "src/resource/Resource.h"
#include "tests/States/level/LevelRig.h"
#include "tests/Entities/level/ReactionsLevel.h"

namespace {

using level_test::LevelRig;
using reactions_test::plays;

// Picks members by their dynamic type. The group still owns them, so the pointers are good only
// while the level and its members live.
std::vector<Spanish*> allies(GameState& level) {
    std::vector<Spanish*> found;
    level.sGroup().forEachMember([&](platform::SceneObject& member) {
        if (auto* ally = dynamic_cast<Spanish*>(&member)) {
            found.push_back(ally);
        }
    });
    return found;
}

TEST(Allies, ThreeStandIdleAtTheirPlacesDrawnLarger) {
    LevelRig rig;
    GameState& level = rig.enterAndCloseHelp();

    const auto standing = allies(level);
    std::vector<World::TilePosition> places;
    for (const Spanish* ally : standing) {
        places.push_back({static_cast<int>(ally->x) / 32, static_cast<int>(ally->y) / 32});
        EXPECT_EQ(ally->animation(), "idle");
        EXPECT_FLOAT_EQ(ally->scale.x, 1.1f);
        EXPECT_FLOAT_EQ(ally->width, 80);
        EXPECT_FLOAT_EQ(ally->height, 70);
        EXPECT_FLOAT_EQ(ally->offset.x, 25);
        EXPECT_FLOAT_EQ(ally->offset.y, 20);
    }
    // The walk need not meet the allies in the table's order, so order is ignored; the counts must
    // still agree.
    EXPECT_THAT(places, ::testing::UnorderedElementsAreArray(World::SPANISH_POSITIONS_LEVEL1));

    const float beforeX = standing[0]->x;
    const float beforeY = standing[0]->y;
    rig.frames(30);
    EXPECT_FLOAT_EQ(standing[0]->x, beforeX) << "allies never move";
    EXPECT_FLOAT_EQ(standing[0]->y, beforeY);
}

TEST(Allies, ACaptureSoundsAndPlaysItsSceneThenTheAllyStandsIdleAgain) {
    LevelRig rig;
    GameState& level = rig.enterAndCloseHelp();
    Spanish& ally = *allies(level).front();

    ally.capturarEnemigo();
    EXPECT_EQ(plays(rig, resource::Resource::CAPTURE_ENEMY2), 1);
    EXPECT_EQ(ally.animation(), "capture");
    EXPECT_EQ(ally.frame(), 3) << "the scene shows its second entry first";

    // 34 entries at 10 a second: the last one comes 3.2 seconds in, and "idle" with it.
    rig.frames(186);
    EXPECT_EQ(ally.animation(), "capture");
    // At 60 frames a second, 3.2 seconds are 192 frames: 186 stop just short of the end and 198
    // are just past it.
    rig.frames(12);
    EXPECT_EQ(ally.animation(), "idle");
}

TEST(Allies, ASecondCaptureDuringTheSceneRestartsItAndSoundsOverTheFirst) {
    LevelRig rig;
    GameState& level = rig.enterAndCloseHelp();
    Spanish& ally = *allies(level).front();

    ally.capturarEnemigo();
    rig.frames(120);
    ally.capturarEnemigo();
    EXPECT_EQ(ally.frame(), 3) << "back to the start of the scene";
    EXPECT_EQ(plays(rig, resource::Resource::CAPTURE_ENEMY2), 2);
    // By now 120 + 186 = 306 frames have passed since the first capture, more than its 192, so a
    // scene that had not restarted would be idle.
    rig.frames(186);
    EXPECT_EQ(ally.animation(), "capture") << "the restarted scene runs its full length";
}

}  // namespace
