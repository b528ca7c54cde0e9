/*
 * Compares the pictures of the town, the Hud and the boss arena with tables of where they should
 * stand and how they should look. The fixture enters the level as it is constructed, so a test
 * begins before the first frame. A table row is matched to a sprite by texture and corner; one
 * check then compares its looks and plays its animations, the other asks only whether it is still
 * there. Tests that run time first run one frame and close the popups, because an open popup
 * freezes the level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/SceneGroup.h"
#include "platform/scene/SheetSprite.h"
#include "platform/text/GlyphText.h"
#include "platform/video/Renderer.h"
#include "src/Entities/level/LevelTextures.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/soldiers/Bully1.h"
#include "src/Entities/soldiers/Enemy.h"
#include "src/GlobalData.h"
#include "src/States/level/GameState.h"
#include "src/World.h"
#include "src/resource/Resource.h"
#include "src/resource/Resource_lv1.h"
#include "tests/States/level/LevelRig.h"

namespace {

using resource::Resource;
using resource::Resource_lv1;

// An animation as a sprite should play it: frame numbers in the order shown, stepped at a fixed
// rate.
struct Animation {
    std::string name;
    // Must not be empty: expectedRun subtracts 1 from the unsigned size, which would wrap round to
    // a huge index.
    std::vector<int> frames;
    // Entries per second. It must not be 0, because observedRun divides by it to get the period.
    double rate = 1;
    bool looped = true;
};

// One placed picture of the level: where it stands (its hitbox's top-left corner, or its screen
// position on the Hud), what it shows and how.
struct Placement {
    // Mostly a label for failure messages, but the tests also pick out the "runaway", "stray dog"
    // and "player" rows by this text.
    const char* what;
    const resource::Asset* picture;
    float x;
    float y;
    int frameWidth = 0;  // 0: the whole picture is one frame
    // Not looked at when frameWidth is 0.
    int frameHeight = 0;
    // Applies to width and height alike.
    float scale = 1;
    bool mirrored = false;
    float angle = 0;
    // Only the animations listed here are checked; an empty list does not claim that the sprite
    // has none. The default lets a row stop early.
    std::vector<Animation> animations{};
};

// Turns a tile column or row into pixels: tile(29) is 928.
constexpr float tile(int index) {
    return static_cast<float>(index * 32);
}

// The rig's screen is 800 x 480: the Hud's ratio of width to height.
constexpr float kRatio = 800.0f / 480.0f;

// The bars' animations: "100" shows frame 0, "90" frame 1, and so on down to "0" on frame 10.
std::vector<Animation> barAnimations() {
    std::vector<Animation> bar;
    // The end is included, which makes eleven animations. Step 3, for instance, gives "70" showing
    // frame 3.
    for (int step = 0; step <= 10; ++step) {
        bar.push_back({std::to_string(100 - 10 * step), {step}});
    }
    return bar;
}

// The last frame is included: framesUpTo(2) gives 0, 1, 2, and framesUpTo(27) gives 28 frames.
std::vector<int> framesUpTo(int last) {
    std::vector<int> frames;
    for (int frame = 0; frame <= last; ++frame) {
        frames.push_back(frame);
    }
    return frames;
}

using R = Resource;
using L = Resource_lv1;

// The town as the level builds it.
std::vector<Placement> townPlacements() {
    // The names are the keys that play() is called with, so they must match the names the level
    // gives its animations.
    const Animation water{"agua", {0, 1, 2}, 10};
    const Animation flagWaves{"hondea", framesUpTo(27), 8};
    const Animation volunteerIdle{"idle", {0, 1, 2, 1, 2, 1, 2, 1, 2}, 6};
    const Animation carpenterIdle{"idle", {0, 1}, 8};
    // Repeating a number holds that frame longer: at 15 entries a second, the three zeros last 0.2
    // seconds.
    const Animation crowd{"move", {0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1}, 15};
    const Animation digger{"move", {0, 1}, 5};
    const Animation busy{"move", {0, 1}, 4};
    const Animation pair{"move", {0, 1}, 6};
    const Animation boatFloat{"float", {0, 1, 2}, 10};
    const Animation wave{"ola", framesUpTo(9), 10};
    // Numbers added to a tile are pixels: the fountain stands at (640 - 10, 800 + 8) = (630, 808).
    // Rows that share a picture are told apart by their place alone, so two of them must not stand
    // on the same spot.
    return {
        {"tree", &R::LEVEL1_TREE, tile(47), tile(12)},
        {"tree", &R::LEVEL1_TREE, tile(54), tile(12)},
        {"tree group", &R::LEVEL1_TREES, tile(43), tile(38)},
        {"tree group", &R::LEVEL1_TREES, tile(43), tile(41)},
        {"wall", &R::LEVEL1_MURO, tile(18) - 16, tile(36) - 16},
        {"tower", &R::LEVEL1_TORRE, tile(20), tile(31)},
        {"fountain", &L::LEVEL1_FUENTE, tile(20) - 10, tile(25) + 8, 107, 112, 1, false, 0, {water}},
        {"cross", &R::LEVEL1_CRUZ, tile(20), tile(19)},
        {"artillery", &L::LEVEL1_ARTILLEROS, tile(30), tile(46), 169, 92, 1.1f},
        {"stray dog", &R::PERRACO, tile(21), tile(30), 60, 60},
        {"flag", &L::BANDERA, tile(25) + 20, tile(38), 20, 60, 1, false, 0, {flagWaves}},
        {"fallen soldier", &L::INGLES_MUERTO_1, tile(61), tile(13), 41, 24},
        {"fallen soldier", &L::INGLES_MUERTO_2, tile(62), tile(7), 28, 34},
        {"fallen soldier", &L::INGLES_MUERTO_1, tile(46), tile(48), 41, 24},
        {"fallen soldier", &L::INGLES_MUERTO_2, tile(43), tile(46), 28, 34},
        {"fallen soldier", &L::INGLES_MUERTO_2, tile(36), tile(17), 28, 34},
        {"player", &R::PLAYER, tile(29), tile(40), 32, 44},
        {"musketeer", &R::SPANISH_FIRE, tile(58), tile(40), 80, 60, 1, true},
        {"musketeer", &R::SPANISH_FIRE, tile(2), tile(33), 80, 60},
        {"ally", &R::SPANISH, tile(34), tile(38), 132, 91, 1.1f},
        {"ally", &R::SPANISH, tile(16), tile(10), 132, 91, 1.1f},
        {"ally", &R::SPANISH, tile(47), tile(4), 132, 91, 1.1f},
        {"props", &L::LEVEL1_PROPS, tile(23), tile(38), 70, 57},
        {"volunteer", &L::VOLUNTARIO, tile(16), tile(21) + 12, 100, 110, 1, false, 0, {volunteerIdle}},
        {"carpenter", &L::CARPINTERO, tile(30), tile(10) + 30, 54, 62, 1, false, 0, {carpenterIdle}},
        {"front", &L::FRONTAL, tile(26) + 4, tile(28) - 16, 259, 52},
        {"tree-lined walk", &L::ALAMEDA, tile(39) - 55, tile(37) + 105, 857, 278},
        {"ox cart", &L::BUEYES1, tile(15), tile(30), 161, 97, 0.8f},
        {"ox cart", &L::BUEYES1, tile(58), tile(34), 161, 97, 0.8f, true},
        {"townsfolk", &L::LEVEL1_ROZADORES, tile(34), tile(41), 145, 95, 1, false, 0, {crowd}},
        {"townsman", &L::LEVEL1_ROZADOR1, tile(36), tile(46), 70, 59, 1, false, 0, {digger}},
        {"townsman", &L::LEVEL1_ROZADOR2, tile(32), tile(39), 36, 66, 1, false, 0, {busy}},
        {"townsfolk pair", &L::LEVEL1_ROZADORPAIR, tile(37), tile(38), 65, 71, 1, false, 0, {pair}},
        {"townsman", &L::LEVEL1_ROZADOR2, tile(35), tile(16), 36, 66, 1, false, 0, {busy}},
        {"barrel stack", &L::BARRILES1, tile(52), tile(43)},
        {"barrel stack", &L::BARRILES2, tile(5), tile(37)},
        {"runaway", &R::ASUSTADO, tile(17), tile(35), 32, 44},
        {"runaway", &R::ASUSTADO, tile(27), tile(18), 32, 44},
        {"barrel cart", &L::CARRO_BARRILES, tile(56) - 32, tile(5) - 64, 160, 132},
        {"boat", &L::LEVEL1_BOTE, tile(39), tile(49), 179, 130, 1, false, 0, {boatFloat}},
        {"boat", &L::LEVEL1_BOTE, tile(43), tile(50), 179, 130, 1, true, 0, {boatFloat}},
        {"boat", &L::LEVEL1_BOTE, tile(35), tile(55), 179, 130, 1, false, 0, {boatFloat}},
        {"boat", &L::LEVEL1_BOTE2, tile(8), tile(44), 179, 130, 1, false, 0, {boatFloat}},
        {"wave", &R::OLAS, tile(45), tile(49) + 40, 42, 57, 1, false, 45, {wave}},
        {"wave", &R::OLAS, tile(44) - 10, tile(49) + 30, 42, 57, 1, true, 40},
        {"drowning spot", &R::PLAYER_HUNDE, tile(45) - 25, tile(49) + 10, 54, 62},
        {"storehouse", &L::REHENES_ALMACEN, tile(30) + 10, tile(8) + 10, 55, 63},
    };
}

std::vector<Placement> hudPlacements() {
    // The energy bar comes out at 69 * 1.65 = 113.85, and the coin icon 28 pixels further right at
    // 141.85.
    const float energyX = (10 + 54 + 5) * 1.65f;
    const float coinX = energyX + 8 + 20;
    // "hit" is the one face with more than one frame, and it stops on its last entry instead of
    // looping.
    const std::vector<Animation> faces{{"great", {0}, 1, false},  {"hit", {5, 1, 5}, 2, false},
                                       {"worst", {2}, 1, false},  {"dead", {3}, 1, false},
                                       {"normal", {4}, 1, false}, {"bad", {5}, 1, false}};
    return {
        {"enemy icon", &R::ICO_ENEMY, 800 - 120, 5, 0, 0, kRatio},
        {"head icon", &R::ICO_BRUNO, 10, 10, 54, 55, kRatio, false, 0, faces},
        {"energy bar", &R::ENERGY_BAR, energyX, 10, 8, 55, 1.65f, false, 0, barAnimations()},
        {"coin icon", &R::ICO_COIN, coinX, 5, 0, 0, kRatio},
    };
}

// What the boss stage adds and moves.
std::vector<Placement> arenaPlacements() {
    // The cart keeps the offset it has in the town, 32 left of and 64 above its tile: (704 - 32,
    // 672 - 64) = (672, 608). On the 800 pixel wide screen the boss icon is at x 690 and its bar
    // at 670.
    return {
        {"barrel stack", &L::BARRILES1, tile(16), tile(15)},
        {"barrel stack", &L::BARRILES2, tile(25), tile(18)},
        {"barrel stack", &L::BARRILES2, tile(15), tile(34)},
        {"barrel stack", &L::BARRILES1, tile(24), tile(35)},
        {"barrel stack", &L::BARRILES3, tile(26), tile(29)},
        {"barrel stack", &L::BARRILES3, tile(14), tile(28)},
        {"barrel stack", &L::BARRILES3, tile(14), tile(18)},
        {"barrel cart", &L::CARRO_BARRILES, tile(22) - 32, tile(21) - 64, 160, 132},
        {"player", &R::PLAYER, tile(18), tile(29), 32, 44},
        {"boss icon", &L::BULLY_ICO, 800 - 110, 10, 71, 55, kRatio},
        {"boss bar", &L::BULLY_BAR, 800 - 110 - 20, 10, 11, 58, 1.65f, false, 0, barAnimations()},
    };
}

// Walks the groups depth first and appends to the caller's list, so nested groups end up in one
// flat list. A sprite whose exists flag is off is left out and therefore counts as gone.
void collectSprites(platform::SceneGroup& group, std::vector<platform::SheetSprite*>& sprites) {
    group.forEachMember([&](platform::SceneObject& member) {
        // Tested before the sprite cast, so that a group is opened and not listed itself.
        if (auto* inner = dynamic_cast<platform::SceneGroup*>(&member)) {
            collectSprites(*inner, sprites);
        } else if (auto* sprite = dynamic_cast<platform::SheetSprite*>(&member);
                   sprite != nullptr && sprite->exists) {
            sprites.push_back(sprite);
        }
    });
}

// Allows for the rounding in places such as 69 * 1.65, while staying far below one pixel.
bool near(float a, float b) {
    return std::abs(a - b) < 0.01f;
}

// The frames an animation shows, by the documented timing: its second entry at the start, then one
// entry a period, wrapping when looped and staying on the last entry when not.
std::vector<int> expectedRun(const Animation& animation) {
    const std::size_t last = animation.frames.size() - 1;
    // An animation with a single frame has no second entry, so it starts on its first.
    std::size_t entry = std::min<std::size_t>(1, last);
    std::vector<int> shown{animation.frames[entry]};
    // Runs once per entry, so the result holds one more value than the animation. Looped {0, 1, 2}
    // gives 1, 2, 0, 1, while {5, 1, 5} without looping gives 1, 5, 5, 5.
    for (std::size_t step = 0; step <= last; ++step) {
        entry = entry < last ? entry + 1 : (animation.looped ? 0 : last);
        shown.push_back(animation.frames[entry]);
    }
    return shown;
}

std::vector<int> observedRun(platform::SheetSprite& sprite, const Animation& animation) {
    sprite.play(animation.name, true);
    // Read before any time passes; this is the value expectedRun starts its list with.
    std::vector<int> shown{sprite.frame()};
    const double period = 1.0 / animation.rate;
    // As many steps as expectedRun takes, so both lists have the same length. The qualified call
    // runs the base class's update even for a derived sprite, so an override cannot move the
    // sprite or change its animation. The excess stays harmless: over the flag's 28 steps it adds
    // up to 0.000028 of a period.
    for (std::size_t step = 0; step < animation.frames.size(); ++step) {
        // A hair over one period: exactly one step, however the periods add up.
        sprite.platform::SheetSprite::update(period * 1.000001);
        shown.push_back(sprite.frame());
    }
    return shown;
}

class LevelPlacementTest : public ::testing::Test {
  protected:
    // Collected anew on each call, because sprites come and go as frames run and an old list could
    // hold freed ones.
    std::vector<platform::SheetSprite*> sprites() {
        std::vector<platform::SheetSprite*> found;
        collectSprites(level.members(), found);
        return found;
    }
    // Returns the first sprite with the row's picture at the row's place, or null. Textures are
    // compared by address, which relies on LevelTextures giving the level and the test the same
    // object for an asset.
    platform::SheetSprite* find(const Placement& placed) {
        const platform::Texture* picture = LevelTextures::get(*placed.picture);
        for (platform::SheetSprite* sprite : sprites()) {
            if (sprite->texture() == picture && near(sprite->x, placed.x) && near(sprite->y, placed.y)) {
                return sprite;
            }
        }
        return nullptr;
    }
    // Each row stands where it says, with its picture, frames, scale, mirroring, turn and animations.
    void checkLooks(const std::vector<Placement>& table) {
        for (const Placement& placed : table) {
            // Adds the row to any failure below, since the checks themselves do not say which
            // picture they concern.
            SCOPED_TRACE(::testing::Message()
                         << placed.what << " at (" << placed.x << ", " << placed.y << ")");
            platform::SheetSprite* sprite = find(placed);
            // Leaves this function on failure, so the rows after a missing one go unchecked. The
            // calling test itself carries on.
            ASSERT_NE(sprite, nullptr) << "nothing with its picture stands there";
            // A width of 0 in the table is a marker and must not be compared with the sprite's
            // real frame width.
            if (placed.frameWidth == 0) {
                EXPECT_EQ(sprite->frameCount(), 1) << "the whole picture is its frame";
            } else {
                EXPECT_EQ(sprite->frameWidth(), placed.frameWidth);
                EXPECT_EQ(sprite->frameHeight(), placed.frameHeight);
            }
            EXPECT_FLOAT_EQ(sprite->scale.x, placed.scale);
            EXPECT_FLOAT_EQ(sprite->scale.y, placed.scale);
            EXPECT_FLOAT_EQ(sprite->origin.x, 0) << "scaled from its top-left corner";
            EXPECT_FLOAT_EQ(sprite->origin.y, 0) << "scaled from its top-left corner";
            EXPECT_EQ(sprite->flipX, placed.mirrored);
            EXPECT_FLOAT_EQ(sprite->angle, placed.angle);
            // Comes after the other checks because it changes the sprite, which is left in the
            // last animation played.
            for (const Animation& animation : placed.animations) {
                EXPECT_EQ(observedRun(*sprite, animation), expectedRun(animation)) << animation.name;
            }
        }
    }
    // Each row still stands where it says: neither the wall test nor anything else moved it.
    void checkStill(const std::vector<Placement>& table) {
        for (const Placement& placed : table) {
            // Does not stop at a missing picture, so one run names every row that has left its
            // place.
            EXPECT_NE(find(placed), nullptr)
                << placed.what << " left (" << placed.x << ", " << placed.y << ")";
        }
    }

    // Has to stay declared before level, whose initialiser calls it; members are initialised in
    // the order of declaration.
    level_test::LevelRig rig;
    GameState& level = rig.enterLevel();
};

TEST_F(LevelPlacementTest, TheTownAndTheHudStandAndLookAsBuilt) {
    checkLooks(townPlacements());
    checkLooks(hudPlacements());
}

TEST_F(LevelPlacementTest, TheHudCountersStandBesideTheirIcons) {
    // The coin counter gets its coloured text during a frame, so one has to run before the texts
    // are read.
    rig.frame();
    const level_test::HudCounters counters = level_test::hudCounters(level);
    ASSERT_NE(counters.enemies, nullptr);
    ASSERT_NE(counters.coins, nullptr);
    EXPECT_FLOAT_EQ(counters.enemies->x, 800 - 120 - 40);
    EXPECT_FLOAT_EQ(counters.enemies->y, 25);
    EXPECT_EQ(counters.enemies->text(), "@[255,255,0]15");
    const float coinIconX = (10 + 54 + 5) * 1.65f + 8 + 20;
    // The counter is placed by the picture's own width, not by the width after the icon's scale of
    // 800 / 480.
    const float coinIconWidth = static_cast<float>(LevelTextures::get(Resource::ICO_COIN)->width());
    EXPECT_FLOAT_EQ(counters.coins->x, coinIconX + coinIconWidth + 40);
    EXPECT_FLOAT_EQ(counters.coins->y, 25);
    EXPECT_EQ(counters.coins->text(), "@[255,255,0]0");
}

// Every soldier at its tile: the table's 21 and the three of the beach, in the order they are made.
TEST_F(LevelPlacementTest, TheSoldiersStandOnTheirTilesAndStayThere) {
    // The order counts, because entry i is compared with the i-th soldier of enemies(). The first
    // pair stands for (544, 64).
    const std::vector<std::pair<int, int>> tiles{{17, 2},  {34, 2},  {23, 21}, {5, 25},  {5, 28},  {5, 14},
                                                 {5, 20},  {10, 35}, {29, 17}, {28, 17}, {44, 47}, {47, 35},
                                                 {50, 18}, {51, 13}, {47, 26}, {31, 55}, {32, 59}, {32, 54},
                                                 {8, 39},  {17, 21}, {34, 10}, {32, 56}, {33, 56}, {33, 59}};
    const auto atTheirTiles = [&] {
        const auto soldiers = level.enemies();
        // Guards the indexing below. It returns from the lambda only, so the test goes on after a
        // failure.
        ASSERT_EQ(soldiers.size(), tiles.size());
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const Enemy& soldier = *soldiers[i];
            EXPECT_FLOAT_EQ(soldier.x, tile(tiles[i].first)) << "soldier " << i;
            EXPECT_FLOAT_EQ(soldier.y, tile(tiles[i].second)) << "soldier " << i;
            EXPECT_EQ(soldier.texture(), LevelTextures::get(R::BRITISH)) << "soldier " << i;
            EXPECT_EQ(soldier.frameWidth(), 32);
            EXPECT_EQ(soldier.frameHeight(), 44);
            EXPECT_FLOAT_EQ(soldier.scale.x, 1.2f);
            EXPECT_FLOAT_EQ(soldier.origin.x, 0) << "soldier " << i << " scaled from its top-left corner";
            EXPECT_FLOAT_EQ(soldier.origin.y, 0) << "soldier " << i << " scaled from its top-left corner";
        }
    };
    // Checked once as built and again after the frames, so a wrong start can be told from a
    // soldier that moved.
    atTheirTiles();
    rig.frame();
    rig.closePopups();
    // The dog starts fights with soldiers he touches, which would change the list that is being
    // compared.
    level_test::leaveTheDogOut(level);
    rig.frames(120);
    atTheirTiles();
}

TEST_F(LevelPlacementTest, TheStillTownsfolkAndPropsKeepTheirPlacesThroughRealFrames) {
    rig.frame();
    rig.closePopups();
    level_test::leaveTheDogOut(level);
    // Two seconds of play at the level's 60 frames a second.
    rig.frames(120);
    std::vector<Placement> still;
    for (const Placement& placed : townPlacements()) {
        // The runaways and the stray dog are on the move from the start.
        const std::string what = placed.what;
        // This compares text because what is a std::string here; the row's own field is a char
        // pointer, and comparing that would compare addresses. The player's row stays in, as no
        // touch drives him.
        if (what != "runaway" && what != "stray dog") {
            still.push_back(placed);
        }
    }
    checkStill(still);
}

TEST_F(LevelPlacementTest, TheArenaStandsAndLooksAsTheBossStageBuildsItAndKeepsItsPlaces) {
    rig.frame();
    rig.closePopups();
    level_test::leaveTheDogOut(level);
    // With one enemy left to count, the single removal reported on the next line brings on the
    // boss stage; no soldier has to be fought. The switch itself happens in the frame that
    // follows.
    World::TOTAL_ENEMIES = 1;
    World::enemyRemoved();
    rig.frame();
    // Stops the test if the switch did not happen, because the boss is dereferenced further down.
    ASSERT_TRUE(level.final_boss);
    // The switch's frame has run in full, the arena's wall test with it.
    checkLooks(arenaPlacements());
    // The boss has had its first step of the chase: at most one frame's walk from its tile.
    const platform::SheetSprite& boss = *rig.data->CURRENT_FINALBOSS();
    // The boss's tile is at (704, 928), and one frame at 100 pixels a second covers about 1.67
    // pixels.
    EXPECT_NEAR(boss.x, tile(22), 100.0 / 60);
    EXPECT_NEAR(boss.y, tile(29), 100.0 / 60);
    EXPECT_EQ(boss.texture(), LevelTextures::get(Resource_lv1::BULLY1));
    EXPECT_EQ(boss.frameWidth(), 34);
    EXPECT_EQ(boss.frameHeight(), 44);
    EXPECT_FLOAT_EQ(boss.scale.x, 1.4f);
    EXPECT_FLOAT_EQ(boss.origin.x, 0) << "scaled from its top-left corner";
    EXPECT_FLOAT_EQ(boss.origin.y, 0) << "scaled from its top-left corner";

    // Needed again before time can run, in case the switch to the boss brought up a popup that
    // would freeze the level.
    rig.closePopups();
    rig.frames(120);
    std::vector<Placement> still = arenaPlacements();
    // Takes the player's row out of the copy, so he is not required to stand still while the boss
    // is after him. The label is made a std::string so that its text is compared.
    still.erase(std::remove_if(still.begin(), still.end(),
                               [](const Placement& placed) { return std::string(placed.what) == "player"; }),
                still.end());
    checkStill(still);
}

}  // namespace
