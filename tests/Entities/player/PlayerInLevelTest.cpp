#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/Entities/dog/Ralvo.h"
#include "src/States/results/FinalPopupState.h"
#include "src/States/level/GameState.h"
#include "tests/Entities/player/PlayerStage.h"

namespace playertest {
namespace {

using resource::Resource;

// A town map of 64 x 64 free tiles with one wall tile, two tiles right of the player's start (29, 40).
std::string townWithOneWall() {
    std::string data;
    for (int row = 0; row < 64; ++row) {
        for (int column = 0; column < 64; ++column) {
            data += (data.empty() ? "" : ",");
            data += row == 40 && column == 31 ? "1" : "0";
        }
    }
    return R"({"tilewidth":32,"tileheight":32,"layers":[{"name":"collision","width":64,"height":64,"data":[)" +
           data + "]}]}";
}

// The player in the real level, on a town of the picture's size with a single wall.
class PlayerInLevelTest : public PlayerStage {
  protected:
    void SetUp() override {
        PlayerStage::SetUp();
        rig.assets.addPicture(Resource::LEVEL1_FULL.packName, 2048, 2048);
        const std::string map = townWithOneWall();
        rig.assets.addText(Resource::LEVEL1_COLLISION_JSON.packName, map);
        auto made = std::make_unique<GameState>();
        level = made.get();
        rig.engine.screens().push(std::move(made));
        // The dog stays out of play: its first step greets the boy with a pop-up that would freeze
        // the level under these walks.
        level->ralvo()->exists = false;
        frames();  // the first frame ends with the help picture over the level
        touchAndRelease();
        player = GlobalData::GetInstance()->PLAYER();
        ASSERT_NE(player, nullptr);
        ASSERT_EQ(rig.engine.screens().top(), level);
    }

    void touchAndRelease() {
        rig.engine.handleTouch({platform::TouchEvent::Phase::Down, 1, 400, 40});
        frames();
        rig.engine.handleTouch({platform::TouchEvent::Phase::Up, 1, 400, 40});
        frames();
    }

    // The joystick is updated after the entities and falls back to "C" without a touch, so the code
    // is set again before every frame.
    void walk(std::string_view code, int count) {
        for (int i = 0; i < count; ++i) {
            World::JOYSTICK->STATE = code;
            frames();
        }
    }

    GameState* level = nullptr;
    Bruno* player = nullptr;
};

TEST_F(PlayerInLevelTest, TheHudsEnergyBarFollowsEveryBlow) {
    platform::SceneObject soldier;
    player->hit(soldier);
    EXPECT_EQ(level->energyBar->animation(), "90");
    frames(30);
    endSounds();
    player->hit(soldier);
    frames();
    EXPECT_EQ(level->energyBar->animation(), "80");
    player->ENERGY = 100;  // as the fountain does
    frames();
    EXPECT_EQ(level->energyBar->animation(), "100");
}

TEST_F(PlayerInLevelTest, TheEndOfHisDeathEndsTheLevel) {
    player->ENERGY = 10;
    platform::SceneObject soldier;
    player->hit(soldier);
    EXPECT_EQ(level->energyBar->animation(), "0");
    frames();
    ASSERT_FALSE(player->living);
    frames(45);  // "die" takes 7 steps of 1/8 s to reach its last frame
    EXPECT_EQ(rig.engine.screens().top(), level);
    frames(15);
    // The level ends as lost: the end picture over the frozen level.
    EXPECT_TRUE(level->ended());
    EXPECT_FALSE(GlobalData::GetInstance()->LEVEL_COMPLETE());
    ASSERT_EQ(rig.engine.screens().size(), 2u);
    EXPECT_EQ(&rig.engine.screens().at(0), level);
    EXPECT_NE(dynamic_cast<FinalPopupState*>(rig.engine.screens().top()), nullptr);
}

TEST_F(PlayerInLevelTest, TheLevelsWallsStopHim) {
    walk("R", 60);
    EXPECT_FLOAT_EQ(player->x, 31 * 32 - 20);
    EXPECT_FLOAT_EQ(player->y, 40 * 32);
}

TEST_F(PlayerInLevelTest, HeCannotLeaveTheTown) {
    player->placeAt(10, 12);
    walk("UL", 30);
    EXPECT_FLOAT_EQ(player->x, 0);
    EXPECT_FLOAT_EQ(player->y, 0);
    player->placeAt(2020, 2040);
    walk("DR", 30);
    EXPECT_FLOAT_EQ(player->x, 2048 - 20);
    EXPECT_FLOAT_EQ(player->y, 2048 - 2);
}

}  // namespace
}  // namespace playertest
