/*
 * Runs the level through LevelRig and checks where its coins, treasures, chests and barrels stand,
 * what they pay and how long their value labels and finds stay. Each test enters a level, looks
 * objects up by type in the level's groups, puts the player on one or starts its animation, and
 * then advances frames. Results are read from World::COINS_COLLECTED, the inventory flags, the
 * sounds played and the group members. enterLevel leaves the help picture covering the level,
 * while enterAndCloseHelp gives a level that is already in play, so tests of timers start with the
 * latter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/ParticleBurst.h"
#include "platform/text/GlyphFont.h"
#include "platform/text/GlyphText.h"
#include "src/Entities/hud/Controller.h"
#include "src/Entities/hud/Mapa_btn.h"
#include "src/Entities/level/sortedGroup.h"
#include "src/Entities/pickups/BarrilRoto.h"
#include "src/Entities/pickups/Botella_item.h"
#include "src/Entities/pickups/Cofre.h"
#include "src/Entities/pickups/Coin.h"
#include "src/Entities/pickups/Espadin_item.h"
#include "src/Entities/pickups/Fulano_item.h"
#include "src/Entities/pickups/Hacha_item.h"
#include "src/Entities/pickups/Jarron_item.h"
#include "src/Entities/pickups/Llave_item.h"
#include "src/Entities/pickups/Mapa_item.h"
#include "src/Entities/pickups/Pistolon_item.h"
#include "src/Entities/pickups/Reloj_item.h"
#include "src/Entities/pickups/Sable_item.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/stick/Palo_item.h"
#include "src/States/level/GameState.h"
#include "src/States/PopupState.h"
#include "src/items/Hacha.h"
#include "src/items/Movil.h"
#include "src/items/Palo.h"
#include "src/resource/Resource.h"
#include "tests/States/level/LevelRig.h"

namespace {

using level_test::LevelRig;

// Keeps the members whose dynamic type is T or derives from it, in the group's own order. Tests
// lean on that order when they take front() or match the i-th object to the i-th table entry. The
// pointers are borrowed, so they are good only while the objects live.
template <class T>
std::vector<T*> all(platform::SceneGroup& group) {
    std::vector<T*> found;
    group.forEachMember([&](platform::SceneObject& member) {
        if (auto* wanted = dynamic_cast<T*>(&member)) {
            found.push_back(wanted);
        }
    });
    return found;
}

// Each member passes the cast to its own base class, so this is the complete list, and positions
// in it can be compared through indexOf.
std::vector<platform::SceneObject*> membersOf(platform::SceneGroup& group) {
    return all<platform::SceneObject>(group);
}

// An object that is not in the list gives members.size(), which is greater than the index of any
// real member.
std::ptrdiff_t indexOf(const std::vector<platform::SceneObject*>& members,
                       const platform::SceneObject* member) {
    return std::find(members.begin(), members.end(), member) - members.begin();
}

// By address, so a label already freed can be asked about.
bool isMember(platform::SceneGroup& group, const platform::SceneObject* object) {
    const std::vector<platform::SceneObject*> members = membersOf(group);
    return std::find(members.begin(), members.end(), object) != members.end();
}

// Coordinates are cut to whole pixels and then divided by 32, so any point inside a tile maps to
// that tile: x = 100.7 becomes 100 and then column 3.
World::TilePosition tileOf(const platform::SceneObject& object) {
    return {static_cast<int>(object.x) / 32, static_cast<int>(object.y) / 32};
}

// Gives tiles a strict order, by column and then by row, which std::set and std::sort need. Column
// 2, row 9 comes before column 3, row 1, and two tiles count as equal only when both numbers
// match.
struct ByTile {
    bool operator()(const World::TilePosition& a, const World::TilePosition& b) const {
        return a.column != b.column ? a.column < b.column : a.row < b.row;
    }
};
using TileSet = std::set<World::TilePosition, ByTile>;

// The treasure's item name when the object is one of the seven, else empty.
std::string treasureName(platform::SceneObject& object) {
    if (dynamic_cast<Hacha_item*>(&object)) return "Hacha";
    if (dynamic_cast<Espadin_item*>(&object)) return "Espadin";
    if (dynamic_cast<Pistolon_item*>(&object)) return "Pistolon";
    if (dynamic_cast<Reloj_item*>(&object)) return "Reloj";
    if (dynamic_cast<Sable_item*>(&object)) return "Sable";
    if (dynamic_cast<Botella_item*>(&object)) return "Botella";
    if (dynamic_cast<Jarron_item*>(&object)) return "Jarron";
    return {};
}

// Looks exactly one level down: it adds up the bursts held by groups that are themselves members
// of the level. A burst placed directly among the level's members would not be counted.
int liveParticles(GameState& level) {
    int live = 0;
    for (auto* group : all<platform::SceneGroup>(level.members())) {
        for (auto* burst : all<platform::ParticleBurst>(*group)) {
            live += burst->liveParticles();
        }
    }
    return live;
}

// An item missing from the inventory reads as 99, which differs from the 0 and 3 the tests expect,
// so a missing entry fails the comparison and does not pass as "not found yet".
std::uint32_t flags(std::string_view key) {
    const items::GameObject* entry = items::Inventory::getInstance().get(key);
    return entry != nullptr ? entry->bitFlag().flags() : 99u;
}

// The level with digit fonts for its value labels.
class MoneyInLevel : public ::testing::Test {
  protected:
    // The fonts must be in place before a test enters its level, because the labels are checked
    // against these very pointers.
    void SetUp() override {
        World::P8_FONT18 = font(18);
        World::P8_FONT32 = font(32);
    }
    // World's font pointers outlive a single test, while the fonts were built on this fixture's
    // renderer. TearDown runs before the fixture's members are destroyed, so World lets go of them
    // while the rig still exists.
    void TearDown() override {
        World::P8_FONT18.reset();
        World::P8_FONT32.reset();
    }
    std::shared_ptr<platform::GlyphFont> font(int size) {
        static const std::uint8_t face[] = {1};
        return std::make_shared<platform::GlyphFont>(rig.renderer, rig.fonts, face, size, U" 0123456789.");
    }
    Bruno& player() { return *rig.data->PLAYER(); }
    // The player steps onto the level's first chest, which opens in that frame.
    Cofre& openFirstChest(GameState& level) {
        Cofre& chest = *all<Cofre>(level.itemsGroup()).front();
        // Five pixels in from the corner makes the two boxes overlap, so a single frame is enough
        // for the touch.
        player().placeAt(chest.x + 5, chest.y + 5);
        rig.frame();
        // ASSERT_EQ cannot be used here, because its early return works only in functions
        // returning void.
        EXPECT_EQ(chest.STATE, 1u);
        return chest;
    }

    LevelRig rig;
};

TEST_F(MoneyInLevel, TheTownGetsItsCoinsTreasuresChestsAndBarrelsWithTheirFinds) {
    const std::vector<std::string> treasureOrder{"Hacha", "Espadin", "Pistolon", "Reloj",
                                                 "Sable", "Botella", "Jarron"};
    // Gathers the one barrel spot left empty in each seed's level, to be compared after the loop.
    TileSet bareSpots;
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        // This local rig hides the fixture's member, so every seed starts from a fresh level.
        // Reseeding has to come before enterLevel, since the placements are already made when it
        // returns.
        LevelRig rig;
        rig.random.reseed(seed);
        GameState& level = rig.enterLevel();

        const std::vector<Coin*> coins = all<Coin>(level.monedas());
        ASSERT_EQ(coins.size(), World::COINS_POSITIONS_LEVEL1.size());
        for (std::size_t i = 0; i < coins.size(); ++i) {
            EXPECT_EQ(tileOf(*coins[i]), World::COINS_POSITIONS_LEVEL1[i]);
        }

        const std::vector<platform::SceneObject*> items = membersOf(level.itemsGroup());
        std::vector<std::string> treasures;
        // Starts with the spots no treasure took and gains one spot per treasure below. Three left
        // over plus seven used must give back the table of ten, so a spot used twice or lost shows
        // up as a difference.
        std::vector<World::TilePosition> spots(level.tmpPos().begin(), level.tmpPos().end());
        std::ptrdiff_t lastTreasure = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string name = treasureName(*items[i]);
            if (!name.empty()) {
                treasures.push_back(name);
                spots.push_back(tileOf(*items[i]));
                // tileOf drops any remainder, so this separately requires x to lie exactly on the
                // tile's left edge, for example 96 for column 3.
                EXPECT_EQ(items[i]->x, static_cast<float>(tileOf(*items[i]).column * 32)) << name;
                lastTreasure = static_cast<std::ptrdiff_t>(i);
            }
        }
        EXPECT_EQ(treasures, treasureOrder);
        EXPECT_EQ(level.tmpPos().size(), 3u) << "seven of the ten spots are drawn";
        std::vector<World::TilePosition> table(World::ITEMS_POSITIONS_LEVEL1.begin(),
                                               World::ITEMS_POSITIONS_LEVEL1.end());
        // The spots are drawn at random, so both lists are sorted before they are compared.
        std::sort(spots.begin(), spots.end(), ByTile{});
        std::sort(table.begin(), table.end(), ByTile{});
        EXPECT_EQ(spots, table) << "every treasure on its own spot, the spots left in tmpPos";

        const std::vector<Cofre*> chests = all<Cofre>(level.itemsGroup());
        ASSERT_EQ(chests.size(), World::COFRES_LEVEL1.size());
        for (std::size_t i = 0; i < chests.size(); ++i) {
            EXPECT_EQ(tileOf(*chests[i]), World::COFRES_LEVEL1[i]);
            // Every chest comes after the last treasure in the items group.
            EXPECT_GT(indexOf(items, chests[i]), lastTreasure);
            EXPECT_EQ(chests[i]->STATE, 0u);
        }

        const std::vector<BarrilRoto*> barrels = all<BarrilRoto>(level.sGroup());
        ASSERT_EQ(barrels.size(), 10u);
        // Each barrel strikes its tile off this set. A second barrel on the same tile, or one off
        // the table, makes erase return 0. Ten barrels leave one tile of the table unused.
        TileSet left(World::BARRILES_ROTOS_LEVEL1.begin(), World::BARRILES_ROTOS_LEVEL1.end());
        int plans = 0, keys = 0, men = 0;
        for (BarrilRoto* barrel : barrels) {
            EXPECT_EQ(left.erase(tileOf(*barrel)), 1u) << "one barrel per spot of the table";
            if (barrel->item == nullptr) {
                continue;
            }
            // A comparison adds 1 when the find has that type and 0 otherwise, so the three
            // counters together tell which finds were handed out.
            plans += dynamic_cast<Mapa_item*>(barrel->item) != nullptr;
            keys += dynamic_cast<Llave_item*>(barrel->item) != nullptr;
            men += dynamic_cast<Fulano_item*>(barrel->item) != nullptr;
            EXPECT_TRUE(level.sGroup().contains(*barrel->item));
            EXPECT_FLOAT_EQ(barrel->item->x, barrel->x);
            EXPECT_FLOAT_EQ(barrel->item->y, barrel->y);
        }
        EXPECT_EQ(plans + keys + men, 3);
        EXPECT_EQ(plans, 1);
        EXPECT_EQ(keys, 1);
        EXPECT_EQ(men, 1);
        // Must stop the test on failure, because the next line dereferences begin(), which is
        // invalid for an empty set.
        ASSERT_EQ(left.size(), 1u);
        bareSpots.insert(*left.begin());

        for (std::string_view key :
             {"items.Mapa", "items.Llave", "items.Hacha", "items.Espadin", "items.Pistolon", "items.Reloj",
              "items.Sable", "items.Botella", "items.Jarron"}) {
            EXPECT_EQ(flags(key), 0u) << key;
        }
        EXPECT_EQ(flags(items::Movil::KEY), 3u);
    }
    EXPECT_GT(bareSpots.size(), 1u) << "the bare spot changes from one level to the next";
}

// Checks position in the level's member list as well as place on screen: chest labels come after
// the coins and before the items group, barrel labels after sGroup and before the coin counter's
// text. Chest labels stand 42 pixels above their chest, barrel labels at the barrel's own corner.
TEST_F(MoneyInLevel, TheValueLabelsJoinTheLevelEmptyWhereTheirOwnersStand) {
    GameState& level = rig.enterLevel();
    const std::vector<platform::SceneObject*> members = membersOf(level.members());

    for (Cofre* chest : all<Cofre>(level.itemsGroup())) {
        ASSERT_NE(chest->msgText, nullptr);
        EXPECT_EQ(chest->msgText->font(), World::P8_FONT32.get());
        EXPECT_EQ(chest->msgText->text(), "");
        EXPECT_FLOAT_EQ(chest->msgText->x, chest->x);
        EXPECT_FLOAT_EQ(chest->msgText->y, chest->y - 42);
        EXPECT_GT(indexOf(members, chest->msgText), indexOf(members, &level.monedas()));
        EXPECT_LT(indexOf(members, chest->msgText), indexOf(members, &level.itemsGroup()));
    }
    for (BarrilRoto* barrel : all<BarrilRoto>(level.sGroup())) {
        ASSERT_NE(barrel->msgText, nullptr);
        EXPECT_EQ(barrel->msgText->font(), World::P8_FONT18.get());
        EXPECT_EQ(barrel->msgText->text(), "");
        EXPECT_FLOAT_EQ(barrel->msgText->x, barrel->x);
        EXPECT_FLOAT_EQ(barrel->msgText->y, barrel->y);
        EXPECT_GT(indexOf(members, barrel->msgText), indexOf(members, &level.sGroup()));
        EXPECT_LT(indexOf(members, barrel->msgText), indexOf(members, level.coinText()));
    }
}

TEST_F(MoneyInLevel, ACoinAddsOneAndABrokenBarrelPaysAndShowsItsValueOnce) {
    GameState& level = rig.enterAndCloseHelp();
    level_test::leaveTheDogOut(level);
    // The coin starts one pixel to the right of the player's box, so the short walk below is
    // certain to reach it.
    Coin& coin = *all<Coin>(level.monedas()).front();
    // Brought beside the player where he starts, on open ground.
    coin.placeAt(player().x + player().width + 1, player().y);
    const platform::Point joystick = World::JOYSTICK->Joy().centre();
    rig.touch(platform::TouchEvent::Phase::Down, joystick.x + 60, joystick.y);
    rig.frames(10);
    rig.touch(platform::TouchEvent::Phase::Up, joystick.x + 60, joystick.y);
    rig.frame();
    EXPECT_FALSE(coin.exists);
    EXPECT_EQ(World::COINS_COLLECTED, 1u);
    EXPECT_TRUE(rig.played(resource::Resource::COIN_GET));

    items::Inventory::getInstance().toggleState(items::Palo::KEY, items::Palo::FOUND);
    items::Inventory::getInstance().toggleState(items::Palo::KEY, items::Palo::MISSING);
    player().HITTING = true;
    std::vector<BarrilRoto*> barrels = all<BarrilRoto>(level.sGroup());
    // Only a barrel without a find is wanted here. Ten barrels share three finds, so the search
    // always has a match and the iterator can be dereferenced.
    BarrilRoto& barrel =
        **std::find_if(barrels.begin(), barrels.end(), [](BarrilRoto* b) { return !b->item; });
    // Kept aside because barrel.msgText becomes null once the label leaves, and its address is
    // still needed for the membership check.
    platform::GlyphText* label = barrel.msgText;
    player().placeAt(barrel.x + 10, barrel.y + 5);
    rig.frame();
    ASSERT_TRUE(barrel.revisado);
    // The 1 is the coin picked up before; a barrel worth 30 brings the total to 31.
    EXPECT_EQ(World::COINS_COLLECTED, 1u + barrel.valor);
    EXPECT_EQ(label->text(), std::to_string(barrel.valor));
    EXPECT_FLOAT_EQ(label->scale.x, 1.8f);

    // Two seconds are 120 frames, so 125 is just past the end. The player stays on the barrel in
    // his stance all this time, which is what makes the unchanged total proof of a single payment.
    rig.frames(125);
    EXPECT_FALSE(isMember(level.members(), label)) << "the label leaves 2 seconds after the break";
    EXPECT_EQ(barrel.msgText, nullptr);
    EXPECT_EQ(World::COINS_COLLECTED, 1u + barrel.valor) << "a broken barrel pays once";
}

TEST_F(MoneyInLevel, AnOpenedChestShowsItsValueForTwoSecondsOfPlay) {
    GameState& level = rig.enterAndCloseHelp();
    Cofre& chest = openFirstChest(level);
    platform::GlyphText* label = chest.msgText;
    EXPECT_EQ(World::COINS_COLLECTED, chest.valor);
    EXPECT_EQ(label->text(), std::to_string(chest.valor));
    EXPECT_GT(liveParticles(level), 0) << "the coin-shatter bursts at the chest";
    EXPECT_TRUE(rig.played(resource::Resource::COIN_GET));

    // An empty screen on top is enough to cover the level. The 200 frames run under it exceed the
    // label's 120, so the label would be gone if its timer kept counting.
    rig.engine.screens().push(std::make_unique<platform::Screen>());
    rig.frames(200);
    EXPECT_TRUE(isMember(level.members(), label)) << "an overlay stops the chest's timer";
    rig.engine.screens().pop();
    // The two steps bracket the end of the timer: 110 frames of play are short of 120, and 110 +
    // 15 = 125 are past it.
    rig.frames(110);
    EXPECT_TRUE(isMember(level.members(), label));
    rig.frames(15);
    EXPECT_FALSE(isMember(level.members(), label));
    EXPECT_EQ(chest.msgText, nullptr);
    EXPECT_EQ(World::COINS_COLLECTED, chest.valor);
}

TEST_F(MoneyInLevel, TheChestsTimerStartedInItsOwnUpdateCountsTheFramesAfterIt) {
    GameState& level = rig.enterAndCloseHelp();
    platform::GlyphText* label = openFirstChest(level).msgText;
    int framesShown = 0;
    // The limit of 200 ends the loop when the label never leaves, and the count below then fails.
    while (isMember(level.members(), label) && framesShown < 200) {
        rig.frame();
        ++framesShown;
    }
    EXPECT_EQ(framesShown, 120) << "two seconds at 60 frames a second, from the frame after the opening";
}

TEST_F(MoneyInLevel, ATreasureWaitsUnderTheHelpPictureAndIsFoundInTheStanceWhileHurt) {
    GameState& level = rig.enterLevel();
    rig.frame();
    ASSERT_NE(rig.top(), &level) << "the help picture covers the level";
    Hacha_item& axe = *all<Hacha_item>(level.itemsGroup()).front();
    player().HITTING = true;
    // 0.3 seconds are 18 frames of play, so the five frames below cannot use them up.
    player().hurtTimer = 0.3;
    player().placeAt(axe.x + 5, axe.y + 5);
    rig.frames(5);
    EXPECT_TRUE(axe.exists);

    rig.tap(1, 1);
    rig.frame();
    EXPECT_FALSE(axe.exists);
    EXPECT_EQ(flags(items::Hacha::KEY), 3u);
    EXPECT_TRUE(rig.played(resource::Resource::TOGGLE_ITEM));
}

TEST_F(MoneyInLevel, TheTownPlanMakesTheMapButtonUsableAtItsFind) {
    GameState& level = rig.enterAndCloseHelp();
    std::vector<BarrilRoto*> barrels = all<BarrilRoto>(level.sGroup());
    auto planBarrel = std::find_if(barrels.begin(), barrels.end(), [](BarrilRoto* b) {
        return dynamic_cast<Mapa_item*>(b->item) != nullptr;
    });
    ASSERT_NE(planBarrel, barrels.end());
    // The search matched this barrel by dynamic_cast, so the static_cast to the same type is
    // valid.
    auto& plan = static_cast<Mapa_item&>(*(*planBarrel)->item);
    ASSERT_NE(World::MAPA, nullptr);
    // Switched off first, so that finding it on later shows the plan's effect and not a state left
    // from entering the level.
    World::MAPA->enabled = false;

    plan.play("show");
    for (int i = 0; i < 120 && !plan.animComplete; ++i) {
        rig.frame();
    }
    ASSERT_TRUE(plan.animComplete);
    EXPECT_TRUE(World::MAPA->enabled);
    EXPECT_EQ(flags("items.Mapa"), 3u);
    EXPECT_TRUE(plan.exists) << "the plan itself leaves a second later";
    // 62 frames are a little over the one second the plan stays.
    rig.frames(62);
    EXPECT_FALSE(plan.exists);
    EXPECT_TRUE(rig.played(resource::Resource::BLOP));
}

// The reveals' timers are frame timers of the finds: an overlay pushed at the reveal stops them
// all, and after it closes they run their full times of play.
TEST_F(MoneyInLevel, TheHiddenFindsRevealTimersWaitWhileAnOverlayCoversTheLevel) {
    GameState& level = rig.enterAndCloseHelp();
    Mapa_item* plan = nullptr;
    Llave_item* keys = nullptr;
    Fulano_item* man = nullptr;
    for (BarrilRoto* barrel : all<BarrilRoto>(level.sGroup())) {
        // Each pointer keeps its first match. Barrels without a find need no check of their own,
        // since dynamic_cast of a null pointer gives null.
        plan = plan != nullptr ? plan : dynamic_cast<Mapa_item*>(barrel->item);
        keys = keys != nullptr ? keys : dynamic_cast<Llave_item*>(barrel->item);
        man = man != nullptr ? man : dynamic_cast<Fulano_item*>(barrel->item);
    }
    ASSERT_TRUE(plan != nullptr && keys != nullptr && man != nullptr);
    for (platform::SheetSprite* find : std::initializer_list<platform::SheetSprite*>{plan, keys, man}) {
        find->play("show");
    }
    // The keys rise last, 0.2 seconds after the plan and the man.
    for (int i = 0; i < 120 && !(plan->animComplete && keys->animComplete && man->animComplete); ++i) {
        rig.frame();
    }
    ASSERT_TRUE(plan->animComplete && keys->animComplete && man->animComplete);

    rig.engine.screens().push(std::make_unique<PopupState>());
    // Six seconds are longer than any of the reveal timers checked below, so a timer that ran
    // under the popup would have ended by now.
    rig.frames(6 * 60);
    rig.closePopups();
    EXPECT_TRUE(plan->exists);
    EXPECT_TRUE(keys->exists);
    EXPECT_TRUE(keys->visible);
    EXPECT_TRUE(man->exists);

    // Frames add up from here: 45, 75, 135 and 255, or 0.75, 1.25, 2.25 and 4.25 seconds of play.
    // The keys vanish from view first, then the plan leaves, then the keys, and the man last, with
    // each check placed between two of these events.
    rig.frames(45);
    EXPECT_FALSE(keys->visible) << "half a second of play after their find";
    rig.frames(30);
    EXPECT_FALSE(plan->exists);
    EXPECT_TRUE(keys->exists);
    rig.frames(60);
    EXPECT_FALSE(keys->exists);
    EXPECT_TRUE(man->exists);
    rig.frames(120);
    EXPECT_FALSE(man->exists);
}

}  // namespace
