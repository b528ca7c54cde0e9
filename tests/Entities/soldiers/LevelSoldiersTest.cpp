/*
 * Runs the real level to check the soldiers it builds and their effect on the rest of it. The
 * first test compares soldiers and squares with the position table, in order. The others move the
 * player beside the first soldier and let frames run, then look at the HUD face or the enemy
 * count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/Entities/soldiers/Enemy.h"
#include "src/Entities/soldiers/Enemy_area.h"
#include "src/Entities/level/sortedGroup.h"
#include "src/World.h"
#include "tests/Entities/soldiers/LevelStage.h"

namespace soldiertest {
namespace {

using LevelSoldiersTest = LevelStage;

TEST_F(LevelSoldiersTest, TheLevelBuildsItsTwentyFourSoldiersEachWithItsSquareAfterTheSortedGroup) {
    std::vector<World::TilePosition> expected(World::ENEMIES_POSITIONS_LEVEL1.begin(),
                                              World::ENEMIES_POSITIONS_LEVEL1.end());
    // Three tiles follow those of the table, and the order matters because soldier i is compared
    // with entry i.
    expected.insert(expected.end(), {{32, 56}, {33, 56}, {33, 59}});
    ASSERT_EQ(level->enemies().size(), 24u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Enemy& soldier = *level->enemies()[i];
        EXPECT_TRUE(level->sGroup().contains(soldier));
        const World::TilePosition tile{static_cast<int>(soldier.x) / 32, static_cast<int>(soldier.y) / 32};
        EXPECT_EQ(tile, expected[i]) << "soldier " << i;
    }

    std::vector<const Enemy*> squareTargets;
    bool sortedGroupSeen = false;
    level->members().forEachMember([&](platform::SceneObject& member) {
        // Stays true once the sorted group has been passed, so a square visited earlier than the
        // group fails the check below.
        sortedGroupSeen = sortedGroupSeen || &member == &level->sGroup();
        if (const auto* square = dynamic_cast<const Enemy_area*>(&member)) {
            EXPECT_TRUE(sortedGroupSeen);
            squareTargets.push_back(&square->target);
        }
    });
    EXPECT_EQ(squareTargets, std::vector<const Enemy*>(level->enemies().begin(), level->enemies().end()));
    // The count starts at 15 although 24 soldiers stand in the level, so it can't be derived from
    // the list's size.
    EXPECT_EQ(World::TOTAL_ENEMIES, 15u);
}

TEST_F(LevelSoldiersTest, ASoldierStrikingThePlayerShowsTheHudsHitFace) {
    const Enemy& soldier = *level->enemies()[0];
    // At 20 pixels the player is inside both the square and the strike reach of 48.
    player->placeAt(soldier.x + 20, soldier.y);
    rig.frames(2);
    EXPECT_TRUE(soldier.onTarget);
    EXPECT_EQ(player->ENERGY, 90);
    EXPECT_EQ(level->head_ico->animation(), "hit");
}

TEST_F(LevelSoldiersTest, ASoldierKilledInTheLevelLowersItsEnemyCount) {
    Enemy& soldier = *level->enemies()[0];
    player->placeAt(soldier.x + 20, soldier.y);
    player->HITTING = true;
    rig.frames(2);
    ASSERT_FALSE(soldier.living);
    rig.frames(75);
    EXPECT_FALSE(soldier.exists);
    EXPECT_EQ(World::TOTAL_ENEMIES, 14u);
}

}  // namespace
}  // namespace soldiertest
