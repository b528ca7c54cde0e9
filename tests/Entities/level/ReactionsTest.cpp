/*
 * Checks what happens when two things in the level meet: coins, barrels, allies, soldiers and
 * dogs. Some tests call a LevelReactions object directly with a pair, which isolates one reaction;
 * others place the two on top of each other and run frames, so that the level finds the contact
 * itself. Results are read from the World counters, the sounds played and the exists flags. Timed
 * effects are measured in frames, 60 to a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/text/GlyphText.h"
#include "platform/scene/SheetSprite.h"
#include "platform/scene/TouchEvent.h"
#include "src/Entities/pickups/BarrilRoto.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/pickups/Coin.h"
#include "src/Entities/hud/Controller.h"
#include "src/Entities/soldiers/Enemy.h"
#include "src/Entities/level/LevelReactions.h"
#include "src/Entities/hazards/Perraco.h"
#include "src/Entities/dog/Ralvo.h"
#include "src/Entities/allies/Spanish.h"
#include "src/Entities/dog/ralvoBritishFight.h"
#include "src/GlobalData.h"
#include "src/World.h"
#include "src/resource/Resource.h"
#include "tests/Entities/level/ReactionsLevel.h"

namespace {

using reactions_test::plays;
using reactions_test::ReactionsLevel;

// Adds builders that hand new objects to the level's groups, which own them; the returned
// references are for placing and checking only.
class Reactions : public ReactionsLevel {
  protected:
    // The base constructor has already entered the level, so level is set and may be dereferenced
    // here.
    Reactions() : reactions(*level), player(*rig.data->PLAYER()) {}

    // Coins go into the monedas group, while barrels, allies and soldiers go into sGroup.
    Coin& coinAt(unsigned tileX, unsigned tileY) {
        return level->monedas().add(std::make_unique<Coin>(tileX, tileY));
    }
    BarrilRoto& barrelAt(unsigned tileX, unsigned tileY) {
        return level->sGroup().add(std::make_unique<BarrilRoto>(tileX, tileY));
    }
    Spanish& allyAt(unsigned tileX, unsigned tileY) {
        return level->sGroup().add(std::make_unique<Spanish>(tileX, tileY));
    }
    // The touch lands 60 pixels right of the joystick's centre and no release is sent, so the
    // player keeps walking in the frames that follow.
    void walkRight() {
        const platform::Point base = World::JOYSTICK->Joy().centre();
        rig.touch(platform::TouchEvent::Phase::Down, base.x + 60, base.y);
    }

    LevelReactions reactions;
    Bruno& player;
};

TEST_F(Reactions, ThePlayerRunningIntoACoinTakesItShowingTenAndScoringOne) {
    Coin& coin = coinAt(static_cast<unsigned>(player.x / 32) + 2, static_cast<unsigned>(player.y / 32));
    // Moves the coin from its tile to one pixel past the player's right edge, so it is not touched
    // at the start and only his walking can reach it.
    coin.placeAt(player.x + player.width + 1, player.y);
    walkRight();
    rig.frames(30);

    EXPECT_FALSE(coin.exists);
    EXPECT_EQ(World::COINS_COLLECTED, 1u);
    const platform::GlyphText& label = *level->coinText();
    EXPECT_EQ(label.text(), "10");
    EXPECT_TRUE(label.visible);
    EXPECT_FLOAT_EQ(label.x, coin.x);
    EXPECT_FLOAT_EQ(label.y, coin.y);
    EXPECT_EQ(plays(rig, resource::Resource::COIN_GET), 1);
}

TEST_F(Reactions, OneLabelServesEveryCoinAndTheFirstTimerHidesIt) {
    Coin& first = coinAt(3, 3);
    Coin& second = coinAt(9, 9);
    reactions(player, first);
    // The second coin comes one second after the first. With the 61 frames below, 121 have passed
    // since the first coin, just over two seconds, but only about one since the second; so the
    // later coin does not restart the timer.
    rig.frames(60);
    reactions(player, second);
    EXPECT_FLOAT_EQ(level->coinText()->x, second.x) << "the label jumps to the later coin";
    EXPECT_EQ(World::COINS_COLLECTED, 2u);

    rig.frames(61);
    EXPECT_FALSE(level->coinText()->visible) << "hidden two seconds after the first coin";
    EXPECT_EQ(level->coinText()->text(), "");
}

TEST_F(Reactions, CoinsTakenAfterTheBossStageOpensScoreWithoutALabel) {
    reactions(player, coinAt(3, 3));
    // Writing 0 straight into the count opens the stage as removals do, because the level looks at
    // the count when a frame starts.
    World::TOTAL_ENEMIES = 0;
    rig.frame();
    ASSERT_TRUE(level->final_boss);
    ASSERT_EQ(level->coinText(), nullptr);

    reactions(player, coinAt(4, 4));
    EXPECT_EQ(World::COINS_COLLECTED, 2u);
    rig.tap(400, 240);
    rig.frame();
    rig.tap(400, 240);
    // 150 frames are 2.5 seconds, enough to outlast the coin's two-second timer even if no time
    // passed under the messages. The callback must cope with a label that has been removed.
    rig.frames(150);
    // The first coin's timer has run out on a label that is gone.
    EXPECT_EQ(rig.top(), level);
    EXPECT_EQ(level->coinText(), nullptr);
}

TEST_F(Reactions, OnlyTheNamedOrderOfAPairReacts) {
    Coin& coin = coinAt(3, 3);
    BarrilRoto& barrel = barrelAt(6, 6);
    Spanish& ally = allyAt(9, 9);
    Enemy& soldier = soldierAt(0, 0);
    // With the stance on, the barrel is not spared for lack of a hit, so the order of the
    // arguments is what keeps it whole.
    player.HITTING = true;

    reactions(coin, player);
    reactions(barrel, player);
    reactions(soldier, ally);
    reactions(ally, coin);

    EXPECT_TRUE(coin.exists);
    EXPECT_FALSE(barrel.revisado);
    EXPECT_TRUE(soldier.exists);
    EXPECT_EQ(World::COINS_COLLECTED, 0u);
    EXPECT_EQ(World::ENEMIES_COLLECTED, 0u);
}

TEST_F(Reactions, ABarrelBreaksOnceUnderTheStickAndPaysItsValue) {
    BarrilRoto& barrel = barrelAt(6, 6);
    reactions(player, barrel);
    EXPECT_FALSE(barrel.revisado) << "outside the stance nothing happens";
    EXPECT_EQ(World::COINS_COLLECTED, 0u);

    player.HITTING = true;
    reactions(player, barrel);
    // The second call finds the barrel already broken. Without the revisado mark it would pay and
    // sound again.
    reactions(player, barrel);

    EXPECT_TRUE(barrel.revisado);
    EXPECT_EQ(barrel.animation(), "crash");
    // Compared with the barrel's own valor, so the test does not depend on how much it holds.
    EXPECT_EQ(World::COINS_COLLECTED, barrel.valor) << "paid once";
    EXPECT_EQ(plays(rig, resource::Resource::BOX_CRASH), 1);
    EXPECT_EQ(plays(rig, resource::Resource::MAGIC), 0) << "no find in it";
    ASSERT_NE(barrel.msgText, nullptr);
    EXPECT_EQ(barrel.msgText->text(), std::to_string(barrel.valor));
}

TEST_F(Reactions, ABarrelWithAFindShowsItWithItsSound) {
    BarrilRoto& barrel = barrelAt(6, 6);
    // A Spanish serves as the find, since the reaction only has to play "show" on it. The group
    // owns it and the barrel merely points to it.
    auto& find = level->sGroup().add(std::make_unique<Spanish>(6, 6));
    find.addAnimation("show", {0, 1, 2}, 10, false);
    barrel.item = &find;
    player.HITTING = true;

    reactions(player, barrel);

    EXPECT_EQ(find.animation(), "show");
    EXPECT_EQ(plays(rig, resource::Resource::MAGIC), 1);
}

TEST_F(Reactions, AnAllyCapturesASoldierLedOntoHimDyingOrNot) {
    for (const bool dying : {false, true}) {
        // Both counters run on from one pass to the next, so each pass compares with values read
        // at its start.
        const std::uint32_t before = World::TOTAL_ENEMIES;
        const std::uint32_t captured = World::ENEMIES_COLLECTED;
        // The allies stand at rows 10 and 20, 320 pixels apart, so the second soldier cannot be
        // taken by the first ally.
        Spanish& ally = allyAt(40, 10 + (dying ? 10u : 0u));
        Enemy& soldier = soldierAt(ally.x + 10, ally.y + 10);
        soldier.living = !dying;
        rig.frame();

        EXPECT_FALSE(soldier.exists) << "dying " << dying;
        EXPECT_FALSE(soldier.living);
        EXPECT_EQ(World::ENEMIES_COLLECTED, captured + 1);
        EXPECT_EQ(World::TOTAL_ENEMIES, before - 1);
        EXPECT_EQ(ally.animation(), "capture");
    }
    EXPECT_EQ(plays(rig, resource::Resource::CAPTURE_ENEMY2), 2);
}

TEST_F(Reactions, TwoCapturesOfTheLastTwoSoldiersInOneFrameOpenTheBossStageNextFrame) {
    // Both captures happen in one frame and take the count from 2 to 0. The level tests the count
    // before it handles contacts, so final_boss is still false after that frame and turns true in
    // the next.
    World::TOTAL_ENEMIES = 2;
    for (unsigned row : {10u, 20u}) {
        Spanish& ally = allyAt(40, row);
        soldierAt(ally.x + 10, ally.y + 10);
    }
    rig.frame();
    EXPECT_EQ(World::TOTAL_ENEMIES, 0u);
    EXPECT_FALSE(level->final_boss);

    rig.frame();
    EXPECT_TRUE(level->final_boss);
    EXPECT_EQ(World::ENEMIES_COLLECTED, 2u);
}

TEST_F(Reactions, SoldiersStillInPlayAtTheBossStageLeaveUncounted) {
    // This soldier is in play but not in the count, which is forced to 1 and used up at once. The
    // switch removes him without lowering the count below 0, scoring a capture or playing the hit
    // sound.
    Enemy& straggler = soldierAt(300, 300);
    World::TOTAL_ENEMIES = 1;
    World::enemyRemoved();
    rig.frame();

    EXPECT_FALSE(straggler.exists);
    EXPECT_EQ(World::TOTAL_ENEMIES, 0u);
    EXPECT_EQ(World::ENEMIES_COLLECTED, 0u);
    EXPECT_EQ(plays(rig, resource::Resource::HIT_ENEMY), 0);
}

TEST_F(Reactions, TheStrayDogBitesWhileItTouchesThePlayerSpacedByHisGrace) {
    level->sGroup()
        .add(std::make_unique<Perraco>(static_cast<unsigned>(player.x / 32),
                                       static_cast<unsigned>(player.y / 32), 63, 0))
        .placeAt(player.x, player.y);
    rig.frame();
    EXPECT_EQ(player.ENERGY, 90);
    EXPECT_GE(plays(rig, resource::Resource::GRUNIDO), 1);

    // The first bite takes 10 energy in the frame above. 12 frames later it is still 90, and after
    // 24 more it is 80: exactly one further bite within 36 frames of constant contact.
    rig.frames(12);
    EXPECT_EQ(player.ENERGY, 90) << "no bite lands during the grace";
    rig.frames(24);
    EXPECT_EQ(player.ENERGY, 80);
}

// The dog far from the player, so it stays where it is put and does not greet him.
class DogFight : public Reactions {
  protected:
    // The group owns the dog. Its state and place are set by hand so that each test starts from
    // kNormal at (200, 200), where the soldiers are put.
    DogFight() : dog(level->sGroup().add(std::make_unique<Ralvo>(player))) {
        dog.current_state = Ralvo::kNormal;
        dog.placeAt(200, 200);
    }

    int clouds() {
        int count = 0;
        level->sGroup().forEachMember([&](platform::SceneObject& member) {
            auto* cloud = dynamic_cast<ralvoBritishFight*>(&member);
            // A finished cloud may still be in the group, so only those that exist are counted.
            count += cloud != nullptr && cloud->exists ? 1 : 0;
        });
        return count;
    }

    Ralvo& dog;
};

TEST_F(DogFight, TheDogFightsTheFirstSoldierItMeetsAndComesBackThreeSecondsLater) {
    // Both soldiers overlap the dog in the same frame. Comparing the two exists flags for
    // inequality demands that exactly one is gone, without saying which the level meets first.
    Enemy& first = soldierAt(200, 200);
    Enemy& second = soldierAt(201, 201);
    rig.frame();

    EXPECT_NE(first.exists, second.exists) << "one fight per meeting";
    EXPECT_EQ(World::TOTAL_ENEMIES, 14u);
    EXPECT_EQ(World::ENEMIES_COLLECTED, 0u) << "a fight is no capture";
    EXPECT_EQ(clouds(), 1);
    EXPECT_FLOAT_EQ(dog.alpha, 0);
    EXPECT_EQ(dog.current_state, Ralvo::kAttacking);
    EXPECT_FLOAT_EQ(dog.velocity.x, 0);
    EXPECT_FLOAT_EQ(dog.velocity.y, 0);

    // After one second the other soldier still stands on the invisible dog, which must not fight
    // while alpha is 0. The 125 frames below bring the total to 185, past the 180 of three
    // seconds.
    rig.frames(60);
    EXPECT_TRUE(first.exists || second.exists) << "the hidden dog starts no other fight";
    rig.frames(125);
    EXPECT_FLOAT_EQ(dog.alpha, 1);
    EXPECT_EQ(dog.current_state, Ralvo::kNormal);
}

TEST_F(DogFight, TheCloudStandsWhereTheSoldierStoodDrawnLarger) {
    soldierAt(200, 200);
    rig.frame();
    level->sGroup().forEachMember([&](platform::SceneObject& member) {
        if (auto* cloud = dynamic_cast<ralvoBritishFight*>(&member)) {
            EXPECT_FLOAT_EQ(cloud->scale.x, 1.3f);
            EXPECT_NEAR(cloud->x, 200, 2);
            EXPECT_NEAR(cloud->y, 200, 2);
        }
    });
    // The checks above run only if a cloud is met, so this count keeps the test from passing when
    // there is none.
    EXPECT_EQ(clouds(), 1);
}

TEST_F(DogFight, AtTheBossStageTheDogLeavesAndItsPendingReturnNeverComes) {
    soldierAt(200, 200);
    rig.frame();
    ASSERT_EQ(dog.current_state, Ralvo::kAttacking);
    World::TOTAL_ENEMIES = 0;
    rig.frame();
    rig.tap(400, 240);
    rig.frame();
    rig.tap(400, 240);
    // Four seconds go by, more than the three after which the dog would return. An alpha still at
    // 0 shows that the return did not touch a dog that has left.
    rig.frames(240);

    EXPECT_FALSE(dog.exists);
    EXPECT_FLOAT_EQ(dog.alpha, 0);
}

}  // namespace
