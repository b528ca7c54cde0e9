/*
 * Checks the contact rules between a chaser and the player by calling them directly, with no scene
 * and no frames run. A judged touch names who takes the blow, a second call applies that touch to
 * the player, and a third runs down the chaser's own grace. The caller holds the grace timer and
 * passes it in, so its value can be followed from call to call.
 */
#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "src/Entities/soldiers/ChaserContact.h"
#include "tests/Entities/soldiers/SoldierStage.h"

namespace soldiertest {
namespace {

using Touch = ChaserContact::Touch;
using ContactTest = SoldierStage;

TEST_F(ContactTest, ReachIsTheSumOfTheAxisDistancesBetweenTopLeftCornersUpTo48) {
    struct Case {
        const char* what;
        float dx;
        float dy;
        Touch touch;
    };
    // The distance is |dx| + |dy|, cut to a whole number: 24 + 24 = 48 still strikes, while 30 +
    // 30 = 60 does not, although the straight line is only about 42.
    const Case cases[] = {
        {"48 right", 48, 0, Touch::Strike},
        {"49 right", 49, 0, Touch::Apart},
        {"48 above", 0, -48, Touch::Strike},
        {"24 left and 24 below", -24, 24, Touch::Strike},
        {"30 right and 30 below: 60 along the axes", 30, 30, Touch::Apart},
        {"48.9 is cut to 48", 48.9f, 0, Touch::Strike},
        {"on the player", 0, 0, Touch::Strike},
    };
    Bruno player(10, 10);
    for (const Case& c : cases) {
        platform::SceneObject chaser(player.x + c.dx, player.y + c.dy, 16, 10);
        EXPECT_EQ(ChaserContact::judge(chaser, player), c.touch) << c.what;
    }
}

TEST_F(ContactTest, InReachTheStanceAndThePlayersGraceDecideWhoTakesTheBlow) {
    Bruno player(10, 10);
    platform::SceneObject chaser(player.x + 20, player.y, 16, 10);
    EXPECT_EQ(ChaserContact::judge(chaser, player), Touch::Strike);
    player.hurtTimer = 0.1;
    EXPECT_EQ(ChaserContact::judge(chaser, player), Touch::StrikeHurt);
    // The stance outranks the player's grace: with the timer still at 0.1 the touch turns from
    // StrikeHurt to Stance.
    player.HITTING = true;
    EXPECT_EQ(ChaserContact::judge(chaser, player), Touch::Stance);
    player.hurtTimer = 0;
    EXPECT_EQ(ChaserContact::judge(chaser, player), Touch::Stance);
}

TEST_F(ContactTest, AStrikeHitsThePlayerOnceAndEveryTouchRequestsHisCry) {
    Bruno player(10, 10);
    platform::SceneObject chaser(player.x + 20, player.y, 16, 10);
    ChaserContact::affectPlayer(Touch::Strike, chaser, player);
    EXPECT_EQ(player.ENERGY, 90);
    EXPECT_TRUE(player.hurt());
    ChaserContact::affectPlayer(Touch::StrikeHurt, chaser, player);
    EXPECT_EQ(player.ENERGY, 90);
    EXPECT_EQ(plays(resource::Resource::HIT_BRUNO), 1);  // registered without overlap
    // A cry still playing swallows the next request, so the first one must end before a second
    // playback can be counted.
    endSounds();
    ChaserContact::affectPlayer(Touch::StrikeHurt, chaser, player);
    EXPECT_EQ(plays(resource::Resource::HIT_BRUNO), 2);

    // These are the marks of a hurt player; a touch of Apart has to put back both the tint and the
    // alpha.
    player.tint = ChaserContact::kHurtTint;
    player.alpha = 0.5f;
    ChaserContact::affectPlayer(Touch::Apart, chaser, player);
    EXPECT_EQ(player.tint.g, 255);
    EXPECT_FLOAT_EQ(player.alpha, 1);
}

TEST_F(ContactTest, TheChasersGraceRunsDownOnlyWhileThePlayerIsInTheStance) {
    Bruno player(10, 10);
    platform::SceneObject chaser;
    double hurtTimer = ChaserContact::kGraceSeconds;
    EXPECT_FALSE(ChaserContact::runGrace(chaser, hurtTimer, player, 0.5));
    EXPECT_DOUBLE_EQ(hurtTimer, 0.8);
    EXPECT_EQ(chaser.tint.g, 255);

    player.HITTING = true;
    EXPECT_TRUE(ChaserContact::runGrace(chaser, hurtTimer, player, 0.5));
    EXPECT_DOUBLE_EQ(hurtTimer, 0.3);
    EXPECT_EQ(chaser.tint.g, ChaserContact::kHurtTint.g);
    // The timer goes from 0.8 to 0.3, and since 0.3 is above zero when this call begins, it still
    // reports grace although 0.5 exceeds it. The call after it reports the end and restores the
    // tint.
    EXPECT_TRUE(ChaserContact::runGrace(chaser, hurtTimer, player, 0.5));
    EXPECT_FALSE(ChaserContact::runGrace(chaser, hurtTimer, player, 0.5));
    EXPECT_EQ(chaser.tint.g, 255);
}

}  // namespace
}  // namespace soldiertest
