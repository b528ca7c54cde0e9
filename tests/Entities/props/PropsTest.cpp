/*
 * Plays the fountain, the cannon, the barrel cart and the storehouse frame by frame and checks
 * their animations, the energy they restore or take, and how many sounds they start. A test places
 * a prop, moves the player by the centre of his box, then advances with frames() or seconds(), at
 * 60 frames a second. What the player owns is read from the shared Inventory, so a prop can change
 * its behaviour while he stands still.
 */
#include <gtest/gtest.h>

#include <memory>

#include "src/Entities/props/Almacen.h"
#include "src/Entities/soldiers/Bully1.h"
#include "src/Entities/props/Canyon.h"
#include "src/Entities/props/CarroBarriles.h"
#include "src/Entities/props/Fuente.h"
#include "src/Entities/level/LevelSounds.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundGroup.h"
#include "src/items/Llave.h"
#include "src/items/Palo.h"
#include "src/items/core/Inventory.h"
#include "src/resource/PositionalSound.h"
#include "src/resource/SoundNameTable.h"
#include "tests/Entities/props/TownStage.h"

namespace {

using resource::Resource;

// The object goes into the inventory first, because the toggle then refers to it by its key.
void own(std::unique_ptr<items::GameObject> object, std::string_view key, std::uint32_t found) {
    items::Inventory& inventory = items::Inventory::getInstance();
    inventory.add(std::move(object));
    inventory.toggleState(key, found);
}

using FountainTest = town_test::TownStage;

TEST_F(FountainTest, HealsAPlayerWhoLostEnergyAtMostOnceEveryTenSecondsOfPlay) {
    Fuente& fountain = place(std::make_unique<Fuente>(2, 2));
    standOn(fountain);
    frames(5);
    EXPECT_TRUE(fountain.isMagic) << "a player at full energy leaves it ready";
    EXPECT_EQ(plays(Resource::MAGIC), 0);

    // The player is still standing on the fountain, so the loss of energy alone sets it off within
    // a single frame.
    player->ENERGY = 40;
    frames();
    EXPECT_EQ(player->ENERGY, 100);
    EXPECT_EQ(plays(Resource::MAGIC), 1);
    EXPECT_FALSE(fountain.isMagic);
    EXPECT_TRUE(fountain.animation().empty()) << "the water stops";
    EXPECT_EQ(fountain.frame(), 0);

    // With the first playback ended, the count of 2 below does not depend on whether the sound may
    // overlap itself.
    finish(Resource::MAGIC);
    player->ENERGY = 40;
    // 9.8 s is 588 frames and the 0.4 s after it adds 24, so the ten-second mark at frame 600
    // falls between the two checks.
    seconds(9.8);
    EXPECT_EQ(player->ENERGY, 40) << "resting";
    seconds(0.4);
    EXPECT_EQ(player->ENERGY, 100);
    EXPECT_EQ(plays(Resource::MAGIC), 2);
}

TEST_F(FountainTest, OnlyItsBandBelowThePictureTopHeals) {
    Fuente& fountain = place(std::make_unique<Fuente>(2, 2));
    player->ENERGY = 40;
    // The player's box is 20 pixels high, so here it spans 30 to 10 pixels above the picture's top
    // and does not touch it; the second position spans 10 to 30 pixels below.
    standAt(fountain.x + 50, fountain.y - 20);
    frames();
    EXPECT_EQ(player->ENERGY, 40);
    standAt(fountain.x + 50, fountain.y + 20);
    frames();
    EXPECT_EQ(player->ENERGY, 100);
}

class CannonTest : public town_test::TownStage {
  protected:
    int shots() const { return plays(Resource::CANYON); }
    // Needs at least one shot: with none the index would be -1, so a test asserts the count before
    // calling this.
    const platform::FakePlayback& lastShot() const { return playbackOf(Resource::CANYON, shots() - 1); }
};

TEST_F(CannonTest, FiresRecoilsAndReloadsForEver) {
    standAt(64, 64);
    Canyon& crew = place(std::make_unique<Canyon>(2, 2));
    EXPECT_EQ(crew.animation(), "fire");
    seconds(1.8);
    EXPECT_EQ(shots(), 0);
    seconds(0.2);
    EXPECT_EQ(shots(), 1);
    EXPECT_EQ(crew.animation(), "fire2");
    seconds(2);
    EXPECT_EQ(crew.animation(), "fire");
    seconds(4);
    // 43 frames at 12 a second last about 3.58 s. With the first shot just before 2 s, the second
    // comes near 5.5 s and the third near 9 s, so 8 s of play hold two. After 28 s there are
    // eight, the last near 27 s.
    EXPECT_EQ(shots(), 2) << "a shot every 43 frames of 12 a second";
    seconds(20);
    EXPECT_EQ(shots(), 8);
}

TEST_F(CannonTest, ItsShotFadesToSilenceAtHalfTheScreenWidth) {
    Canyon& crew = place(std::make_unique<Canyon>(2, 2));
    // Half of the 800 pixels that the stage sets as the screen width.
    EXPECT_EQ(crew.shot().group()->maxDistance, 400);
    standAt(crew.x, crew.y);
    seconds(2);
    ASSERT_EQ(shots(), 1);
    const double near = lastShot().volume;
    EXPECT_GT(near, 0);
    struct Case {
        float distance;
        bool heard;
    };
    for (const Case& place : {Case{200, true}, Case{400, false}, Case{900, false}}) {
        SCOPED_TRACE(place.distance);
        player->x = crew.x + place.distance;
        player->y = crew.y;
        // The frame lets the volume of the shot already playing follow the new distance. Three
        // frames in all are far too few for another shot, so lastShot() stays the same playback.
        // At exactly 400 pixels it is already silent.
        frames();
        EXPECT_EQ(lastShot().volume > 0, place.heard);
        EXPECT_LT(lastShot().volume, near);
    }
}

class CartTest : public town_test::TownStage {
  protected:
    void SetUp() override {
        // The stage has to exist before the cart can be placed on it.
        TownStage::SetUp();
        LevelSounds::add(resource::SoundNameTable::CARRO_CRASH);
        cart = &place(std::make_unique<CarroBarriles>(2, 2));
    }
    void giveStick() { own(items::GameObject::make<items::Palo>(), items::Palo::KEY, items::Palo::FOUND); }

