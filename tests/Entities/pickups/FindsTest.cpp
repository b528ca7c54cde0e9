/*
 * Checks how finds pass into the inventory. Plain treasures are taken by touch, while the plan and
 * the keys are revealed when their "show" animation ends and disappear some time later; the
 * frightened man is revealed too but only runs away. The tests read the inventory flags, the
 * events sent to the backend, the sounds and the sprite itself, stepping the stage frame by frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/Entities/pickups/Botella_item.h"
#include "src/Entities/pickups/Espadin_item.h"
#include "src/Entities/pickups/Fulano_item.h"
#include "src/Entities/pickups/Hacha_item.h"
#include "src/Entities/pickups/Jarron_item.h"
#include "src/Entities/level/LevelTextures.h"
#include "src/Entities/pickups/Llave_item.h"
#include "src/Entities/pickups/Mapa_item.h"
#include "src/Entities/pickups/Pistolon_item.h"
#include "src/Entities/pickups/Reloj_item.h"
#include "src/Entities/pickups/Sable_item.h"
#include "src/items/Llave.h"
#include "src/items/Mapa.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource.h"
#include "tests/Entities/pickups/MoneyStage.h"

namespace {

using money_test::kFrame;
using money_test::MoneyStage;

// Gives every treasure class a builder of the same signature, so that the table of cases can hold
// them as plain function pointers. Tile (3, 7) is pixel (96, 224).
template <class Treasure>
std::unique_ptr<platform::SheetSprite> atTile() {
    return std::make_unique<Treasure>(3, 7);
}

class Finds : public MoneyStage {
  protected:
    std::uint32_t flags(const std::string& key) const {
        const items::GameObject* entry = items::Inventory::getInstance().get(key);
        // 99 stands for a missing entry. It differs from both 0 and 3, so an absent item cannot be
        // mistaken for one that is present but not owned.
        return entry != nullptr ? entry->bitFlag().flags() : 99u;
    }
    // The "Tesoros" events sent so far, as (item, encontrado).
    std::vector<std::pair<std::string, bool>> tesoros() const {
        std::vector<std::pair<std::string, bool>> sent;
        for (const auto& event : backend.events) {
            // An event of another name fails the test here. A missing property or one of the wrong
            // type throws from at or std::get.
            EXPECT_EQ(event.name, "Tesoros");
            sent.emplace_back(std::get<std::string>(event.properties.at("item")),
                              std::get<bool>(event.properties.at("encontrado")));
        }
        return sent;
    }
    // Runs frames until the reveal has run; the play time it took.
    double untilRevealed(const bool& animComplete) {
        // The flag comes by reference, so the loop sees it change while frames run. The limit of
        // 600 frames ends the wait if no reveal comes, and the caller's check of the time then
        // fails.
        double seconds = 0;
        for (int i = 0; i < 600 && !animComplete; ++i) {
            frames();
            seconds += kFrame;
        }
        return seconds;
    }
};

TEST_F(Finds, EachTreasureIsFoundOnceByItsWholeFrameAndSendsOneEvent) {
    struct Case {
        const char* item;
        float scale;
        std::unique_ptr<platform::SheetSprite> (*make)();
    };
    const Case cases[] = {
        {"Jarron", 0.8f, &atTile<Jarron_item>},     {"Sable", 0.8f, &atTile<Sable_item>},
        {"Botella", 0.8f, &atTile<Botella_item>},   {"Hacha", 0.8f, &atTile<Hacha_item>},
        {"Reloj", 0.8f, &atTile<Reloj_item>},       {"Espadin", 0.8f, &atTile<Espadin_item>},
        {"Pistolon", 0.6f, &atTile<Pistolon_item>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Events are cleared for each treasure so that the list compared below holds just its own;
        // the sounds run on and are compared with a count taken beforehand.
        backend.events.clear();
        // The player still stands on the last treasure's place, where the next one is built, and
        // would take it before the untouched frame is checked.
        player->placeAt(0, 0);
        const std::string key = std::string("items.") + c.item;
        platform::SheetSprite& treasure = place(c.make());
        EXPECT_FLOAT_EQ(treasure.x, 3 * 32);
        EXPECT_FLOAT_EQ(treasure.y, 7 * 32);
        EXPECT_FLOAT_EQ(treasure.scale.x, c.scale);
        EXPECT_FALSE(treasure.solid);
        EXPECT_EQ(flags(key), 0u) << "present and not owned once built";
        const int soundsBefore = plays(resource::Resource::TOGGLE_ITEM);
        frames();
        EXPECT_TRUE(treasure.exists);

        // Only the right edge of the 55 x 42 box is touched, beyond the scaled picture.
        player->placeAt(treasure.x + 50, treasure.y + 30);
        // At scale 0.8 a width of 55 is drawn 44 wide, so a player starting at x + 50 touches the
        // treasure only because its box is not scaled.
        frames();
        EXPECT_FALSE(treasure.exists);
        EXPECT_EQ(flags(key), 3u);
        EXPECT_EQ(plays(resource::Resource::TOGGLE_ITEM), soundsBefore + 1);
        frames(3);
        EXPECT_EQ(flags(key), 3u) << "found at most once";
        EXPECT_EQ(tesoros(), (std::vector<std::pair<std::string, bool>>{{c.item, true}}));
    }
}

TEST_F(Finds, TheTownPlanIsOwnedAtTheEndOfItsRiseAndBurstsASecondLater) {
    items::Inventory::getInstance().add(items::GameObject::make<items::Mapa>());
    Mapa_item& plan = place(std::make_unique<Mapa_item>());
    EXPECT_FALSE(plan.solid);
    EXPECT_FLOAT_EQ(plan.scale.x, 0.8f);
    EXPECT_EQ(plan.frame(), 0);
    // Plays the animation that a breaking barrel starts on its find; the reveal comes when it
    // ends.
    plan.play("show");

    EXPECT_NEAR(untilRevealed(plan.animComplete), 1.0, 2 * kFrame) << "5 steps at 5 a second";
    EXPECT_EQ(flags("items.Mapa"), 3u);
    EXPECT_EQ(tesoros(), (std::vector<std::pair<std::string, bool>>{{"Mapa", true}}));
    EXPECT_TRUE(plan.exists);

    // 50 frames stop short of one second after the reveal and the 12 below go past it, which
    // brackets the moment of the burst.
    frames(50);
    EXPECT_TRUE(plan.exists);
    EXPECT_EQ(flags("items.Mapa"), 3u) << "the finished rise keeps calling the reveal, which acts once";
    EXPECT_EQ(plays(resource::Resource::BLOP), 0);
    frames(12);
    EXPECT_FALSE(plan.exists);
    EXPECT_EQ(plays(resource::Resource::BLOP), 1);
    EXPECT_EQ(backend.events.size(), 1u);
}

TEST_F(Finds, TheKeysGrowVanishHalfASecondAfterTheirFindAndAreGoneAtTwoSeconds) {
    items::Inventory::getInstance().add(items::GameObject::make<items::Llave>());
    Llave_item& keys = place(std::make_unique<Llave_item>());
    keys.play("show");

    EXPECT_NEAR(untilRevealed(keys.animComplete), 1.2, 2 * kFrame) << "6 steps at 5 a second";
    EXPECT_EQ(flags("items.Llave"), 3u);
    EXPECT_EQ(tesoros(), (std::vector<std::pair<std::string, bool>>{{"Llave", true}}));
    EXPECT_FLOAT_EQ(keys.origin.x, 45.5f);
    EXPECT_FLOAT_EQ(keys.origin.y, 36);

    // Starts at one frame, not 0, because the wait above returns after the frame in which the
    // reveal ran.
    double sinceFind = kFrame;
    while (sinceFind < 0.5 - kFrame) {
        EXPECT_TRUE(keys.visible) << sinceFind;
        frames();
        sinceFind += kFrame;
    }
    // The loop stops about a frame before the half second and these two frames step over it, so
    // rounding in the sum cannot decide whether the keys should be visible.
    frames(2);
    sinceFind += 2 * kFrame;
    EXPECT_NEAR(keys.scale.x, 1.05f, 1e-4);
    EXPECT_NEAR(keys.scale.y, 1.05f, 1e-4);
    // Hidden keys still exist until they burst. The limit of 3 seconds keeps the loop finite if
    // they never do.
    while (keys.exists && sinceFind < 3) {
        EXPECT_FALSE(keys.visible) << sinceFind;
        frames();
        sinceFind += kFrame;
    }
    EXPECT_NEAR(sinceFind, 2.0, 2 * kFrame);
    EXPECT_EQ(plays(resource::Resource::BLOP), 1);
    EXPECT_EQ(flags("items.Llave"), 3u);
}

TEST_F(Finds, TheFrightenedManCriesAndRunsLeftThroughEverythingForFourSeconds) {
    Fulano_item& man = place(std::make_unique<Fulano_item>(40, 3));
    EXPECT_FALSE(man.solid);
    man.play("show");

    // The reveal swaps his picture as well: from here on the sprite has the runaway's texture, its
    // 32 x 44 frames and the "run" animation.
    EXPECT_NEAR(untilRevealed(man.animComplete), 1.125, 2 * kFrame) << "9 steps at 8 a second";
    EXPECT_EQ(man.texture(), LevelTextures::get(resource::Resource::ASUSTADO));
    EXPECT_EQ(man.frameWidth(), 32);
    EXPECT_EQ(man.frameHeight(), 44);
    EXPECT_EQ(man.animation(), "run");
    EXPECT_EQ(plays(resource::Resource::EEEEH), 1);
    const float startX = man.x;

    // 238 frames end just before four seconds and the 3 below pass them. At 160 pixels a second he
    // covers 640; the tolerance of 4 allows for a frame more or less, about 2.7 pixels.
    frames(4 * 60 - 2);
    EXPECT_TRUE(man.exists);
    EXPECT_FLOAT_EQ(man.velocity.x, -160);
    frames(3);
    EXPECT_FALSE(man.exists);
    EXPECT_NEAR(startX - man.x, 640, 4);
    // Still one cry after the whole run, so the reveal acted once although frames went on after
    // the animation had ended.
    EXPECT_EQ(plays(resource::Resource::EEEEH), 1);
    EXPECT_TRUE(backend.events.empty()) << "he adds no item and sends no event";
}

}  // namespace
