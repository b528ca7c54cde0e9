/*
 * Runs the drowning spot, the stray dog and the rats around the boy and checks how they move,
 * hurt, sound and show. A test builds the scene first, adds a hazard to it, moves the boy onto or
 * away from it and then runs frames, because contact is noticed during a frame. The state they
 * share is the boy's: his ENERGY, 100 at the start and 10 less for a blow, his alpha, and the
 * grace that spaces the blows. The stick stance keeps his ENERGY whole.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/Entities/hazards/DogHazardStage.h"

namespace doghazards {
namespace {

using resource::Resource;

class HazardsTest : public DogHazardStage {
  protected:
    // One frame's step at a patrol speed, and a little for rounding.
    static constexpr float kStep25 = 25.0f / 60 + 0.01f;
    // 40 / 60 is about 0.667 pixels a frame, for the vertical rat; the horizontal rat and the
    // stray dog use the smaller tolerance, 25 / 60 or about 0.417.
    static constexpr float kStep40 = 40.0f / 60 + 0.01f;

    // Needs buildAt first, since the spot goes into the scene. It is added to the scene itself,
    // while the dogs and rats go into its sorted group.
    Bruno_hunde& waterAt(World::TilePosition tile) {
        return scene->add(std::make_unique<Bruno_hunde>(tile.column, tile.row));
    }
    // Measured from the spot's own corner, which need not be the corner of a tile.
    void wade(const Bruno_hunde& water) { scene->player->placeAt(water.x + 10, water.y + 10); }
};

TEST_F(HazardsTest, DrowningSpotShowsNothingUntilTheBoyStepsIn) {
    buildAt({5, 5});
    Bruno_hunde& water = waterAt({10, 10});
    frames();
    EXPECT_EQ(water.frame(), Bruno_hunde::kNothing);
    EXPECT_TRUE(water.animation().empty());
    EXPECT_FLOAT_EQ(scene->player->alpha, 1);
    EXPECT_EQ(scene->player->ENERGY, 100);
}

TEST_F(HazardsTest, StandingInTheWaterHurtsAgainAfterEachGrace) {
    buildAt({5, 5});
    Bruno_hunde& water = waterAt({10, 10});
    wade(water);

    frames();
    EXPECT_EQ(scene->player->ENERGY, 90);
    EXPECT_FLOAT_EQ(scene->player->alpha, 0);
    EXPECT_EQ(water.animation(), "hunde");
    EXPECT_EQ(plays(Resource::WATER), 1);

    // The first blow fell in the frame above. 0.2 s is 12 frames, inside the grace of about 24;
    // the next 0.3 s brings the count to 30, past one grace but short of two, so exactly one more
    // blow falls.
    runFor(0.2);
    EXPECT_EQ(scene->player->ENERGY, 90);
    runFor(0.3);
    EXPECT_EQ(scene->player->ENERGY, 80);
    // The splash is not started again while it still sounds.
    EXPECT_EQ(plays(Resource::WATER), 1);
    // No blow is due in the next frame, yet the splash starts again: it follows the boy's standing
    // in the water, not his loss of energy.
    endSounds();
    frames();
    EXPECT_EQ(plays(Resource::WATER), 2);
}

TEST_F(HazardsTest, InTheStickStanceTheWaterCostsNothingButStillHidesTheBoy) {
    buildAt({5, 5});
    Bruno_hunde& water = waterAt({10, 10});
    takeStance();
    wade(water);

    // Sixty frames would hold about three blows without the stance.
    runFor(1);

    EXPECT_EQ(scene->player->ENERGY, 100);
    EXPECT_FLOAT_EQ(scene->player->alpha, 0);
    EXPECT_EQ(water.animation(), "hunde");
}

TEST_F(HazardsTest, SteppingOutOfTheWaterShowsTheBoyOnTheSameFrame) {
    buildAt({5, 5});
    Bruno_hunde& water = waterAt({10, 10});
    wade(water);
    frames(3);

    // He is moved by hand, so the single frame after this is the first in which he is out of the
    // water. His alpha must be back within it, or he would be invisible on dry ground.
    placePlayer({5, 5});
    frames();

    EXPECT_FLOAT_EQ(scene->player->alpha, 1);
    EXPECT_EQ(water.frame(), Bruno_hunde::kNothing);
}

TEST_F(HazardsTest, StrayDogPatrolsItsRowBetweenItsStartAndEndColumns) {
    buildAt({5, 5});
    Perraco& stray = scene->sorted->add(std::make_unique<Perraco>(21, 30, 24, 30));
    EXPECT_EQ(stray.FromX, 21u * 32);
    EXPECT_EQ(stray.ToX, 24u * 32);
    EXPECT_EQ(stray.animation(), "walking");

    float least = stray.x;
    float most = stray.x;
    bool mirroredHeadingBack = true;
    // The run is 3 tiles, 96 pixels, which takes 3.84 s at 25 pixels a second. Twelve seconds hold
    // a full round trip and more, so both ends are reached.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        frames();
        least = std::min(least, stray.x);
        most = std::max(most, stray.x);
        if (stray.velocity.x < 0) {
            mirroredHeadingBack = mirroredHeadingBack && stray.flipX;
        }
        EXPECT_FLOAT_EQ(stray.y, 30 * 32);
    }
    EXPECT_GE(most, 24 * 32);
    // The turn comes at the first position on or past the end, so the dog oversteps by one frame
    // at most: from 768 to about 768.4.
    EXPECT_LE(most, 24 * 32 + kStep25);
    EXPECT_LE(least, 21 * 32);
    EXPECT_GE(least, 21 * 32 - kStep25);
    EXPECT_TRUE(mirroredHeadingBack);
}

TEST_F(HazardsTest, StrayDogStandsWhileTheBoyTouchesIt) {
    buildAt({5, 5});
    Perraco& stray = scene->sorted->add(std::make_unique<Perraco>(21, 30, 24, 30));
    runFor(1);
    scene->player->placeAt(stray.x + 20, stray.y + 20);
    frames();
    // Taken after a frame with the boy already on the dog, so a step made before the touch was
    // noticed does not count as movement.
    const float stoodAt = stray.x;

    runFor(1);

    EXPECT_FLOAT_EQ(stray.velocity.x, 0);
    EXPECT_FLOAT_EQ(stray.x, stoodAt);
}

TEST_F(HazardsTest, StrayDogsBiteSnarlsGrowlsAndHurtsOnlyAfterTheGrace) {
    buildAt({5, 5});
    Perraco& stray = scene->sorted->add(std::make_unique<Perraco>(21, 30, 24, 30));

    // The bite is called directly while the boy stands far off, so contact adds no further bites
    // and the timing is the test's own.
    stray.bite(*scene->player);
    EXPECT_EQ(stray.animation(), "rabioso");
    EXPECT_EQ(scene->player->ENERGY, 90);
    EXPECT_EQ(plays(Resource::GRUNIDO), 1);

    frames();
    // One frame after the first bite the grace still runs, so this one costs no energy.
    stray.bite(*scene->player);
    EXPECT_EQ(scene->player->ENERGY, 90);

    // The snarl ends by itself, between 2.3 and 2.7 seconds after the second bite.
    runFor(2.3);
    EXPECT_EQ(stray.animation(), "rabioso");
    runFor(0.4);
    EXPECT_EQ(stray.animation(), "walking");
}

// The end is one tile number on the axis of travel: a column for a horizontal run, a row for a
// vertical one. {false, {8, 37}, 13} runs from x = 256 to 416, and {true, {32, 37}, 39} from y =
// 1184 to 1248.
struct RunCase {
    bool vertical;
    World::TilePosition start;
    int end;
};

class RatRunTest : public HazardsTest, public ::testing::WithParamInterface<RunCase> {};

// Each rat heads first toward its end and turns a frame after passing each end: it overshoots by at
// most two frames' steps.
TEST_P(RatRunTest, WalksToAndFroBetweenItsStartAndItsEnd) {
    const RunCase& c = GetParam();
    buildAt({60, 5});
    const auto column = static_cast<unsigned>(c.start.column);
    const auto row = static_cast<unsigned>(c.start.row);
    const auto end = static_cast<unsigned>(c.end);
    RataH& rat = c.vertical
                     ? static_cast<RataH&>(scene->sorted->add(std::make_unique<RataV>(column, row, end)))
                     : scene->sorted->add(std::make_unique<RataH>(column, row, end));
    const float start = c.vertical ? rat.y : rat.x;
    const float target = static_cast<float>(c.end * 32);
    const float step = c.vertical ? kStep40 : kStep25;

    float least = start;
    float most = start;
    // One frame takes the rat from waiting to walking and already moves it toward its end.
    frames();
    EXPECT_EQ(rat.STATE, RataH::kWalking);
    EXPECT_EQ(rat.animation(), "idle");
    EXPECT_GT(c.vertical ? rat.y : rat.x, start);
    // The horizontal rat needs 6.4 s for its 160 pixels, so it turns at its end and is on the way
    // back when the time is up. The vertical one covers 64 pixels in 1.6 s and turns several
    // times.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        frames();
        const float along = c.vertical ? rat.y : rat.x;
        least = std::min(least, along);
        most = std::max(most, along);
        if (c.vertical) {
            EXPECT_FLOAT_EQ(rat.velocity.x, 0);
            EXPECT_FLOAT_EQ(rat.x, static_cast<float>(column * 32));
            const float heading = rat.velocity.y > 0 ? 180.0f : 0.0f;
            // At zero velocity the line above yields 0, which says nothing about the way the rat
            // faces, so such frames are left out.
            if (rat.velocity.y != 0) {
                EXPECT_FLOAT_EQ(rat.angle, heading);
            }
        } else {
            EXPECT_FLOAT_EQ(rat.y, static_cast<float>(row * 32));
            if (rat.velocity.x < 0) {
                EXPECT_TRUE(rat.flipX);
            }
        }
    }
    EXPECT_GE(most, target);
    EXPECT_LE(most, target + 2 * step);
    EXPECT_LE(least, start);
    EXPECT_GE(least, start - 2 * step);
}

INSTANTIATE_TEST_SUITE_P(Rats, RatRunTest,
                         ::testing::Values(RunCase{false, {8, 37}, 13}, RunCase{true, {32, 37}, 39}));

TEST_F(HazardsTest, SteppedOnRatClingsToTheBoyForOneSecondThenIsGone) {
    buildAt({5, 5});
    RataH& rat = scene->sorted->add(std::make_unique<RataH>(10, 20, 14));
    frames();
    scene->player->placeAt(rat.x + 4, rat.y + 4);

    frames();
    EXPECT_EQ(rat.STATE, RataH::kAttacking);
    EXPECT_EQ(rat.animation(), "attack");
    EXPECT_EQ(scene->player->ENERGY, 90);
    EXPECT_EQ(plays(Resource::RATA_DIE), 1);

    // He runs; the rat stays on his centre, drawn over him.
    placePlayer({5, 5});
    frames();
    // The rat's top-left corner is put on his centre, not its middle.
    EXPECT_FLOAT_EQ(rat.x, scene->player->centre().x);
    EXPECT_FLOAT_EQ(rat.y, scene->player->centre().y);
    frames();
    EXPECT_GT(rat.z, scene->player->z);

    runFor(0.8);
    // Fifty frames have passed since the leap, so one or two graces have run out and his energy is
    // 80 or 70, although he ran away. The next 12 frames go past the sixtieth, where the rat ends.
    EXPECT_TRUE(rat.exists);
    EXPECT_EQ(rat.STATE, RataH::kAttacking);
    // Struck at the start, then each time his grace ran out.
    EXPECT_LE(scene->player->ENERGY, 80);
    EXPECT_GE(scene->player->ENERGY, 70);
    runFor(0.2);
    EXPECT_FALSE(rat.exists);
    EXPECT_EQ(plays(Resource::RATA_DIE), 1);
}

TEST_F(HazardsTest, RatInTheStickStanceStillLeapsButCostsNothing) {
    buildAt({5, 5});
    RataH& rat = scene->sorted->add(std::make_unique<RataH>(10, 20, 14));
    takeStance();
    scene->player->placeAt(rat.x + 4, rat.y + 4);

    // Longer than the one second the rat clings, and time enough for about three blows if the
    // stance did not stop them.
    runFor(1.1);

    EXPECT_FALSE(rat.exists);
    EXPECT_EQ(scene->player->ENERGY, 100);
}

TEST_F(HazardsTest, RatsSqueakFadesWithTheBoysDistanceAndStopsAtTheLeap) {
    buildAt({5, 5});
    // Start and end are the same column, so the rat has no run to make and the distances set below
    // hold.
    RataH& rat = scene->sorted->add(std::make_unique<RataH>(10, 20, 10));
    ASSERT_NE(rat.squeak(), nullptr);
    // With position 0, rfind can match only at the very start, so this tests for a prefix and
    // leaves the rest of the name open.
    EXPECT_EQ(rat.squeak()->name().rfind("rata1_", 0), 0u);
    const platform::FakePlayback* squeak = lastPlayOf(Resource::RATA_SQUEAK);
    ASSERT_NE(squeak, nullptr);

    struct Case {
        float dx;
        double volume;
    };
    // The expected volumes fit (80 - distance) / 400: 40 pixels give 0.1, 60 give 0.05, and from
    // 80 on it is 0. The sign of dx makes no difference.
    for (const Case& c : {Case{40, 0.1}, Case{60, 0.05}, Case{80, 0}, Case{200, 0}, Case{-40, 0.1}}) {
        SCOPED_TRACE(c.dx);
        scene->player->placeAt(rat.x + c.dx, rat.y);
        frames();
        EXPECT_NEAR(squeak->volume, c.volume, 1e-3);
    }
    // At volume 0 the squeak plays on unheard, so it can swell again when he returns; the leap
    // below is what stops it.
    EXPECT_TRUE(squeak->playing());

    scene->player->placeAt(rat.x, rat.y);
    frames();
    EXPECT_FALSE(squeak->playing());
}

}  // namespace
}  // namespace doghazards
