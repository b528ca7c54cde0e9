/*
 * Follows soldiers through their whole life in a small scene: alerted by their square, walking to
 * the player, trading blows with him, dying and being counted off. Each test builds a scene from
 * tiles, places the player and runs frames. An alert and what follows from it need two frames,
 * because the squares run after the entities and a soldier acts on the alert in its next frame.
 * The enemy count is shared by all scenes, and the fixture sets it back to 15 around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/Entities/soldiers/SoldierStage.h"

namespace soldiertest {
namespace {

using resource::Resource;
using SoldierTest = SoldierStage;

// The soldier's hitbox lies at the tile's corner: at tile (10, 10) its centre is (328, 325), so its
// square spans x from 203 to 453 and y from 200 to 450.
constexpr World::TilePosition kSoldierTile{10, 10};

TEST_F(SoldierTest, TheSquareAlertsItsSoldierWhenThePlayerEntersIt250PixelsWideAtEveryScale) {
    struct Case {
        int scaleFactor;
        float playerX;
        bool alerted;
    };
    // The square is centred on the hitbox: 328 - 125 = 203 on the left and 203 + 250 = 453 on the
    // right. The right edge itself is outside, so 452 alerts and 453 does not, and the scale
    // factor must not move that edge.
    const Case cases[] = {
        {1, 452, true}, {1, 453, false}, {2, 452, true}, {2, 453, false}, {3, 452, true}, {3, 453, false},
    };
    for (const Case& c : cases) {
        GlobalData::GetInstance()->setSCALE_FACTOR(static_cast<std::uint32_t>(c.scaleFactor));
        SoldierScene& stage = build({kSoldierTile}, {1, 1});
        stage.player->placeAt(c.playerX, 325);
        frames();
        Enemy& soldier = *stage.soldiers[0];
        EXPECT_EQ(soldier.onTarget, c.alerted) << "scale " << c.scaleFactor << ", player at " << c.playerX;
        EXPECT_FLOAT_EQ(stage.squares[0]->x, 203);
        EXPECT_FLOAT_EQ(stage.squares[0]->width, 250);
        // It plans from its next frame on, and stays alerted wherever the player goes.
        EXPECT_FLOAT_EQ(soldier.velocity.x, 0);
        stage.player->placeAt(328, 480);  // below the square, five tiles away
        frames();
        EXPECT_EQ(soldier.onTarget, c.alerted);
        EXPECT_EQ(soldier.velocity.x != 0 || soldier.velocity.y != 0, c.alerted);
        // The loop pushes a new scene for each case, so the old one is popped and disposed of
        // before the next is built.
        rig.engine.screens().pop();
        rig.engine.screens().disposePopped();
    }
}

TEST_F(SoldierTest, AnAlertedSoldierWalksTowardThePlayersTile) {
    struct Case {
        const char* where;
        World::TilePosition player;
        float velocityX;
        float velocityY;
        const char* animation;
        bool mirrored;
    };
    // Both sideways walks share "walk_left", and here it is the walk to the left that is mirrored,
    // the reverse of the boss, which is mirrored when moving right.
    const Case cases[] = {
        {"right", {13, 10}, 1, 0, "walk_left", false},
        {"left", {7, 10}, -1, 0, "walk_left", true},
        {"below", {10, 13}, 0, 1, "walk_down", false},
        {"above", {10, 7}, 0, -1, "walk_up", false},
    };
    for (const Case& c : cases) {
        SoldierScene& stage = build({kSoldierTile}, c.player);
        frames(2);
        const Enemy& soldier = *stage.soldiers[0];
        EXPECT_GE(soldier.speed, 80u);
        EXPECT_LE(soldier.speed, 100u);
        // Speeds may differ from soldier to soldier within 80 to 100, so the expected velocity is
        // scaled by this soldier's own speed.
        const auto speed = static_cast<float>(soldier.speed);
        EXPECT_FLOAT_EQ(soldier.velocity.x, c.velocityX * speed) << c.where;
        EXPECT_FLOAT_EQ(soldier.velocity.y, c.velocityY * speed) << c.where;
        EXPECT_EQ(soldier.animation(), c.animation) << c.where;
        EXPECT_EQ(soldier.flipX, c.mirrored) << c.where;
        rig.engine.screens().pop();
        rig.engine.screens().disposePopped();
    }
}

TEST_F(SoldierTest, StoppedByAWallWithNoAnswerItStandsIdle) {
    // It walks right toward the player; then he is too far for any search to answer, and it walks on
    // until the wall at tile (8, 5) stops it.
    SoldierScene& stage = build({{5, 5}}, {7, 5}, {{8, 5}}, 64);
    frames(2);
    Enemy& soldier = *stage.soldiers[0];
    ASSERT_GT(soldier.velocity.x, 0);
    stage.player->placeAt(60 * 32, 60 * 32);
    frames(80);
    // The wall's left edge is at 8 * 32 = 256 and the soldier is 16 wide, so its corner comes to
    // rest at 240.
    EXPECT_FLOAT_EQ(soldier.x, 8 * 32 - 16);
    EXPECT_FLOAT_EQ(soldier.velocity.x, 0);
    EXPECT_EQ(soldier.animation(), "idle_left");
}

TEST_F(SoldierTest, TwoSoldiersInReachStrikeThePlayerOnceBetweenThem) {
    SoldierScene& stage = build({{10, 10}, {11, 10}}, {1, 1});
    stage.player->placeAt(336, 330);  // 26 pixels from each along the axes
    frames(2);
    // The first strike takes 10 and starts the player's grace, which turns the second soldier's
    // touch into one that costs nothing.
    EXPECT_EQ(stage.player->ENERGY, 90);
    EXPECT_TRUE(stage.player->hurt());
    EXPECT_EQ(plays(Resource::HIT_BRUNO), 1);
    EXPECT_TRUE(stage.soldiers[0]->living);
    EXPECT_TRUE(stage.soldiers[1]->living);
}

TEST_F(SoldierTest, InTheStanceEverySoldierInReachTakesABlowAndDiesLeavingPlayASecondLater) {
    SoldierScene& stage = build({{10, 10}, {11, 10}}, {1, 1});
    ownStick();
    stage.player->placeAt(336, 330);
    stage.player->HITTING = true;
    const std::size_t members = stage.members().size();
    frames(2);
    for (const Enemy* soldier : stage.soldiers) {
        EXPECT_FALSE(soldier->living);
        EXPECT_EQ(soldier->ENERGY, 0);
        EXPECT_EQ(soldier->animation(), "die2");
        EXPECT_FLOAT_EQ(soldier->velocity.x, 0);
    }
    // Each soldier struck spends one strike of the stick: 3 - 2 = 1.
    EXPECT_EQ(stage.button->STATUS, 1);
    EXPECT_EQ(stage.player->ENERGY, 100);
    EXPECT_EQ(plays(Resource::HIT_ENEMY), 1);  // registered without overlap: the second cry waits

    frames(50);
    EXPECT_EQ(World::TOTAL_ENEMIES, 15u);  // counted off at the end of the death, not at the blow
    EXPECT_TRUE(stage.soldiers[0]->exists);
    frames(15);
    EXPECT_EQ(World::TOTAL_ENEMIES, 13u);
    EXPECT_FALSE(stage.soldiers[0]->exists);
    EXPECT_FALSE(stage.soldiers[1]->exists);
    // The squares get one more frame after their soldiers are gone before the scene's members are
    // counted.
    frames();
    EXPECT_EQ(stage.members().size(), members - 2);  // the squares removed themselves
}

TEST_F(SoldierTest, ASoldierIsCountedOffOnceWhateverRemovesItAndTheCountStopsAtZero) {
    SoldierScene& stage = build({{10, 10}, {20, 20}}, {1, 1});
    ownStick();
    stage.player->placeAt(336, 330);
    stage.player->HITTING = true;
    frames(2);
    Enemy& dying = *stage.soldiers[0];
    ASSERT_FALSE(dying.living);
    dying.destroy();  // captured during its death
    EXPECT_EQ(World::TOTAL_ENEMIES, 14u);
    EXPECT_FALSE(dying.exists);
    // Ninety frames reach past the point where the death would have ended by itself, so neither
    // that end nor the second destroy() may lower the count again.
    frames(90);
    dying.destroy();
    EXPECT_EQ(World::TOTAL_ENEMIES, 14u);

    World::TOTAL_ENEMIES = 0;
    stage.soldiers[1]->destroy();
    EXPECT_EQ(World::TOTAL_ENEMIES, 0u);
}

TEST_F(SoldierTest, WhenThePlayerDiesEveryLivingSoldierStandsIdle) {
    SoldierScene& stage = build({{5, 5}}, {8, 5});
    frames(2);
    Enemy& soldier = *stage.soldiers[0];
    ASSERT_GT(soldier.velocity.x, 0);
    // Only the energy is set here; the player's own update then clears living, and the soldier
    // stops in response. He is 96 pixels away, out of reach, so no blow is involved.
    stage.player->ENERGY = 0;
    frames(2);
    EXPECT_FALSE(stage.player->living);
    EXPECT_FLOAT_EQ(soldier.velocity.x, 0);
    EXPECT_EQ(soldier.animation(), "idle_left");
    EXPECT_TRUE(soldier.living);
}

}  // namespace
}  // namespace soldiertest
