/*
 * Enters the game level on a test rig and checks what stands there: the shared state, the order of
 * members, the camera, the Hud layout, and how a level ends and is freed. Tests read results from
 * the returned level, the rig's data object and the World values. Those World values outlive a
 * rig, so tests that depend on a counter set it themselves. To get rid of a level, a test pops its
 * screen and then runs one frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/scene/ParticleBurst.h"
#include "platform/scene/StageTouch.h"
#include "platform/scene/TileLayer.h"
#include "platform/scene/ViewCamera.h"
#include "platform/testing/RecordingRenderer.h"
#include "platform/text/GlyphText.h"
#include "src/Entities/allies/Spanish.h"
#include "src/Entities/dog/Ralvo.h"
#include "src/Entities/dog/ralvoBritishFight.h"
#include "src/Entities/hud/Controller.h"
#include "src/Entities/hud/HudLock.h"
#include "src/Entities/hud/Inventario_btn.h"
#include "src/Entities/hud/Mapa_btn.h"
#include "src/Entities/level/sortedGroup.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/soldiers/Enemy.h"
#include "src/Entities/stick/Palo_btn.h"
#include "src/Entities/stick/Palo_item.h"
#include "src/States/results/FinalPopupState.h"
#include "src/States/level/GameState.h"
#include "src/items/Movil.h"
#include "src/resource/Resource.h"
#include "tests/States/level/LevelRig.h"

namespace {

using level_test::LevelRig;

// Lists the members in the order the group visits them, so that tests can compare positions. The
// pointers do not own anything and go stale once the group frees a member.
std::vector<platform::SceneObject*> membersOf(platform::SceneGroup& group) {
    std::vector<platform::SceneObject*> members;
    group.forEachMember([&](platform::SceneObject& member) { members.push_back(&member); });
    return members;
}

// A member that is not found yields members.size(), one past the last index, and not a negative
// marker.
std::ptrdiff_t indexOf(const std::vector<platform::SceneObject*>& members,
                       const platform::SceneObject* member) {
    return std::find(members.begin(), members.end(), member) - members.begin();
}

TEST(LevelBuild, SetsTheSharedStateAndCountersAndStartsTheAmbience) {
    LevelRig rig;
    // The starting values differ from what the level should set, so a counter it failed to reset
    // would show. The 37 coins must come through unchanged.
    World::COINS_COLLECTED = 37;
    World::ENEMIES_COLLECTED = 4;
    World::TOTAL_ENEMIES = 0;
    rig.data->setLEVEL_COMPLETE(true);

    GameState& level = rig.enterLevel();

    EXPECT_EQ(rig.data->GAMESTATE(), &level);
    EXPECT_EQ(World::GAMESTATE, &level);
    EXPECT_EQ(World::ENEMIES_COLLECTED, 0u);
    EXPECT_EQ(World::TOTAL_ENEMIES, 15u);
    EXPECT_EQ(World::COINS_COLLECTED, 37u) << "the score carries over until the results screen resets it";
    EXPECT_FALSE(rig.data->LEVEL_COMPLETE());
    EXPECT_EQ(rig.data->CURRENT_FINALBOSS(), nullptr);
    EXPECT_EQ(rig.engine.frameRate(), 60);

    ASSERT_NE(rig.data->PLAYER(), nullptr);
    // The player starts on tile column 29, and tiles are 32 pixels wide: x is 928.
    EXPECT_FLOAT_EQ(rig.data->PLAYER()->x, 29 * 32);
    EXPECT_TRUE(level.sGroup().contains(*rig.data->PLAYER()));
    ASSERT_NE(rig.data->PALO_ITEM(), nullptr);
    EXPECT_TRUE(level.itemsGroup().contains(*rig.data->PALO_ITEM()));
    EXPECT_NE(rig.data->PALO_BRUNO(), nullptr);
    EXPECT_EQ(World::MOCHILA, level.mochila);
    EXPECT_TRUE(items::Inventory::getInstance().status(items::Movil::KEY, items::Movil::FOUND));

    EXPECT_TRUE(rig.played(resource::Resource::AMBIENTE_FX));
    EXPECT_TRUE(rig.audio.lastPlayback().playing());
}

TEST(LevelBuild, TheStickLiesAtARowOfItsTable) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        LevelRig rig;
        // Has to come before the level is entered, because the stick's row is drawn while the
        // level is built.
        rig.random.reseed(seed);
        rig.enterLevel();
        const Palo_item& stick = *rig.data->PALO_ITEM();
        // Comparing floats exactly works here: a tile index times 32 is a whole number that a
        // float holds without rounding.
        const bool atARow =
            std::any_of(World::PALO_POSITIONS_LEVEL1.begin(), World::PALO_POSITIONS_LEVEL1.end(),
                        [&](const World::TilePosition& tile) {
                            return stick.x == tile.column * 32.0f && stick.y == tile.row * 32.0f;
                        });
        EXPECT_TRUE(atARow) << "seed " << seed;
        EXPECT_EQ(stick.positions.size(), World::PALO_POSITIONS_LEVEL1.size());
    }
}

// Finds the first member that is a T or derives from it, or null if there is none. Members of
// nested groups are not searched.
template <class T>
T* firstOfType(platform::SceneGroup& group) {
    T* found = nullptr;
    group.forEachMember([&](platform::SceneObject& member) {
        // The visit runs on to the last member, so this test is what keeps a later match from
        // replacing the first.
        if (found == nullptr) {
            found = dynamic_cast<T*>(&member);
        }
    });
    return found;
}

// The picture's rectangle in the town when drawn by an unmoved camera at zoom 1.
platform::Rect drawnRect(platform::SceneObject& object) {
    platform::RecordingRenderer renderer;
    const platform::ViewCamera camera(800, 480);
    object.draw(renderer, camera);
    const auto calls = renderer.callsOf(platform::RecordingRenderer::Call::Kind::Texture);
    // A failed EXPECT does not leave the function, so the next line still has to cope with an
    // empty list before it calls front().
    EXPECT_EQ(calls.size(), 1u);
    return calls.empty() ? platform::Rect{} : calls.front().target;
}

// A drawing scale works from the picture's top-left corner, which stays where the placement puts
// it: the ally's frame 25 left of and 20 above its box, the fight cloud's 36 above the soldier's
// place, the stick pick-up's on its tile.
TEST(LevelBuild, PicturesDrawnAtAScaleGrowFromTheirPlacedTopLeftCorner) {
    LevelRig rig;
    GameState& level = rig.enterAndCloseHelp();
    Enemy& soldier = *firstOfType<Enemy>(level.sGroup());
    // Copied before the fight, so that the cloud's expected place does not depend on the soldier
    // object still being there afterwards.
    const platform::Point soldierAt{soldier.x, soldier.y};
    // Two pixels off the soldier's corner makes the boxes overlap, and the next frame's collision
    // work then starts the fight.
    level.ralvo()->placeAt(soldier.x + 2, soldier.y + 2);
    rig.frame();
    rig.closePopups();
    ralvoBritishFight* cloud = firstOfType<ralvoBritishFight>(level.sGroup());
    ASSERT_NE(cloud, nullptr) << "the dog fought the soldier";
    Spanish& ally = *firstOfType<Spanish>(level.sGroup());
    Palo_item& stick = *rig.data->PALO_ITEM();

    struct Case {
        const char* name;
        platform::SceneObject* object;
        platform::Rect expected;
    };
    // Expected sizes are the frame times the scale: 145.2 x 100.1 for the ally, 71.5 x 93.6 for
    // the cloud and 33 x 25.2 for the stick. Scaling about the centre would also shift x and y,
    // which is why the corner is compared too.
    const Case cases[] = {
        {"ally", &ally, {ally.x - 25, ally.y - 20, 132 * 1.1f, 91 * 1.1f}},
        {"fight cloud", cloud, {soldierAt.x, soldierAt.y - 36, 55 * 1.3f, 72 * 1.3f}},
        {"stick pick-up", &stick, {stick.x, stick.y, 55 * 0.6f, 42 * 0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::Rect drawn = drawnRect(*c.object);
        EXPECT_NEAR(drawn.x, c.expected.x, 0.01);
        EXPECT_NEAR(drawn.y, c.expected.y, 0.01);
        EXPECT_NEAR(drawn.w, c.expected.w, 0.01);
        EXPECT_NEAR(drawn.h, c.expected.h, 0.01);
    }
}

TEST(LevelBuild, MembersStandInTheLevelsOrderOfUpdateAndPainting) {
    LevelRig rig;
    GameState& level = rig.enterLevel();
    const auto members = membersOf(level.members());

    ASSERT_NE(level.collision_map(), nullptr);
    // The layer is hidden, so standing first matters for the order of update and not for what is
    // seen.
    EXPECT_EQ(members.at(0), level.collision_map()) << "the wall layer comes first, under the background";
    EXPECT_FALSE(level.collision_map()->visible);
    EXPECT_EQ(members.at(1), level.background_map);
    EXPECT_EQ(members.at(2), &level.monedas());
    // These are compared pair by pair and not by fixed index, because other members, such as icons
    // and counters, may stand between them.
    const std::vector<const platform::SceneObject*> ordered{
        &level.itemsGroup(), &level.sGroup(), level.head_ico, level.energyBar, World::JOYSTICK->parent()};
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        EXPECT_LT(indexOf(members, ordered[i - 1]), indexOf(members, ordered[i])) << "member " << i;
    }
    // A null here means that something was added after the counter, or that it is no longer a
    // text.
    auto* coinCounter = dynamic_cast<platform::GlyphText*>(members.back());
    ASSERT_NE(coinCounter, nullptr) << "the coin counter is the last member";
    // Before the first frame the text carries no colour mark; the frame's own update writes it
    // with one.
    EXPECT_EQ(coinCounter->text(), "0");

    // The whole list is compared, so an extra control fails the test as much as a wrong order
    // does.
    const auto controls = membersOf(*World::JOYSTICK->parent());
    const std::vector<platform::SceneObject*> expected{World::JOYSTICK, rig.data->PALO_BTN(), World::MOCHILA,
                                                       World::MAPA};
    EXPECT_EQ(controls, expected);
}

TEST(LevelBuild, CameraFollowsThePlayerInsideTheTownAtTheScaleFactorsZoom) {
    // The third number is the scale factor, which the camera takes as its zoom.
    LevelRig rig({1136, 640, 2});
    GameState& level = rig.enterLevel();
    const platform::ViewCamera& camera = rig.engine.camera();
    EXPECT_EQ(camera.target(), rig.data->PLAYER());
    EXPECT_EQ(camera.zoom(), 2);
    // Stops the test here if there are no bounds, since the lines below read through the optional.
    ASSERT_TRUE(camera.bounds().has_value());
    // 2048 pixels are 64 tiles of 32, the same extent as the background picture.
    EXPECT_FLOAT_EQ(camera.bounds()->w, 2048);
    EXPECT_FLOAT_EQ(camera.bounds()->h, 2048);
    EXPECT_FLOAT_EQ(level.background_map->width, 2048);
    ASSERT_NE(GameState::GEM_COLLIDER(), nullptr);
    EXPECT_FLOAT_EQ(GameState::GEM_COLLIDER()->world().w, 2048);
    EXPECT_EQ(GameState::GEM_COLLIDER()->columns(), 10);
}

// One screen size with the button sides expected on it, in screen pixels.
struct HudLayoutCase {
    LevelRig::Size size;
    float controlSide;  // the bag and map buttons' frame
    float stickSide;
};

class HudLayout : public ::testing::TestWithParam<HudLayoutCase> {};

TEST_P(HudLayout, PiecesStandAtTheirScreenPositionsWhateverTheZoom) {
    const HudLayoutCase c = GetParam();
    LevelRig rig(c.size);
    GameState& level = rig.enterLevel();
    // The expected places below come from the unzoomed screen size: the camera's zoom must not
    // enter into them.
    const auto W = static_cast<float>(c.size.width);
    const auto H = static_cast<float>(c.size.height);
    const auto ratio = static_cast<float>(rig.data->SCREEN_RATIO());

    EXPECT_FLOAT_EQ(level.head_ico->x, 10);
    EXPECT_FLOAT_EQ(level.head_ico->y, 10);
    EXPECT_FLOAT_EQ(level.head_ico->scale.x, ratio);
    EXPECT_EQ(level.head_ico->frameWidth(), 54);
    EXPECT_EQ(level.head_ico->animation(), "normal");
    // (10 + 54 + 5) * 1.65 = 113.85: the head icon's x, its frame width and a gap of 5, all
    // multiplied by the bar's scale.
    EXPECT_NEAR(level.energyBar->x, 113.85, 1e-4);
    EXPECT_FLOAT_EQ(level.energyBar->scale.y, 1.65f);
    EXPECT_FALSE(level.head_ico->zoomed);
    // A scroll factor of 0 keeps the icon in place while the camera follows the player.
    EXPECT_FLOAT_EQ(level.head_ico->scrollFactor.x, 0);

    const Controller& joystick = *World::JOYSTICK;
    EXPECT_EQ(joystick.knobOffset(), 20);
    EXPECT_FLOAT_EQ(joystick.Joy().x, 30);
    EXPECT_FLOAT_EQ(joystick.Joy().y, H - (joystick.Joy().height + 30));
    // The knob rests on the centre of its base as long as nothing touches it.
    EXPECT_FLOAT_EQ(joystick.Knob().centre().x, joystick.Joy().centre().x);
    EXPECT_FLOAT_EQ(joystick.Knob().centre().y, joystick.Joy().centre().y);

    const Palo_btn& stick = *rig.data->PALO_BTN();
    EXPECT_FLOAT_EQ(stick.width, c.stickSide);
    // On the 800 x 480 screen this is 800 - 130 = 670, and y is 480 - 250 = 230.
    EXPECT_FLOAT_EQ(stick.x, W - (c.stickSide + 30));
    EXPECT_FLOAT_EQ(stick.y, H - (c.stickSide + 150));
    const Inventario_btn& bag = *World::MOCHILA;
    EXPECT_FLOAT_EQ(bag.width, c.controlSide);
    // The gap to the right edge grows with the scale factor: 800 - (100 + 140) = 560 at factor 1,
    // but 1136 - (150 + 280) = 706 at factor 2.
    EXPECT_FLOAT_EQ(bag.x, W - (c.controlSide + 140.0f * static_cast<float>(c.size.scaleFactor)));
    EXPECT_FLOAT_EQ(bag.y, H - (c.controlSide + 30));
    EXPECT_TRUE(bag.flipX);
    const Mapa_btn& map = *World::MAPA;
    // The map button lines up with the stick above it and with the bag beside it.
    EXPECT_FLOAT_EQ(map.x, stick.x);
    EXPECT_FLOAT_EQ(map.y, bag.y);
    EXPECT_FLOAT_EQ(map.alpha, 0) << "no map owned yet";
}

// One size for each scale factor from 1 to 3. The sides grow from factor 1 to 2 and then stay at
// 150 and 200.
INSTANTIATE_TEST_SUITE_P(Sizes, HudLayout,
                         ::testing::Values(HudLayoutCase{{800, 480, 1}, 100, 100},
                                           HudLayoutCase{{1136, 640, 2}, 150, 200},
                                           HudLayoutCase{{2048, 1536, 3}, 150, 200}));

TEST(LevelBuild, EnemyAndCoinCountersStandBesideTheirIcons) {
    LevelRig rig({1136, 640, 2});
    GameState& level = rig.enterLevel();
    const auto members = membersOf(level.members());
    const level_test::HudCounters counters = level_test::hudCounters(level);
    ASSERT_NE(counters.enemies, nullptr);
    ASSERT_NE(counters.coins, nullptr);
    EXPECT_EQ(counters.enemies->text(), "@[255,255,0]15");
    EXPECT_FLOAT_EQ(counters.enemies->x, 1136 - 120 - 40);
    EXPECT_FLOAT_EQ(counters.enemies->y, 25);

    // The icon is the last member but one, directly before the coin counter, so adding a member at
    // the end of the level breaks this lookup.
    const auto* coinIcon = dynamic_cast<const platform::SheetSprite*>(members.at(members.size() - 2));
    ASSERT_NE(coinIcon, nullptr);
    EXPECT_FLOAT_EQ(coinIcon->x, level.energyBar->x + 8 + 20);
    EXPECT_FLOAT_EQ(coinIcon->y, 5);
    // With a width of 0 the next check would pass without showing that the counter clears the
    // picture.
    EXPECT_GT(coinIcon->width, 0);
    EXPECT_FLOAT_EQ(counters.coins->x, coinIcon->x + coinIcon->width + 40);
    EXPECT_FLOAT_EQ(counters.coins->y, 25);
}

TEST(LevelBuild, ASecondLevelStartsItsCountersAfreshAndKeepsTheScore) {
    LevelRig rig;
    rig.enterLevel();
    // Leftovers as a played level might leave them; the second level must overwrite the first two.
    World::ENEMIES_COLLECTED = 3;
    World::TOTAL_ENEMIES = 2;
    World::COINS_COLLECTED = 0;
    rig.engine.screens().pop();
    rig.frame();
    rig.enterLevel();
    EXPECT_EQ(World::ENEMIES_COLLECTED, 0u);
    EXPECT_EQ(World::TOTAL_ENEMIES, 15u);
    EXPECT_EQ(World::COINS_COLLECTED, 0u);
}

TEST(LevelEnd, DestroyEndsTheLevelOnceAndShowsTheEndOfLevelPictureOverIt) {
    LevelRig rig;
    // With the help picture closed, the level is alone on the screen stack, so a size of 2 below
    // means the level and the end picture.
    GameState& level = rig.enterAndCloseHelp();
    World::COINS_COLLECTED = 12;

    level.destroy();

    EXPECT_TRUE(level.ended());
    EXPECT_NE(dynamic_cast<FinalPopupState*>(rig.top()), nullptr);
    EXPECT_EQ(rig.engine.screens().size(), 2u) << "the level stays beneath the picture";
    EXPECT_EQ(World::COINS_COLLECTED, 12u) << "the score is kept for the results screen";
    EXPECT_TRUE(rig.played(resource::Resource::AMBIENTE_FX));
    EXPECT_FALSE(rig.playing(resource::Resource::AMBIENTE_FX)) << "the ambience stopped";

    // Counted after the first end, so that any sound started by the second call would show.
    const std::size_t playbacks = rig.audio.playbackCount();
    level.destroy();
    EXPECT_EQ(rig.engine.screens().size(), 2u) << "a second end changes nothing";
    EXPECT_EQ(rig.audio.playbackCount(), playbacks);
}

TEST(LevelEnd, DisposalDropsTheControlsListenersAndTheFreedLevelLeavesNoHolders) {
    LevelRig rig;
    // Taken before the level exists, so listeners the rig itself may have are not charged to the
    // level.
    const std::size_t listenersBefore = rig.engine.stageTouch().listenerCount();
    GameState& level = rig.enterLevel();
    // Shows that the level does add listeners; without it, the equality after dispose() could hold
    // for nothing.
    EXPECT_GT(rig.engine.stageTouch().listenerCount(), listenersBefore);

    level.dispose();
    EXPECT_EQ(rig.engine.stageTouch().listenerCount(), listenersBefore);

    rig.engine.screens().pop();
    // The level reference must not be used from here on, as the popped level is gone after this
    // frame.
    rig.frame();
    // These pointers are shared and not owned, so they have to be null once the objects they named
    // are freed.
    EXPECT_EQ(World::JOYSTICK, nullptr);
    EXPECT_EQ(World::MOCHILA, nullptr);
    EXPECT_EQ(rig.data->PALO_BTN(), nullptr);
    EXPECT_EQ(rig.data->PLAYER(), nullptr);
    HudLock::lock();  // nothing left to lock, and nothing to crash on
    HudLock::unlock();
}

TEST(LevelBuild, AnUnreadableTownMapBuildsTheLevelWithoutWalls) {
    LevelRig rig;
    // The text breaks off inside the JSON, so it cannot be parsed. It is put in place before the
    // level is entered, because the map is read while building.
    rig.assets.addText(resource::Resource::LEVEL1_COLLISION_JSON.packName, "{\"layers\": 7");
    GameState& level = rig.enterLevel();
    EXPECT_EQ(level.collision_map(), nullptr);
    // Runs some frames as well, because the collision work must also cope with the null wall
    // layer.
    rig.frames(3);
    EXPECT_NE(rig.data->PLAYER(), nullptr);
}

}  // namespace