    CarroBarriles* cart = nullptr;
};

TEST_F(CartTest, WobblesOnceWithoutAStickAndCrashesOnceWithOne) {
    EXPECT_EQ(cart->frame(), 0);
    standOn(*cart);
    frames();
    EXPECT_EQ(cart->animation(), "tambalea");
    seconds(2);
    EXPECT_EQ(cart->frame(), 2) << "the wobble ends on its last frame and is not played again";
    EXPECT_FALSE(cart->roto);

    // The player has not moved off the cart, so owning the stick is the only change, and one frame
    // turns the finished wobble into a crash.
    giveStick();
    frames();
    EXPECT_EQ(cart->animation(), "crash");
    EXPECT_TRUE(cart->crashing);
    EXPECT_TRUE(cart->roto);
    EXPECT_EQ(plays(Resource::CARRO_CRASH), 1);
    seconds(4);
    EXPECT_FALSE(cart->crashing);
    // The cart's picture is 23 frames wide, so 22 is the last one.
    EXPECT_EQ(cart->frame(), 22);
    EXPECT_EQ(plays(Resource::CARRO_CRASH), 1) << "it crashes once";
    EXPECT_EQ(cart->animation(), "crash") << "the wreck stays";
}

TEST_F(CartTest, ACrashingCartStrikesTheBossOnEveryFrameOfTheOverlapUntilItsCrashEnds) {
    auto boss = std::make_unique<Bully1>(2, 2);
    boss->x = cart->x + 20;
    boss->y = cart->y + 10;
    // The cart reaches the boss through GlobalData; the test keeps ownership and does not place
    // him on the stage.
    GlobalData::GetInstance()->setCURRENT_FINALBOSS(boss.get());
    standAt(1500, 1500);
    frames(3);
    EXPECT_EQ(boss->ENERGY, 100) << "an untouched cart harms nobody";

    giveStick();
    standOn(*cart);
    frames();
    // Each frame of overlap costs 25: the first takes 100 to 75, and the next two take 75 to 25
    // although the player has already left.
    EXPECT_EQ(boss->ENERGY, 75);
    standAt(1500, 1500);
    frames(2);
    EXPECT_EQ(boss->ENERGY, 25);

    seconds(4);
    ASSERT_FALSE(cart->crashing);
    // Refilled after the crash, so that a single further hit would show.
    boss->ENERGY = 100;
    frames(5);
    EXPECT_EQ(boss->ENERGY, 100) << "the wreck hits no more";
    // GlobalData holds a plain pointer, which must be cleared before the boss is destroyed at the
    // end of the test.
    GlobalData::GetInstance()->setCURRENT_FINALBOSS(nullptr);
}

class StorehouseTest : public town_test::TownStage {
  protected:
    void SetUp() override {
        TownStage::SetUp();
        // The keys are in the inventory from the start but not yet marked as found; the test does
        // that itself.
        items::Inventory::getInstance().add(items::GameObject::make<items::Llave>());
        storehouse = &place(std::make_unique<Almacen>(2, 2));
    }
    Almacen* storehouse = nullptr;
};

TEST_F(StorehouseTest, StaysClosedWithoutTheKeysAndOpensAtTheFirstTouchAfter) {
    standOn(*storehouse);
    frames(5);
    EXPECT_FALSE(storehouse->opened);
    EXPECT_EQ(storehouse->animation(), "idle");

    // The player is moved away before the keys are found, which separates owning them from
    // touching the storehouse.
    standAt(1500, 1500);
    items::Inventory::getInstance().toggleState(items::Llave::KEY, items::Llave::FOUND);
    frames();
    EXPECT_FALSE(storehouse->opened) << "the keys open it by touch";

    // Its box reaches 10 pixels beyond the picture on every side.
    standAt(storehouse->x + 2, storehouse->y + 2);
    frames();
    EXPECT_TRUE(storehouse->opened);
    EXPECT_EQ(storehouse->animation(), "open");
    EXPECT_EQ(plays(Resource::OPEN_DOOR), 1);
    EXPECT_EQ(plays(Resource::BLOP), 0);

    seconds(1.5);
    EXPECT_EQ(storehouse->animation(), "yuju") << "the hostages cheer";
    EXPECT_EQ(plays(Resource::BLOP), 1);
    // Three more seconds show that neither the door nor the cheer starts its sound again.
    seconds(3);
    EXPECT_EQ(plays(Resource::OPEN_DOOR), 1);
    EXPECT_EQ(plays(Resource::BLOP), 1);
}

}  // namespace
