/*
 * Sets the player's energy directly, runs frames and reads which animation the Hud's head icon
 * plays, to pin down when the level changes the face and when it leaves it alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/SheetSprite.h"
#include "src/Entities/player/Bruno.h"
#include "src/GlobalData.h"
#include "src/States/GameState.h"
#include "tests/States/level/LevelRig.h"

namespace {

using level_test::LevelRig;

struct EnergyStep {
    int energy;
    const char* face;
};

// Energy falls in steps of 10; the face changes only at 100, 80, 60 and from 20 down.
TEST(HeadFace, FollowsTheEnergyBandsAndKeepsItsFaceBetweenThem) {
    LevelRig rig;
    GameState& level = rig.enterAndCloseHelp();
    Bruno& player = *rig.data->PLAYER();
    // The order of the steps matters, because one level runs through them all: 90, 70 and 50 set
    // no face and pass only by keeping the one from the step before.
    const std::vector<EnergyStep> steps{
        {100, "normal"}, {90, "normal"}, {80, "bad"},   {70, "bad"},  {60, "worst"},
        {50, "worst"},   {40, "worst"},  {30, "worst"}, {20, "dead"}, {10, "dead"},
    };
    for (const EnergyStep& step : steps) {
        player.ENERGY = step.energy;
        rig.frame();
        EXPECT_EQ(level.head_ico->animation(), step.face) << "at energy " << step.energy;
    }
}

TEST(HeadFace, TheHitFaceStaysUntilABandSetsAnother) {
    LevelRig rig;
    GameState& level = rig.enterAndCloseHelp();
    Bruno& player = *rig.data->PLAYER();

    // 90 lies between two bands, so nothing replaces the hit face during the three frames; 80 is a
    // band value and overwrites it with "bad" in one frame.
    player.ENERGY = 90;
    level.head_ico->play("hit");
    rig.frames(3);
    EXPECT_EQ(level.head_ico->animation(), "hit");

    player.ENERGY = 80;
    rig.frame();
    EXPECT_EQ(level.head_ico->animation(), "bad");
}

}  // namespace
