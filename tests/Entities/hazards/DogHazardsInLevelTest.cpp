#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/text/GlyphText.h"
#include "src/Entities/dog/Ralvo.h"
#include "src/Entities/dog/ralvoBritishFight.h"
#include "src/Entities/hazards/Bruno_hunde.h"
#include "src/Entities/hazards/Perraco.h"
#include "src/Entities/hazards/RataH.h"
#include "src/Entities/hazards/RataV.h"
#include "src/Entities/level/sortedGroup.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/soldiers/Enemy.h"
#include "src/States/results/FinalPopupState.h"
#include "src/States/level/GameState.h"
#include "src/States/PopupState.h"
#include "tests/States/level/LevelRig.h"

namespace {

using level_test::LevelRig;

template <class T>
std::vector<T*> membersOfType(platform::SceneGroup& group) {
    std::vector<T*> found;
    group.forEachMember([&](platform::SceneObject& member) {
        if (auto* typed = dynamic_cast<T*>(&member)) {
            found.push_back(typed);
        }
    });
    return found;
}

TEST(DogAndHazardsInLevel, TheLevelBuildsTheDogTheStrayDogTheRatsAndTheDrowningSpot) {
    LevelRig rig;
    GameState& level = rig.enterLevel();

    const auto dogs = membersOfType<Ralvo>(level.sGroup());
    ASSERT_EQ(dogs.size(), 1u);
    EXPECT_EQ(level.ralvo(), dogs.front());
    EXPECT_EQ(dogs.front()->current_state, Ralvo::kNormal);
    EXPECT_FLOAT_EQ(dogs.front()->alpha, 1);
    const World::TilePosition place{static_cast<int>(dogs.front()->x) / 32,
                                    static_cast<int>(dogs.front()->y) / 32};
    EXPECT_NE(std::find(World::RALVO_POSITIONS_LEVEL1.begin(), World::RALVO_POSITIONS_LEVEL1.end(), place),
              World::RALVO_POSITIONS_LEVEL1.end());

    const auto strays = membersOfType<Perraco>(level.sGroup());
    ASSERT_EQ(strays.size(), 1u);
    EXPECT_FLOAT_EQ(strays.front()->x, 21 * 32);
    EXPECT_FLOAT_EQ(strays.front()->y, 30 * 32);
    EXPECT_EQ(strays.front()->ToX, 24u * 32);

    const auto rats = membersOfType<RataH>(level.sGroup());
    ASSERT_EQ(rats.size(), World::RATS_POSITIONS_LEVEL1.size());
    for (const World::RatRun& run : World::RATS_POSITIONS_LEVEL1) {
        SCOPED_TRACE(run.column);
        const auto rat = std::find_if(rats.begin(), rats.end(), [&](const RataH* candidate) {
            return candidate->FromX == static_cast<unsigned>(run.column * 32) &&
                   candidate->FromY == static_cast<unsigned>(run.row * 32);
        });
        ASSERT_NE(rat, rats.end());
        EXPECT_EQ((*rat)->Target, static_cast<unsigned>(run.end * 32));
        EXPECT_EQ(dynamic_cast<RataV*>(*rat) != nullptr, run.direction == "vertical");
        EXPECT_EQ((*rat)->STATE, RataH::kWaiting);
    }

    const auto spots = membersOfType<Bruno_hunde>(level.members());
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_FLOAT_EQ(spots.front()->x, 45 * 32 - 25);
    EXPECT_FLOAT_EQ(spots.front()->y, 49 * 32 + 10);
}

int plays(const LevelRig& rig, const resource::Asset& sound) {
    return rig.plays(sound);
}

PopupState* popupOnTop(LevelRig& rig) {
    return dynamic_cast<PopupState*>(rig.top());
}

TEST(DogAndHazardsInLevel, AGreetingInTheFirstFrameComesAfterTheHelpPicture) {
    LevelRig rig;
    GameState& level = rig.enterLevel();
    Bruno& player = *rig.data->PLAYER();
    level.ralvo()->placeAt(player.x + 3 * 32, player.y);

    rig.frame();
    ASSERT_NE(popupOnTop(rig), nullptr);
    EXPECT_TRUE(popupOnTop(rig)->isHelp);

    rig.tap(1, 1);
    rig.frame();
    ASSERT_NE(popupOnTop(rig), nullptr);
    EXPECT_FALSE(popupOnTop(rig)->isHelp);
    ASSERT_NE(popupOnTop(rig)->messageText(), nullptr);
    EXPECT_EQ(popupOnTop(rig)->messageText()->text(), Ralvo::kGreeting);
}

TEST(DogAndHazardsInLevel, FightCloudGrowlsAtOnceAndTheSoldierCriesOnceWhenTheDustRises) {
    LevelRig rig;
    GameState& level = rig.enterAndCloseHelp();
    level.ralvo()->placeAt(0, 0);
    while (popupOnTop(rig) != nullptr) {
        rig.tap(1, 1);
        rig.frame();
    }
    const int growls = plays(rig, resource::Resource::GRUNIDO);
    ralvoBritishFight& cloud = level.sGroup().add(std::make_unique<ralvoBritishFight>(100.0f, 100.0f));
    EXPECT_EQ(plays(rig, resource::Resource::GRUNIDO), growls + 1);

    rig.frames(80);
    EXPECT_EQ(plays(rig, resource::Resource::HIT_ENEMY), 0);
    rig.frames(20);
    EXPECT_EQ(plays(rig, resource::Resource::HIT_ENEMY), 1);
    rig.frames(200);
    EXPECT_EQ(plays(rig, resource::Resource::HIT_ENEMY), 1);
    EXPECT_FALSE(cloud.exists);
}

// Frames until the dog hidden by a fight shows again, four seconds at the most; how many ran.
int framesUntilTheDogShows(LevelRig& rig, const Ralvo& dog) {
    int waited = 0;
    while (dog.alpha == 0 && waited < 4 * 60) {
        rig.frame();
        ++waited;
    }
    return waited;
}

// Whether the dog stands on the top-left corner of one of its five places.
bool atOneOfItsPlaces(const Ralvo& dog) {
    const World::TilePosition place{static_cast<int>(dog.x) / 32, static_cast<int>(dog.y) / 32};
    const bool listed = std::find(World::RALVO_POSITIONS_LEVEL1.begin(), World::RALVO_POSITIONS_LEVEL1.end(),
                                  place) != World::RALVO_POSITIONS_LEVEL1.end();
    return listed && dog.x == static_cast<float>(place.column * 32) &&
           dog.y == static_cast<float>(place.row * 32);
}

TEST(DogAndHazardsInLevel, ADogThatMeetsASoldierFightsItOnceAndTurnsUpAtOneOfItsPlaces) {
    LevelRig rig;
    GameState& level = rig.enterAndCloseHelp();
    Ralvo& dog = *level.ralvo();
    Bruno& player = *rig.data->PLAYER();
    const auto soldiers = membersOfType<Enemy>(level.sGroup());
    // A soldier far from the boy, so the dog stands still beside it.
    const auto far = std::find_if(soldiers.begin(), soldiers.end(), [&](const Enemy* soldier) {
        return std::abs(soldier->x - player.x) + std::abs(soldier->y - player.y) > 1000;
    });
    ASSERT_NE(far, soldiers.end());
    Enemy& soldier = **far;
    while (popupOnTop(rig) != nullptr) {
        rig.tap(1, 1);
        rig.frame();
    }
    dog.placeAt(soldier.x + 2, soldier.y + 2);
    const auto enemiesBefore = World::TOTAL_ENEMIES;

    rig.frame();

    EXPECT_FALSE(soldier.exists);
    EXPECT_EQ(World::TOTAL_ENEMIES, enemiesBefore - 1);
    EXPECT_FLOAT_EQ(dog.alpha, 0);
    EXPECT_EQ(dog.current_state, Ralvo::kAttacking);
    EXPECT_EQ(membersOfType<ralvoBritishFight>(level.sGroup()).size(), 1u);

    EXPECT_GT(framesUntilTheDogShows(rig, dog), 2 * 60);
    EXPECT_FLOAT_EQ(dog.alpha, 1);
    EXPECT_EQ(dog.current_state, Ralvo::kNormal);
    EXPECT_TRUE(atOneOfItsPlaces(dog));
    EXPECT_EQ(World::TOTAL_ENEMIES, enemiesBefore - 1) << "no second fight while hidden";
}

// The dog set walking east along row 30 toward the boy three tiles off, its greeting read; then the
// boy goes far off to the north-west corner, out of its range.
void setTheDogWalkingThenLeaveIt(LevelRig& rig, Ralvo& dog) {
    Bruno& player = *rig.data->PLAYER();
    dog.placeAt(34 * 32, 30 * 32);
    player.placeAt(37 * 32, 30 * 32);
    rig.frame();
    rig.closePopups();  // the greeting of its first step
    ASSERT_NEAR(dog.velocity.x, 120, 1);
    player.placeAt(2 * 32, 2 * 32);
}

// Out of range the dog keeps its last step's motion, and the pull of 0.5 pixels per second squared
// that every step gives it draws it down and to the right: in the town it runs on east along row 30
// into the wall at column 42, and there only sinks on along the wall.
TEST(DogAndHazardsInLevel, BeyondItsRangeTheDogGathersSpeedDownAndRightUntilAWallStopsIt) {
    LevelRig rig;
    GameState& level = rig.enterAndCloseHelp();
    Ralvo& dog = *level.ralvo();
    ASSERT_NO_FATAL_FAILURE(setTheDogWalkingThenLeaveIt(rig, dog));
    const platform::Point start{dog.x, dog.y};
    const platform::Point speed = dog.velocity;

    rig.frames(60);
    EXPECT_NEAR(dog.velocity.x - speed.x, 0.5, 0.01);
    EXPECT_NEAR(dog.velocity.y - speed.y, 0.5, 0.01);
    EXPECT_GT(dog.y, start.y);

    rig.frames(9 * 60);
    EXPECT_FLOAT_EQ(dog.x + dog.width, 42 * 32) << "against the wall";
    EXPECT_FLOAT_EQ(dog.velocity.x, 0);
    EXPECT_NEAR(dog.velocity.y - speed.y, 5, 0.05);
    EXPECT_NEAR(dog.y - start.y, 0.25 * 10 * 10 + speed.y * 10, 1);
}

// The dog follows the boy (and so carries the pull of its steps), fights a soldier and turns up at one
// of its places while the boy is far off in the north-west corner: it waits there, however long.
TEST(DogAndHazardsInLevel, AfterAFightTheDogWaitsAtItsPlaceUntilTheBoyComesBy) {
    LevelRig rig;
    GameState& level = rig.enterAndCloseHelp();
    Ralvo& dog = *level.ralvo();
    ASSERT_NO_FATAL_FAILURE(setTheDogWalkingThenLeaveIt(rig, dog));
    ASSERT_GT(dog.acceleration.x, 0);
    dog.beginFight();
    framesUntilTheDogShows(rig, dog);
    ASSERT_FLOAT_EQ(dog.alpha, 1);
    ASSERT_TRUE(atOneOfItsPlaces(dog));
    const platform::Point start{dog.x, dog.y};

    rig.frames(90 * 60);

    EXPECT_FLOAT_EQ(dog.x, start.x);
    EXPECT_FLOAT_EQ(dog.y, start.y);
    EXPECT_FLOAT_EQ(dog.velocity.x, 0);
    EXPECT_FLOAT_EQ(dog.velocity.y, 0);
}

// Puts the boy's feet in the middle of the quay's drowning spot.
const Bruno_hunde& wadeIntoTheWater(GameState& level, Bruno& player) {
    const auto spots = membersOfType<Bruno_hunde>(level.members());
    EXPECT_EQ(spots.size(), 1u);
    const Bruno_hunde& spot = *spots.front();
    player.placeAt(spot.x + 17, spot.y + 30);
    return spot;
}

// Runs frames until the level has ended, at most the given number; how many ran.
int framesUntilTheLevelEnds(LevelRig& rig, const GameState& level, int limit) {
    int frames = 0;
    while (!level.ended() && frames < limit) {
        rig.frame();
        ++frames;
    }
    return frames;
}

// The boy left standing in the quay's water: a blow each time his grace runs out, so ten blows in
// about four seconds, then his death, and the level ends as lost on the end-of-level picture.
TEST(DogAndHazardsInLevel, StandingInTheWaterDrownsTheBoyAndEndsTheLevel) {
    LevelRig rig;
    GameState& level = rig.enterAndCloseHelp();
    level_test::leaveTheDogOut(level);
    Bruno& player = *rig.data->PLAYER();
    wadeIntoTheWater(level, player);

    rig.frame();
    EXPECT_FLOAT_EQ(player.alpha, 0);
    EXPECT_EQ(player.ENERGY, Bruno::kFullEnergy - Bruno::kBlowDamage);

    int frames = 1;
    while (player.ENERGY > 0 && frames < 10 * 60) {
        rig.frame();
        ++frames;
    }
    EXPECT_EQ(player.ENERGY, 0);
    // Nine more blows, each one grace (24 frames of 1/60 s, give or take one) after the last.
    EXPECT_NEAR(frames, 1 + 9 * 25, 9);
    frames += framesUntilTheLevelEnds(rig, level, 5 * 60);
    EXPECT_TRUE(level.ended()) << "still playing after " << frames << " frames in the water";
    EXPECT_FALSE(player.living);
    EXPECT_NE(dynamic_cast<FinalPopupState*>(rig.top()), nullptr);
}

// A pop-up over the level (here the dog's greeting) freezes it with the boy in the water: the sinking
// boy stays drawn, no energy goes, the level does not end. Closing the pop-up lets him drown.
TEST(DogAndHazardsInLevel, APopupFreezesTheDrowningUntilItCloses) {
    LevelRig rig;
    GameState& level = rig.enterLevel();
    Bruno& player = *rig.data->PLAYER();
    const Bruno_hunde& spot = wadeIntoTheWater(level, player);
    level.ralvo()->placeAt(player.x + 3 * 32, player.y - 3 * 32);
    rig.frame();
    ASSERT_NE(popupOnTop(rig), nullptr);
    rig.tap(1, 1);
    rig.frame();
    ASSERT_NE(popupOnTop(rig), nullptr);
    ASSERT_FALSE(popupOnTop(rig)->isHelp);
    const int energy = player.ENERGY;

    rig.frames(10 * 60);
    EXPECT_EQ(player.ENERGY, energy);
    EXPECT_FLOAT_EQ(player.alpha, 0);
    EXPECT_NE(spot.frame(), Bruno_hunde::kNothing);
    EXPECT_FALSE(level.ended());

    rig.closePopups();
    const int frames = framesUntilTheLevelEnds(rig, level, 10 * 60);
    EXPECT_TRUE(level.ended()) << "still playing " << frames << " frames after the pop-up closed";
}

TEST(DogAndHazardsInLevel, RatsSqueakFromTheStartOfTheLevel) {
    LevelRig rig;
    rig.enterLevel();
    EXPECT_TRUE(rig.played(resource::Resource::RATA_SQUEAK));
}

}  // namespace
