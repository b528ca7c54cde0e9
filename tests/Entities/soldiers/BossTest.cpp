#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/scene/Screen.h"
#include "platform/scene/SheetSprite.h"
#include "platform/testing/FakePlayback.h"
#include "src/Entities/level/sortedGroup.h"
#include "src/Entities/soldiers/Bully1.h"
#include "src/Entities/stick/Palo_btn.h"
#include "src/items/Palo.h"
#include "tests/Entities/soldiers/LevelStage.h"

namespace soldiertest {
namespace {

using resource::Resource;

class BossTest : public LevelStage {
  protected:
    void SetUp() override {
        LevelStage::SetUp();
        for (int step = 0; step <= 10; ++step) {
            bar.addAnimation(std::to_string(100 - 10 * step), {step}, 0, false);
        }
        bar.play("100");
        level->bullyEnergyBar = &bar;
    }
    void TearDown() override { level->bullyEnergyBar = nullptr; }

    // The boss made on the player's tile (29, 40), as the boss stage adds it.
    Bully1& makeBoss(unsigned tileX = 29, unsigned tileY = 40) {
        Bully1& made = level->sGroup().add(std::make_unique<Bully1>(tileX, tileY));
        rig.data->setCURRENT_FINALBOSS(&made);
        return made;
    }
    // Runs frames until the boss's energy is the one given, at most `limit` of them; the frames run.
    int framesUntilEnergy(const Bully1& boss, int energy, int limit = 60) {
        int count = 0;
        while (boss.ENERGY != energy && count < limit) {
            rig.frame();
            ++count;
        }
        return count;
    }
    void ownStick() {
        items::Inventory::getInstance().toggleState(items::Palo::KEY, items::Palo::FOUND);
        items::Inventory::getInstance().toggleState(items::Palo::KEY, items::Palo::MISSING);
        rig.data->PALO_BTN()->STATUS = 3;
        rig.data->PALO_BTN()->enabled = true;
    }

    platform::SheetSprite bar;
};

TEST_F(BossTest, ItsMadeWithItsSoundsAndChasesThePlayerDrawnMirroredWhenMovingRight) {
    Bully1& boss = makeBoss(25, 40);
    EXPECT_EQ(plays(Resource::LEVEL_UP), 1);
    EXPECT_EQ(plays(Resource::MUSIC), 1);
    EXPECT_TRUE(boss.flipX);
    EXPECT_EQ(boss.animation(), "hit_down");
    rig.frame();
    EXPECT_GT(boss.velocity.x, 0);
    EXPECT_EQ(boss.animation(), "walk_left");
    EXPECT_TRUE(boss.flipX);

    player->placeAt(10 * 32, 40 * 32);
    rig.frame();
    EXPECT_LT(boss.velocity.x, 0);
    EXPECT_FALSE(boss.flipX);
}

TEST_F(BossTest, FourBlowsInTheStanceEachAfterPointEightSecondsOfGraceEmptyItsBar) {
    Bully1& boss = makeBoss();
    player->HITTING = true;
    rig.frame();
    EXPECT_EQ(boss.ENERGY, 75);
    EXPECT_EQ(bar.animation(), "100");  // the bar has no picture for 75
    EXPECT_EQ(boss.animation(), "hurt");
    EXPECT_EQ(player->ENERGY, 100);

    rig.frames(46);
    EXPECT_EQ(boss.ENERGY, 75);  // still in its grace
    EXPECT_LE(framesUntilEnergy(boss, 50), 4);
    EXPECT_EQ(bar.animation(), "50");
    EXPECT_GE(framesUntilEnergy(boss, 25), 46);
    EXPECT_EQ(bar.animation(), "50");
    EXPECT_GE(framesUntilEnergy(boss, 0), 46);
    EXPECT_EQ(bar.animation(), "0");
    EXPECT_FALSE(boss.living);
    EXPECT_EQ(boss.frame(), Bully1::kBeatenFrame);
    EXPECT_EQ(boss.animation(), "");
}

TEST_F(BossTest, ItsGraceRunsDownOnlyWhileThePlayerIsInTheStance) {
    Bully1& boss = makeBoss();
    player->HITTING = true;
    rig.frame();
    ASSERT_EQ(boss.ENERGY, 75);
    player->HITTING = false;
    rig.frames(60);
    EXPECT_TRUE(boss.hurt());
    EXPECT_LT(player->ENERGY, 100);  // out of the stance it strikes him
    player->HITTING = true;
    rig.frames(40);
    EXPECT_EQ(boss.ENERGY, 75);
    EXPECT_GE(framesUntilEnergy(boss, 50), 5);
}

// While the boy holds the stance in contact, every frame starts the boss's cry again from its
// beginning: once for the contact and once for its grace, so that a single cry sounds, always at
// its first moment. Out of contact the grace alone cries, until it runs out.
TEST_F(BossTest, InTheStanceEveryContactFrameStartsItsCryAgainFromTheBeginning) {
    level_test::leaveTheDogOut(*level);  // its greeting would cover the level
    Bully1& boss = makeBoss();
    player->HITTING = true;
    auto sounding = [this] {
        int count = 0;
        for (std::size_t i = 0; i < rig.audio.playbackCount(); ++i) {
            const platform::FakePlayback& playback = rig.audio.playback(i);
            count += playback.playing() && playback.source == Resource::BULLY_HURT.constant ? 1 : 0;
        }
        return count;
    };
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE(frame);
        const int before = plays(Resource::BULLY_HURT);
        rig.frame();
        EXPECT_EQ(plays(Resource::BULLY_HURT) - before, 2);
        EXPECT_EQ(sounding(), 1);
    }
    ASSERT_EQ(boss.ENERGY, 50) << "two blows, 0.8 seconds apart";

