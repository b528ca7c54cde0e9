/*
 * Checks the dog Ralvo: when it follows the player, how it walks, its single greeting, its absence
 * during a fight and the cloud drawn for that fight. A test builds the stage with the player on a
 * tile, adds the dog on another and steps frames or seconds. The first step toward the player
 * opens a popup that halts the level, so tests that go on afterwards close it first. Expected
 * speeds and distances allow for the small steady pull that the dog gains with its first step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/Entities/hazards/DogHazardStage.h"

namespace doghazards {
namespace {

using resource::Resource;

class RalvoTest : public DogHazardStage {};

// What the dog's pull of 0.5 pixels per second squared adds to a step's velocity in one frame.
constexpr double kPullInOneFrame = 0.5 * kFrame + 1e-4;

// One distance at one scale factor, and whether the dog should set off.
struct RangeCase {
    int scaleFactor;
    int gapTiles;  // how far right of the dog the player stands, on the same row
    bool follows;
};

class RalvoRangeTest : public DogHazardStage, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RalvoRangeTest, FollowsOnlyWithinSixHundredPixelsTimesTheScaleFactor) {
    const RangeCase& c = GetParam();
    GlobalData::GetInstance()->setSCALE_FACTOR(static_cast<std::uint32_t>(c.scaleFactor));
    buildAt({10 + c.gapTiles, 10});
    Ralvo& dog = dogAt({10, 10});
    EXPECT_DOUBLE_EQ(dog.followRange(), 600.0 * c.scaleFactor);

    // A single frame is enough: the dog decides and gets its speed within it, and the popup has no
    // time to matter.
    frames();

    if (c.follows) {
        EXPECT_NEAR(dog.velocity.x, 120, kPullInOneFrame);
        EXPECT_GT(dog.x, 320);
    } else {
        EXPECT_FLOAT_EQ(dog.velocity.x, 0);
        EXPECT_FLOAT_EQ(dog.x, 320);
        EXPECT_EQ(popup(), nullptr);
    }
}

// Tiles are 32 pixels: 17 of them are 544, inside 600, and 20 are 640, outside. With factor 2 or 3
// the range grows to 1200 or 1800, so the same 640 is inside.
INSTANTIATE_TEST_SUITE_P(ScaleFactors, RalvoRangeTest,
                         ::testing::Values(RangeCase{1, 17, true}, RangeCase{1, 20, false},
                                           RangeCase{2, 20, true}, RangeCase{3, 20, true}));

// Where the player stands around a dog at (10, 10), with the speed, picture and mirroring expected
// after one frame.
struct WalkCase {
    World::TilePosition player;
    platform::Point velocity;
    const char* animation;
    bool mirrored;
};

class RalvoWalkTest : public DogHazardStage, public ::testing::WithParamInterface<WalkCase> {};

// The sheet's walking picture faces left: heading right draws it mirrored.
TEST_P(RalvoWalkTest, WalksTowardThePlayersTileWithItsWalkingPicture) {
    const WalkCase& c = GetParam();
    buildAt(c.player);
    Ralvo& dog = dogAt({10, 10});

    frames();

    EXPECT_NEAR(dog.velocity.x, c.velocity.x, kPullInOneFrame);
    EXPECT_NEAR(dog.velocity.y, c.velocity.y, kPullInOneFrame);
    EXPECT_EQ(dog.animation(), c.animation);
    EXPECT_EQ(dog.flipX, c.mirrored);
}

// Rows count downward: a player at (10, 14) is below the dog and gives a y speed of 120, one at
// (10, 6) is above and gives -120.
INSTANTIATE_TEST_SUITE_P(Directions, RalvoWalkTest,
                         ::testing::Values(WalkCase{{14, 10}, {120, 0}, "walk_left", true},
                                           WalkCase{{6, 10}, {-120, 0}, "walk_left", false},
                                           WalkCase{{10, 14}, {0, 120}, "walk_down", false},
                                           WalkCase{{10, 6}, {0, -120}, "walk_up", false}));

TEST_F(RalvoTest, FirstStepBarksAndIntroducesTheDogOnce) {
    buildAt({14, 10});
    Ralvo& dog = dogAt({10, 10});
    EXPECT_FALSE(dog.greeted());

    frames();

    ASSERT_NE(popup(), nullptr);
    ASSERT_NE(popup()->messageText(), nullptr);
    EXPECT_EQ(popup()->messageText()->text(),
              "¡¡ Es Ralvo !! Te defenderá de\nlos enemigos si anda\ncerca tuya");
    EXPECT_TRUE(dog.greeted());
    EXPECT_EQ(plays(Resource::LADRIDO), 1);

    closePopup();
    dog.beginFight();
    // Outlasts the three seconds of hiding, after which the dog may be anywhere among its places.
    // Putting it back four tiles from the player makes it step toward him again, this time without
    // bark or popup.
    runFor(3.5);
    dog.placeAt(10 * 32, 10 * 32);
    runFor(1);

    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(plays(Resource::LADRIDO), 1);
}

TEST_F(RalvoTest, OnThePlayersTileStandsIdleUntilHeLeavesThenGreets) {
    // Both share one tile, so there is no step to take, and the greeting waits for a first step
    // rather than for the player being near.
    buildAt({29, 40});
    Ralvo& dog = dogAt({29, 40});

    frames(5);

    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(dog.greeted());
    EXPECT_EQ(dog.animation(), "idle_down");
    EXPECT_FLOAT_EQ(dog.velocity.x, 0);
    EXPECT_FLOAT_EQ(dog.velocity.y, 0);

    // Three tiles down are 96 pixels, well within range, so the next frame brings the first step.
    placePlayer({29, 43});
    frames();

    EXPECT_TRUE(dog.greeted());
    EXPECT_NE(popup(), nullptr);
}

// Every step also gives the dog a pull of 0.5 pixels per second squared down and to the right, which
// nothing takes back: out of range it keeps its last motion and slowly gathers speed that way.
TEST_F(RalvoTest, OutOfRangeItKeepsItsLastStepAndGathersSpeedDownAndToTheRight) {
    buildAt({14, 10});
    Ralvo& dog = dogAt({10, 10});
    frames();
    closePopup();
    EXPECT_FLOAT_EQ(dog.acceleration.x, 0.5f);
    EXPECT_FLOAT_EQ(dog.acceleration.y, 0.5f);
    placePlayer({60, 60});
    const float startY = dog.y;

    runFor(10);

    // Ten seconds at 0.5 add 5 to both speeds. The fall from rest is half of 0.5 times 10 squared,
    // which is 25 pixels.
    EXPECT_NEAR(dog.velocity.x, 120 + 5, 0.1);
    EXPECT_NEAR(dog.velocity.y, 5, 0.1);
    EXPECT_NEAR(dog.y - startY, 25, 1);
}

TEST_F(RalvoTest, AnIdleDogOutOfRangeDriftsDownAndToTheRightFromRest) {
    buildAt({12, 10});
    Ralvo& dog = dogAt({10, 10});
    frames();
    closePopup();
    // The two tiles between them are 64 pixels, little more than half a second at 120 pixels a
    // second, so the dog has arrived and stands idle by then.
    frames(90);
    ASSERT_EQ(dog.animation(), "idle_left");
    placePlayer({60, 60});
    const platform::Point start{dog.x, dog.y};

    runFor(4);

    // Four seconds at 0.5 give a speed of 2 and a way of half of 0.5 times 16, which is 4 pixels.
    EXPECT_NEAR(dog.velocity.x, 2, 0.05);
    EXPECT_NEAR(dog.velocity.y, 2, 0.05);
    EXPECT_NEAR(dog.x - start.x, 4, 0.2);
    EXPECT_NEAR(dog.y - start.y, 4, 0.2);
}

TEST_F(RalvoTest, BeforeItsFirstStepTheDogFeelsNoPull) {
    // 50 tiles on both axes are 1600 pixels each way, about 2263 in a straight line, which is out
    // of range even at factor 3.
    buildAt({60, 60});
    Ralvo& dog = dogAt({10, 10});

    runFor(4);

    EXPECT_FLOAT_EQ(dog.x, 320);
    EXPECT_FLOAT_EQ(dog.y, 320);
}

TEST_F(RalvoTest, FightHidesTheDogForThreeSecondsThenSendsItToOneOfItsPlaces) {
    buildAt({40, 10});
    Ralvo& dog = dogAt({40, 12});
    frames();
    closePopup();

    dog.beginFight();
    EXPECT_FLOAT_EQ(dog.alpha, 0);
    EXPECT_EQ(dog.current_state, Ralvo::kAttacking);
    EXPECT_FLOAT_EQ(dog.velocity.x, 0);
    EXPECT_FLOAT_EQ(dog.velocity.y, 0);

    runFor(2.9);
    EXPECT_FLOAT_EQ(dog.alpha, 0);
    EXPECT_EQ(dog.current_state, Ralvo::kAttacking);

    int waited = 0;
    // Stops on the first frame that shows the dog again, so its position is read before it can
    // walk off toward the player. The limit of 30 frames keeps a dog that stays hidden from
    // hanging the test.
    while (dog.alpha == 0 && waited++ < 30) {
        frames();
    }
    EXPECT_FLOAT_EQ(dog.alpha, 1);
    EXPECT_EQ(dog.current_state, Ralvo::kNormal);
    const World::TilePosition place{static_cast<int>(dog.x) / 32, static_cast<int>(dog.y) / 32};
    // Dividing by 32 drops any remainder, so multiplying back and comparing proves that the dog
    // stands exactly on the tile's corner.
    EXPECT_FLOAT_EQ(dog.x, static_cast<float>(place.column * 32));
    EXPECT_FLOAT_EQ(dog.y, static_cast<float>(place.row * 32));
    EXPECT_NE(std::find(World::RALVO_POSITIONS_LEVEL1.begin(), World::RALVO_POSITIONS_LEVEL1.end(), place),
              World::RALVO_POSITIONS_LEVEL1.end());
}

// A dog that followed the boy carries his pull; once relocated beyond the range it waits at its place.
TEST_F(RalvoTest, ARelocatedDogBeyondTheRangeWaitsAtItsPlace) {
    buildAt({14, 10});
    Ralvo& dog = dogAt({10, 10});
    frames();
    closePopup();
    ASSERT_FLOAT_EQ(dog.acceleration.x, 0.5f);
    placePlayer({2, 2});
    dog.beginFight();
    runFor(3.1);
    ASSERT_FLOAT_EQ(dog.alpha, 1);
    const platform::Point place{dog.x, dog.y};

    // With the old pull still acting, 20 seconds would give a speed of 10 and a drift of 100
    // pixels on both axes, so a leftover pull could not go unnoticed.
    runFor(20);

    EXPECT_FLOAT_EQ(dog.x, place.x);
    EXPECT_FLOAT_EQ(dog.y, place.y);
    EXPECT_FLOAT_EQ(dog.velocity.x, 0);
    EXPECT_FLOAT_EQ(dog.velocity.y, 0);
}

TEST_F(RalvoTest, TheFightTimerPausesWhileAPopupCoversTheLevel) {
    buildAt({40, 10});
    Ralvo& dog = dogAt({40, 12});
    frames();
    closePopup();
    dog.beginFight();
    runFor(2);

    rig.engine.screens().push(std::make_unique<PopupState>());
    // Four seconds have now passed since the fight began, but only two count. The 1.2 after the
    // popup closes make 3.2, just over the three needed.
    runFor(2);
    EXPECT_FLOAT_EQ(dog.alpha, 0);

    closePopup();
    runFor(1.2);
    EXPECT_FLOAT_EQ(dog.alpha, 1);
}

TEST_F(RalvoTest, FightCloudScufflesThenSettlesAndIsGoneAfterAboutFiveSeconds) {
    buildAt({5, 5});
    auto& cloud = scene->sorted->add(std::make_unique<ralvoBritishFight>(300.0f, 400.0f));
    EXPECT_FLOAT_EQ(cloud.x, 300);
    EXPECT_FLOAT_EQ(cloud.y, 400);
    EXPECT_FLOAT_EQ(cloud.width, 55);
    EXPECT_FLOAT_EQ(cloud.height, 36);
    EXPECT_EQ(cloud.animation(), "fight_start");

    // The checks fall at 1.3, 1.6, 4.6 and 5.2 seconds: the scuffle ends between the first two and
    // the cloud leaves play between the last two.
    runFor(1.3);
    EXPECT_EQ(cloud.animation(), "fight_start");
    runFor(0.3);
    EXPECT_EQ(cloud.animation(), "fight_end");

    runFor(3.0);
    EXPECT_TRUE(cloud.exists);
    runFor(0.6);
    EXPECT_FALSE(cloud.exists);
}

}  // namespace
}  // namespace doghazards
