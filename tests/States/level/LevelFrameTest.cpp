/*
 * Runs whole frames of the level and checks what happens within one and in which order: the
 * entities move before the joystick is read, the Hud follows the counters, and an open help
 * picture freezes the level. Tests set a value or hold a touch, run frames through the rig and
 * read the result. Most first close the help picture that the first frame brings up. The collision
 * tests also swap in their own town map and reaction.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "platform/text/GlyphText.h"
#include "src/Entities/Entity.h"
#include "src/Entities/hud/Controller.h"
#include "src/Entities/level/sortedGroup.h"
#include "src/Entities/player/Bruno.h"
#include "src/States/level/GameState.h"
#include "src/States/PopupState.h"
#include "src/resource/Resource.h"
#include "tests/States/level/LevelRig.h"

namespace {

using level_test::fixtureMap;
using level_test::LevelRig;
using Phase = platform::TouchEvent::Phase;

// Text added to the assets under this name replaces the town map. It must be added before the
// level is entered.
const std::string kTownMap(resource::Resource::LEVEL1_COLLISION_JSON.packName);

// A plain entity of the map, for pairs the test controls.
class Crate : public Entity {
  public:
    Crate(unsigned tileX, unsigned tileY) : Entity(tileX, tileY) {
        // One full tile, so two crates made for the same tile overlap completely.
        setHitbox(32, 32);
        moves = false;
    }
};

// Presses at an offset from the centre of the joystick's base. No release follows, so the touch
// stays down through the frames that come after.
void holdJoystick(LevelRig& rig, float dx, float dy) {
    const platform::Point base = World::JOYSTICK->Joy().centre();
    rig.touch(Phase::Down, base.x + dx, base.y + dy);
}

TEST(LevelFrame, TheFirstFrameRunsInFullAndThenShowsTheHelpPicture) {
    LevelRig rig;
    GameState& level = rig.enterLevel();
    World::COINS_COLLECTED = 5;

    rig.frame();

    auto* help = dynamic_cast<PopupState*>(rig.top());
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isHelp);
    EXPECT_TRUE(level.firstInfo());
    EXPECT_FALSE(World::JOYSTICK->enabled) << "the help picture locks the Hud";

    // Changed while the popup is open: a level still running underneath would write 9 into the
    // counter.
    World::COINS_COLLECTED = 9;
    rig.frames(5);
    EXPECT_EQ(rig.top(), help) << "the help picture waits for a touch";
    ASSERT_NE(level_test::hudCounters(level).coins, nullptr);
    EXPECT_EQ(level_test::hudCounters(level).coins->text(), "@[255,255,0]5")
        << "the first frame wrote the counter; then it froze";
    // The middle of the 800 x 480 screen.
    rig.tap(400, 240);
    rig.frames(3);
    EXPECT_EQ(rig.top(), &level) << "one touch closes it and no other help follows";
    EXPECT_TRUE(World::JOYSTICK->enabled);
    EXPECT_EQ(rig.engine.screens().size(), 1u);
}

TEST(LevelFrame, HudCountersShowTheCountersInYellow) {
    LevelRig rig;
    GameState& level = rig.enterAndCloseHelp();
    World::COINS_COLLECTED = 12;
    World::TOTAL_ENEMIES = 7;
    rig.frame();

    const level_test::HudCounters counters = level_test::hudCounters(level);
    ASSERT_NE(counters.enemies, nullptr);
    ASSERT_NE(counters.coins, nullptr);
    EXPECT_EQ(counters.enemies->text(), "@[255,255,0]7");
    EXPECT_EQ(counters.coins->text(), "@[255,255,0]12");
}

TEST(LevelFrame, HeadFaceFollowsThePlayersEnergyBands) {
    struct Step {
        int energy;
        const char* face;
    };
    // Energy falls in steps of 10: exactly 90 and 70, and 25 to 50, leave the face as it was.
    const Step steps[] = {{100, "normal"}, {90, "normal"}, {80, "bad"},   {70, "bad"},
                          {60, "worst"},   {50, "worst"},  {40, "worst"}, {30, "worst"},
                          {20, "dead"},    {10, "dead"},   {40, "dead"},  {100, "normal"}};
    LevelRig rig;
    GameState& level = rig.enterAndCloseHelp();
    Bruno& player = *rig.data->PLAYER();
    // The order of the rows matters, because an energy between the bands keeps the face before it:
    // 40 shows "worst" after 50 but "dead" after 10.
    for (const Step& step : steps) {
        player.ENERGY = step.energy;
        rig.frame();
        EXPECT_EQ(level.head_ico->animation(), step.face) << "energy " << step.energy;
    }
    level.head_ico->play("hit");
    // 90 lies in no band, so nothing replaces the face that was set by hand.
    player.ENERGY = 90;
    rig.frames(3);
    EXPECT_EQ(level.head_ico->animation(), "hit") << "a blow's face stays until a band sets another";
    player.ENERGY = 80;
    rig.frame();
    EXPECT_EQ(level.head_ico->animation(), "bad");
}

TEST(LevelFrame, ThePlayerReadsTheDirectionTheJoystickLeftInThePreviousFrame) {
    LevelRig rig;
    rig.enterAndCloseHelp();
    Bruno& player = *rig.data->PLAYER();
    holdJoystick(rig, 25, 0);

    rig.frame();
    EXPECT_EQ(World::JOYSTICK->STATE, "R");
    EXPECT_FLOAT_EQ(player.velocity.x, 0) << "the joystick is updated after the entities";

    rig.frame();
    EXPECT_GT(player.velocity.x, 0);
}

TEST(LevelFrame, DrivingTheJoystickEndsTheStickStance) {
    LevelRig rig;
    rig.enterAndCloseHelp();
    Bruno& player = *rig.data->PLAYER();
    player.HITTING = true;
    // A press on the centre gives no direction; the touch alone must end the stance.
    holdJoystick(rig, 0, 0);
    rig.frame();
    EXPECT_FALSE(player.HITTING);
}

TEST(LevelFrame, ThePlayerStopsAtAWallOfTheMap) {
    LevelRig rig;
    rig.assets.addText(kTownMap, fixtureMap(40, 44, {{31, 39}, {31, 40}, {31, 41}}));
    // Without the dog, the wall is what stops the player, who starts on tile (29, 40), level with
    // the middle wall tile.
    level_test::leaveTheDogOut(rig.enterAndCloseHelp());
    Bruno& player = *rig.data->PLAYER();
    holdJoystick(rig, 25, 0);
    rig.frames(90);
    // The wall's left edge is at 31 * 32 = 992, so the player's right edge must end above 990 and
    // at most at 992.
    EXPECT_LE(player.x + player.width, 31 * 32.0f);
    EXPECT_GT(player.x + player.width, 31 * 32.0f - 2) << "he walked up to the wall";
}

// The frame's collision work with a reaction that fails while two crates touch: the player walks right
// into a coin, which the collide test after the overlap test reports to the same reaction.
class CollisionGuard : public ::testing::Test {
  protected:
    struct Run {
        std::optional<int> coinFrame;  // the frame in which the reaction heard of the coin
        int failures = 0;
    };

    // Frames are counted from 1, so 0 means that no reaction fails.
    static Run walkIntoCoin(int failUpToFrame) {
        LevelRig rig;
        rig.assets.addText(kTownMap, fixtureMap(64, 64, {}));
        GameState& level = rig.enterAndCloseHelp();
        Bruno& player = *rig.data->PLAYER();
        // The coin stands 6 pixels beyond the player's right edge, so he has to walk before he
        // meets it.
        auto coin =
            std::make_unique<platform::SceneObject>(player.x + player.width + 6, player.y - 10, 10, 22);
        coin->immovable = true;
        const platform::SceneObject& coinRef = level.monedas().add(std::move(coin));
        // Two crates on one tile touch in every frame, which gives the reaction a pair to fail on
        // each time.
        level.sGroup().add(std::make_unique<Crate>(5, 5));
        level.sGroup().add(std::make_unique<Crate>(5, 5));

        Run run;
        // Captured by reference, so the reaction sees the number of the frame now running.
        int frame = 0;
        level.setReaction([&](platform::SceneObject& source, platform::SceneObject& target) {
            if (dynamic_cast<Crate*>(&source) != nullptr && frame <= failUpToFrame) {
                ++run.failures;
                throw std::runtime_error("a reaction failed");
            }
            // Keeps the first meeting only; later frames in contact do not overwrite it.
            if (&source == &player && &target == &coinRef && !run.coinFrame) {
                run.coinFrame = frame;
            }
        });
        holdJoystick(rig, 25, 0);
        for (frame = 1; frame <= 30; ++frame) {
            rig.frame();
        }
        return run;
    }
};

TEST_F(CollisionGuard, AFailingReactionDropsTheRestOfThatFramesWorkOnly) {
    const Run clean = walkIntoCoin(0);
    ASSERT_TRUE(clean.coinFrame.has_value());
    EXPECT_EQ(clean.failures, 0);

    // If the clean run met the coin in frame 4, this run would fail in frames 1 to 4, lose the
    // meeting in frame 4 and report it in frame 5. The walk itself must go on in the failing
    // frames.
    const Run failing = walkIntoCoin(*clean.coinFrame);
    EXPECT_EQ(failing.failures, *clean.coinFrame) << "one failure per frame ends that frame's work";
    ASSERT_TRUE(failing.coinFrame.has_value());
    EXPECT_EQ(*failing.coinFrame, *clean.coinFrame + 1) << "the coin is met a frame later";
}

}  // namespace
