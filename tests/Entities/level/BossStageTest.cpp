/*
 * Drives the level from the town to the boss arena and checks what the switch changes. A test
 * brings World::TOTAL_ENEMIES to 0, runs one frame so that the level notices it, then looks at the
 * messages, walls, Hud, player, stick or group members. The count, the inventory and GlobalData
 * are shared state outside the level, so a test sets the values it depends on. Two messages cover
 * the level after the switch, and each needs a tap and a frame before play goes on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/GlyphText.h"
#include "platform/scene/TileLayer.h"
#include "src/Entities/townsfolk/Asustado.h"
#include "src/Entities/level/BossStage.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/soldiers/Bully1.h"
#include "src/Entities/props/CarroBarriles.h"
#include "src/Entities/props/Npc.h"
#include "src/Entities/stick/Palo_btn.h"
#include "src/Entities/stick/Palo_item.h"
#include "src/Entities/dog/Ralvo.h"
#include "src/Entities/townsfolk/Voluntario.h"
#include "src/Entities/level/sortedGroup.h"
#include "src/GlobalData.h"
#include "src/Entities/grid/CollisionMap.h"
#include "src/States/level/GameState.h"
#include "src/States/PopupState.h"
#include "src/World.h"
#include "src/items/Palo.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource.h"
#include "src/resource/Resource_lv1.h"
#include "tests/States/level/LevelRig.h"
#include "tests/Entities/level/ReactionsLevel.h"

namespace {

using level_test::fixtureMap;
using level_test::LevelRig;
using reactions_test::plays;

// The rig files the arena's text under this same pack name, so the map and the resource stay
// matched if the resource is renamed.
const std::string kArenaMap(resource::Resource_lv1::LEVEL1_COLLISION_JSON_FINAL.packName);

// The level with a small arena map whose one wall stands at tile (3, 4).
class BossStageTest : public ::testing::Test {
  protected:
    // The members below are initialised before this body runs, so the level is already running
    // when the arena text is added. It has to be there only by the time a test opens the boss
    // stage.
    BossStageTest() { rig.assets.addText(kArenaMap, fixtureMap(8, 8, {{3, 4}})); }

    // Every soldier gone: the next frame opens the boss stage.
    void lastSoldierGone() {
        // Setting the count to 1 first makes a single removal reach 0, however many soldiers the
        // level began with. The stage does not open inside the call, so a frame must follow.
        World::TOTAL_ENEMIES = 1;
        World::enemyRemoved();
    }
    // Gives "" both when the top screen is no popup and when the popup has no text, so a wrong
    // screen shows up as a failed comparison instead of a crash.
    std::string topMessage() {
        auto* popup = dynamic_cast<PopupState*>(rig.top());
        return popup != nullptr && popup->messageText() != nullptr ? popup->messageText()->text() : "";
    }
    // The Hud's counters: their texts start with the yellow colour code.
    int hudCounters() {
        // Walks the level's own members and picks the counters by their colour prefix; members
        // that are no text, or text in another colour, add 0.
        int count = 0;
        level.members().forEachMember([&](platform::SceneObject& member) {
            auto* text = dynamic_cast<platform::GlyphText*>(&member);
            count += text != nullptr && text->text().starts_with("@[255,255,0]") ? 1 : 0;
        });
        return count;
    }
    bool onAnArenaPlace(const Palo_item& stick) const {
        return std::any_of(World::PALO_POSITIONS_FINAL_LEVEL1.begin(),
                           World::PALO_POSITIONS_FINAL_LEVEL1.end(), [&](const World::TilePosition& tile) {
                               // Exact comparison is sound here: a tile number times 32 is a small
                               // whole number, which a float holds exactly. Column 3 gives 96, and
                               // a stick even one pixel off does not match.
                               return stick.x == tile.column * 32.0f && stick.y == tile.row * 32.0f;
                           });
    }
    bool ownsStick() const {
        return items::Inventory::getInstance().status(items::Palo::KEY, items::Palo::FOUND);
    }

    // Must stay declared before level, whose initialiser calls into it; members are initialised in
    // the order of declaration.
    LevelRig rig;
    GameState& level = rig.enterAndCloseHelp();
};

TEST_F(BossStageTest, OpensAtTheStartOfTheFrameAfterTheLastRemovalsAndNeverAgain) {
    World::TOTAL_ENEMIES = 2;
    // Three removals from 2 go 2, 1, 0, 0. The third one matters because the count is unsigned and
    // would wrap to a huge number if it were lowered below 0.
    for (int removal = 0; removal < 3; ++removal) {
        World::enemyRemoved();
    }
    EXPECT_EQ(World::TOTAL_ENEMIES, 0u) << "a removal at 0 leaves it at 0";
    EXPECT_FALSE(level.final_boss);

    rig.frame();
    EXPECT_TRUE(level.final_boss);
    EXPECT_EQ(plays(rig, resource::Resource::LEVEL_UP), 2) << "once by the switch, once by the boss";
    EXPECT_EQ(rig.engine.screens().size(), 3u) << "the level under two messages";

    // Both messages are closed and 30 more frames run with the count still at 0. The sound count
    // staying at 2 shows that a count of 0 alone does not start the switch again.
    rig.tap(400, 240);
    rig.frame();
    rig.tap(400, 240);
    rig.frames(30);
    EXPECT_EQ(rig.top(), &level);
    EXPECT_EQ(plays(rig, resource::Resource::LEVEL_UP), 2) << "the switch runs once";
}

TEST_F(BossStageTest, TheMessagesAreReadInTheirOrderOneTouchEach) {
    lastSoldierGone();
    rig.frame();

    // The praise lies on top of the boss message, so closing it uncovers the other one. A frame
    // follows each tap before the top screen is read again.
    EXPECT_EQ(topMessage(), "¡¡ Bien hecho !!\nHaz capturado a todos los\nenemigos.");
    rig.tap(400, 240);
    rig.frame();
    EXPECT_EQ(topMessage(), "¡¡ Ahora derrota al Inglés !!");
    rig.tap(400, 240);
    rig.frame();
    EXPECT_EQ(rig.top(), &level);
}

TEST_F(BossStageTest, TheArenaWallsTakeOverTheWallTestAndTheGrid) {
    // Kept from before the switch so that the new wall layer can be told from the old one by
    // address.
    platform::TileLayer* townWalls = level.collision_map();
    ASSERT_NE(townWalls, nullptr);
    lastSoldierGone();
    rig.frame();

    ASSERT_NE(level.collision_map(), nullptr);
    EXPECT_NE(level.collision_map(), townWalls);
    EXPECT_TRUE(level.members().contains(*townWalls)) << "the town's layer stays, hidden";
    EXPECT_FALSE(level.members().contains(*level.collision_map())) << "the arena's is not a member";
    // The grid is indexed by row first, so the wall at column 3, row 4 is grid[4][3]. The size of
    // 8 is the row count of the arena text added by the fixture.
    const LevelGrid& grid = *GameState::levelMap().collisionGrid();
    ASSERT_EQ(grid.size(), 8u);
    EXPECT_EQ(grid[4][3], 1u);
}

TEST_F(BossStageTest, TheHudShowsTheBossInsteadOfTheSoldiersAndTheCoinLabelGoes) {
    EXPECT_EQ(hudCounters(), 2) << "soldiers and coins";
    platform::GlyphText* coinLabel = level.coinText();
    ASSERT_NE(coinLabel, nullptr);
    lastSoldierGone();
    rig.frame();

    EXPECT_EQ(hudCounters(), 1) << "only the coins are left";
    EXPECT_EQ(level.coinText(), nullptr);
    bool labelKept = false;
    // Only addresses are compared, because the label may already be destroyed and coinLabel must
    // not be dereferenced after the switch.
    level.members().forEachMember([&](platform::SceneObject& member) { labelKept |= &member == coinLabel; });
    EXPECT_FALSE(labelKept);
    ASSERT_NE(level.bully_ico, nullptr);
    ASSERT_NE(level.bullyEnergyBar, nullptr);
    // The icon stands at 800 - 110 = 690 and the bar 20 pixels to its left, at 670.
    EXPECT_FLOAT_EQ(level.bully_ico->x, 800 - 110);
    EXPECT_FLOAT_EQ(level.bullyEnergyBar->x, level.bully_ico->x - 20);
    EXPECT_EQ(level.bullyEnergyBar->animation(), "100");
    EXPECT_EQ(level.bullyEnergyBar->frameWidth(), 11);
}

TEST_F(BossStageTest, ThePlayerStartsTheArenaAtItsPlaceWithFullEnergy) {
    Bruno& player = *rig.data->PLAYER();
    // A value below full energy, so that the 100 read after the switch proves a refill.
    player.ENERGY = 30;
    lastSoldierGone();
    rig.frame();

    // Tile column 18 and row 29 at 32 pixels a tile: 18 * 32 = 576 and 29 * 32 = 928.
    EXPECT_FLOAT_EQ(player.x, 576);
    EXPECT_FLOAT_EQ(player.y, 928);
    EXPECT_EQ(player.ENERGY, 100);
}

TEST_F(BossStageTest, AStickLyingInTheTownComesBackAtAnArenaPlace) {
    Palo_item& stick = *rig.data->PALO_ITEM();
    lastSoldierGone();
    rig.frame();

    EXPECT_EQ(stick.positions.size(), 3u);
    EXPECT_TRUE(onAnArenaPlace(stick));
    EXPECT_FALSE(ownsStick());
    EXPECT_FALSE(rig.data->PALO_BTN()->enabled);
}

TEST_F(BossStageTest, AStickInTheHandBreaksAndThePlayerLosesItsPicture) {
    Palo_item& stick = *rig.data->PALO_ITEM();
    Bruno& player = *rig.data->PLAYER();
    // Laying the stick on the player makes the next frame pick it up. The two assertions after it
    // stop the test if that fails, since the later checks for a lost stick would then pass without
    // proving anything.
    stick.placeAt(player.x, player.y);
    rig.frame();
    ASSERT_TRUE(ownsStick());
    ASSERT_TRUE(rig.data->PALO_BTN()->enabled);

    lastSoldierGone();
    rig.frame();

    EXPECT_FALSE(ownsStick());
    EXPECT_FALSE(rig.data->PALO_BTN()->enabled);
    EXPECT_TRUE(rig.data->PALO_BTN()->hasEffects()) << "the button blinks as a spent stick's does";
    EXPECT_TRUE(onAnArenaPlace(stick));
    EXPECT_FALSE(player.hasPalo);
}

// Counts the members that are a Kind or derive from it. It does not look at exists, so a member
// marked as gone but still in the group is counted too.
template <class Kind>
int membersOf(sortedGroup& group) {
    int count = 0;
    group.forEachMember(
        [&](platform::SceneObject& member) { count += dynamic_cast<Kind*>(&member) != nullptr ? 1 : 0; });
    return count;
}

TEST_F(BossStageTest, TheBossAndTheArenaDecorComeAndTheTownHelpersGo) {
    Asustado& runaway = level.sGroup().add(std::make_unique<Asustado>(17, 35, 63, 35));
    // Counts taken before the switch let the test check the 7 stacks and 1 cart that are added,
    // whatever number the town already holds.
    const int stacks = membersOf<Npc>(level.sGroup());
    const int carts = membersOf<CarroBarriles>(level.sGroup());
    lastSoldierGone();
    rig.frame();

    // Being in the group and being its only Bully1 together show that the registered boss is the
    // one on stage, with no second copy.
    Bully1* boss = rig.data->CURRENT_FINALBOSS();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(level.sGroup().contains(*boss));
    EXPECT_EQ(membersOf<Bully1>(level.sGroup()), 1);
    EXPECT_EQ(membersOf<Npc>(level.sGroup()), stacks + 7);
    EXPECT_EQ(membersOf<CarroBarriles>(level.sGroup()), carts + 1);
    EXPECT_FALSE(runaway.exists);
    ASSERT_NE(level.voluntario, nullptr);
    EXPECT_FALSE(level.voluntario->exists);
    ASSERT_NE(level.ralvo(), nullptr);
    EXPECT_FALSE(level.ralvo()->exists);
}

}  // namespace