    player->placeAt(player->x + 10 * 32, player->y);
    int crying = 0;
    for (int before = plays(Resource::BULLY_HURT); boss.hurt() && crying < 60; ++crying) {
        rig.frame();
        EXPECT_EQ(plays(Resource::BULLY_HURT) - before, crying + 1);
    }
    EXPECT_GT(crying, 20);
    EXPECT_EQ(rig.top(), level);
    const int cries = plays(Resource::BULLY_HURT);
    rig.frames(30);
    EXPECT_EQ(plays(Resource::BULLY_HURT), cries) << "neither in contact nor hurt";
}

// A strike sets the boss's hitting mark: while it lands blows in contact, its steps move it but its
// picture stays on "hit_down"; out of contact the mark clears and its steps show again.
TEST_F(BossTest, WhileItStrikesItsStepsMoveItButItsPictureStaysOnTheBlow) {
    level_test::leaveTheDogOut(*level);
    Bully1& boss = makeBoss();
    rig.frame();
    ASSERT_LT(player->ENERGY, 100);
    EXPECT_TRUE(boss.hitting);
    EXPECT_EQ(boss.animation(), "hit_down");

    player->placeAt(boss.x + 32, boss.y);
    rig.frame();
    EXPECT_GT(boss.velocity.x, 0) << "a step to the right";
    EXPECT_EQ(boss.animation(), "hit_down");
    EXPECT_TRUE(boss.hitting);

    player->placeAt(boss.x + 10 * 32, boss.y);
    rig.frame();
    EXPECT_FALSE(boss.hitting);
    rig.frame();
    EXPECT_EQ(boss.animation(), "walk_left");
    EXPECT_TRUE(boss.flipX);
}

TEST_F(BossTest, EveryBlowSpendsAStrikeOfAnOwnedStickTheCartsToo) {
    Bully1& boss = makeBoss(20, 20);
    ownStick();
    boss.hit();
    boss.hit();
    EXPECT_EQ(rig.data->PALO_BTN()->STATUS, 1);
    boss.hit();
    EXPECT_EQ(rig.data->PALO_BTN()->STATUS, 0);
    EXPECT_EQ(boss.ENERGY, 25);
    rig.frame();
    EXPECT_FALSE(items::Inventory::getInstance().status(items::Palo::KEY, items::Palo::FOUND));
}

TEST_F(BossTest, ItLaughsEveryFiveSecondsOfRealTimeAlsoOnceThePlayerIsDead) {
    Bully1& boss = makeBoss(20, 20);
    wait(4999);
    EXPECT_EQ(plays(Resource::BULLY1_RISA), 0);
    wait(1);
    EXPECT_EQ(plays(Resource::BULLY1_RISA), 1);

    player->ENERGY = 0;
    rig.frames(2);
    EXPECT_FLOAT_EQ(boss.velocity.x, 0);
    EXPECT_FLOAT_EQ(boss.velocity.y, 0);
    endSound(Resource::BULLY1_RISA);
    wait(5000);
    EXPECT_EQ(plays(Resource::BULLY1_RISA), 2);
}

TEST_F(BossTest, BeatenItStandsStillAndWinsTheLevelOneAndAHalfSecondsLaterEvenUnderAnOverlay) {
    Bully1& boss = makeBoss();
    boss.ENERGY = 25;
    player->HITTING = true;
    rig.frame();
    ASSERT_FALSE(boss.living);
    EXPECT_EQ(plays(Resource::HIT_ENEMY), 1);
    player->HITTING = false;
    const float x = boss.x;
    rig.frames(30);
    EXPECT_FLOAT_EQ(boss.x, x);
    EXPECT_EQ(player->ENERGY, 100);  // beaten, it strikes no more

    rig.engine.screens().push(std::make_unique<platform::Screen>());
    wait(1400);
    EXPECT_FALSE(rig.data->LEVEL_COMPLETE());
    EXPECT_FALSE(level->ended());
    wait(100);
    EXPECT_TRUE(rig.data->LEVEL_COMPLETE());
    EXPECT_TRUE(level->ended());
    EXPECT_FALSE(boss.exists);
    wait(5000);
    EXPECT_EQ(plays(Resource::BULLY1_RISA), 0);  // its laugh stopped at the defeat
}

TEST_F(BossTest, ALevelAlreadyLostStaysLostWhenItsDefeatDelayEnds) {
    Bully1& boss = makeBoss();
    boss.ENERGY = 25;
    player->HITTING = true;
    rig.frame();
    ASSERT_FALSE(boss.living);
    level->destroy();  // the player's death ended the level first
    wait(1500);
    EXPECT_FALSE(rig.data->LEVEL_COMPLETE());
    EXPECT_TRUE(boss.exists);
}

}  // namespace
}  // namespace soldiertest
