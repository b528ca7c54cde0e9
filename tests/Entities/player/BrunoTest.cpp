#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/Entities/player/PlayerStage.h"

namespace playertest {
namespace {

using resource::Resource;

// What an attacker does: strike only while the player is not hurt.
void strike(Bruno& player, const platform::SceneObject& attacker) {
    if (!player.hurt()) {
        player.hit(attacker);
    }
}

constexpr platform::Color kWhite{255, 255, 255, 255};
constexpr platform::Color kHurtTint{255, 77, 77, 255};

bool sameColor(platform::Color a, platform::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

using PlayerTest = PlayerStage;

struct WalkCase {
    const char* code;
    float vx;
    float vy;
    const char* animation;
    bool mirrored;
};

TEST_F(PlayerTest, EachJoystickCodeWalksAtItsVelocityWithItsAnimation) {
    const WalkCase cases[] = {
        {"L", -100, 0, "walk_left", false},         {"R", 100, 0, "walk_left", true},
        {"U", 0, -100, "walk_up", false},           {"D", 0, 100, "walk_down", false},
        {"UL", -100, -100, "walk_up_left", false},  {"UR", 100, -100, "walk_up_left", true},
        {"DL", -100, 100, "walk_down_left", false}, {"DR", 100, 100, "walk_down_left", true},
    };
    for (const WalkCase& walk : cases) {
        SCOPED_TRACE(walk.code);
        Bruno& player = *build().player;
        const platform::Point start{player.x, player.y};
        steer(walk.code);
        frames(60);
        EXPECT_FLOAT_EQ(player.velocity.x, walk.vx);
        EXPECT_FLOAT_EQ(player.velocity.y, walk.vy);
        EXPECT_NEAR(player.x - start.x, walk.vx, 0.01);
        EXPECT_NEAR(player.y - start.y, walk.vy, 0.01);
        EXPECT_EQ(player.animation(), walk.animation);
        EXPECT_EQ(player.flipX, walk.mirrored);
        rig.engine.screens().pop();
    }
}

struct PoseCase {
    std::vector<std::string_view> codes;  // one frame each
    const char* animation;
    bool mirrored;
};

TEST_F(PlayerTest, StandingPoseFollowsTheDirectionsWalkedSinceTheLastIdleFrame) {
    const PoseCase cases[] = {
        {{"C"}, "bruno_stand_down", false},  // he starts facing down
        {{"U", "C"}, "bruno_stand_up", false},
        {{"L", "C"}, "bruno_stand_down_left", false},  // a side walk keeps the starting "down"
        {{"C", "L", "C"}, "bruno_stand_left", false},
        {{"C", "R", "C"}, "bruno_stand_left", true},
        {{"D", "DL", "C"}, "bruno_stand_down_left", false},
        {{"U", "UR", "C"}, "bruno_stand_up_left", true},
        // The diagonal sets no vertical flag once the idle frame has cleared them.
        {{"D", "DL", "C", "UL", "C"}, "bruno_stand_left", false},
        // An idle frame with no flag set requests no pose: the first idle frame's pose stays.
        {{"U", "C", "C", "C"}, "bruno_stand_up", false},
        // A vertical walk keeps the mirroring of the last horizontal move.
        {{"R", "U"}, "walk_up", true},
    };
    for (const PoseCase& pose : cases) {
        SCOPED_TRACE(pose.animation);
        Bruno& player = *build().player;
        for (std::string_view code : pose.codes) {
            steer(code);
            frames();
        }
        EXPECT_EQ(player.animation(), pose.animation);
        EXPECT_EQ(player.flipX, pose.mirrored);
        if (pose.codes.back() == "C") {
            EXPECT_FLOAT_EQ(player.velocity.x, 0);
            EXPECT_FLOAT_EQ(player.velocity.y, 0);
        }
        rig.engine.screens().pop();
    }
}

TEST_F(PlayerTest, WallsStopHisFeetButNotThePictureAboveThem) {
    // His 20 x 2 box stands at (32, 68): the wall row above it only overlaps his picture.
    StickScene::Layout layout;
    layout.player = {1, 2};
    layout.wallRows =
        "0,0,0,0,1,0\n"
        "0,0,1,1,1,0\n"
        "0,0,0,0,1,0\n"
        "0,0,0,0,1,0";
    build(layout);
    Bruno& player = *scene->player;
    player.placeAt(32, 68);
    steer("R");
    frames(60);
    EXPECT_FLOAT_EQ(player.x, 128 - 20);
    EXPECT_FLOAT_EQ(player.y, 68);
    steer("U");
    frames(30);
    EXPECT_FLOAT_EQ(player.y, 64);
    EXPECT_FLOAT_EQ(player.x, 108);
}

TEST_F(PlayerTest, ABlowTakesTenEnergyAndGivesFourTenthsOfASecondOfGrace) {
    Bruno& player = *build().player;
    int golpeados = 0;
    player.signal.add([&](const std::string& message) { golpeados += message == "golpeado" ? 1 : 0; });
    platform::SceneObject soldier;
    platform::SceneObject secondSoldier;

    strike(player, soldier);
    strike(player, secondSoldier);  // the same frame: he is hurt, so the second one skips
    EXPECT_EQ(player.ENERGY, 90);
    EXPECT_EQ(plays(Resource::HIT_BRUNO), 1);
    EXPECT_TRUE(player.hurt());

    // Frames of 1/16 s: hurt at 0.4, 0.3375, ..., 0.025, and no longer after the seventh.
    for (int frame = 0; frame < 6; ++frame) {
        rig.engine.frame(0.0625);
        EXPECT_TRUE(player.hurt());
        EXPECT_TRUE(sameColor(player.tint, kHurtTint));
    }
    rig.engine.frame(0.0625);
    EXPECT_FALSE(player.hurt());
    rig.engine.frame(0.0625);
    EXPECT_TRUE(sameColor(player.tint, kWhite));
    EXPECT_EQ(golpeados, 7);

    endSounds();
    strike(player, soldier);
    EXPECT_EQ(player.ENERGY, 80);
    EXPECT_EQ(plays(Resource::HIT_BRUNO), 2);
}

TEST_F(PlayerTest, InTheStickStanceABlowChangesNothing) {
    StickScene& stage = build();
    Bruno& player = *stage.player;
    player.HITTING = true;
    platform::SceneObject soldier;
    strike(player, soldier);
    frames(10);
    EXPECT_EQ(player.ENERGY, 100);
    EXPECT_FALSE(player.hurt());
    EXPECT_EQ(plays(Resource::HIT_BRUNO), 0);
    EXPECT_FALSE(stage.hit->playing);
    EXPECT_EQ(stage.hit->frame(), 3);
}

TEST_F(PlayerTest, AtNoEnergyHeDiesInHisNextHealthStepAndWalksNoMore) {
    StickScene& stage = build();
    Bruno& player = *stage.player;
    player.ENERGY = 10;
    platform::SceneObject soldier;
    strike(player, soldier);
    EXPECT_EQ(player.ENERGY, 0);
    EXPECT_TRUE(player.living);

    steer("L");
    frames();
    EXPECT_FALSE(player.living);
    EXPECT_EQ(player.animation(), "die");
    EXPECT_EQ(plays(Resource::HIT_BRUNO), 1);
    EXPECT_EQ(plays(Resource::DEAD_BRUNO), 1);
    EXPECT_TRUE(sameColor(player.tint, kWhite));

    const platform::Point where{player.x, player.y};
    frames(120);  // no level runs here: the end of "die" has nothing to end
    EXPECT_FLOAT_EQ(player.x, where.x);
    EXPECT_FLOAT_EQ(player.y, where.y);
    EXPECT_FALSE(player.living);
    // Registered without overlap: requested every frame, it sounds again only once it has ended.
    EXPECT_EQ(plays(Resource::DEAD_BRUNO), 1);
    EXPECT_EQ(player.frame(), 1);  // the last frame of the plain sheet's "die"

    // A blow after death still sounds and sets a grace that no longer runs down; the hit effect stays
    // at rest.
    endSounds();
    player.hit(soldier);
    frames(60);
    EXPECT_TRUE(player.hurt());
    EXPECT_EQ(plays(Resource::HIT_BRUNO), 2);
    EXPECT_EQ(stage.hit->frame(), 3);
}

TEST_F(PlayerTest, OwningTheStickPutsOnTheStickSheetWithoutStoppingTheWalk) {
    StickScene& stage = build();
    Bruno& player = *stage.player;
    steer("L");
    frames();
    ASSERT_EQ(player.texture(), texture(Resource::PLAYER));

    pickUpStick();
    EXPECT_TRUE(player.hasPalo);
    EXPECT_EQ(player.texture(), texture(Resource::PLAYER_MANCO));
    EXPECT_EQ(player.animation(), "walk_left");
    EXPECT_GE(player.frame(), 12);  // the stick sheet's walk_left runs 12 to 15
    EXPECT_LE(player.frame(), 15);

    // Standing still shows the stick sheet's standing frame (he started facing down).
    steer("C");
    frames();
    EXPECT_EQ(player.animation(), "bruno_stand_down_left");
    EXPECT_EQ(player.frame(), 4);
}

TEST_F(PlayerTest, StandingOnTheStickShowsTheStickSheetsStandingDownPose) {
    StickScene& stage = build();
    steer("C");
    frames(2);  // the idle frames have cleared every flag
    pickUpStick();
    EXPECT_EQ(stage.player->animation(), "bruno_stand_down");
    EXPECT_EQ(stage.player->frame(), 3);
}

TEST_F(PlayerTest, EndingTheStanceShowsThePlainSheetForOneFrameWhileTheStickIsOwned) {
    StickScene& stage = build();
    Bruno& player = *stage.player;
    pickUpStick();
    player.HITTING = true;

    player.loadWalk();
    EXPECT_FALSE(player.HITTING);
    EXPECT_FALSE(player.hasPalo);
    EXPECT_EQ(player.texture(), texture(Resource::PLAYER));
    frames();
    EXPECT_TRUE(player.hasPalo);
    EXPECT_EQ(player.texture(), texture(Resource::PLAYER_MANCO));
}

TEST_F(PlayerTest, HitEffectPlaysOnceOverTheGraceAndRestsOnFrameThreeOverThePlayer) {
    StickScene& stage = build();
    Bruno& player = *stage.player;
    Hit& effect = *stage.hit;
    frames();
    EXPECT_EQ(effect.frame(), 3);
    EXPECT_FALSE(effect.playing);

    platform::SceneObject soldier;
    strike(player, soldier);
    std::vector<int> shown;
    for (int frame = 0; frame < 60; ++frame) {
        frames();
        shown.push_back(effect.frame());
        const platform::Point centre = player.centre();
        EXPECT_FLOAT_EQ(effect.x, centre.x - 16);
        EXPECT_GT(effect.y, centre.y - 22 - 7 - 0.001f);
        EXPECT_LE(effect.y, centre.y - 22 - 1);
        EXPECT_GE(effect.z - player.z, 14u);
        EXPECT_LE(effect.z - player.z, 20u);
    }
    // "golpe" once: 1 to 10 in order, then the resting frame, though "golpeado" came for 0.4 s.
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 3}));
    EXPECT_FALSE(effect.playing);
}

}  // namespace
}  // namespace playertest
