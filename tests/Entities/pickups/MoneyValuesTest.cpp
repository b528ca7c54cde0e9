/*
 * Tests barrels, coins and chests one at a time on MoneyStage, where no level runs. Barrels and
 * one-off draws are simply constructed, while the coin and the chest are placed on the screen, and
 * the chest reacts as frames pass and the player's box is moved.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "src/Entities/pickups/BarrilRoto.h"
#include "src/Entities/pickups/Cofre.h"
#include "src/Entities/pickups/Coin.h"
#include "src/resource/Resource.h"
#include "tests/Entities/pickups/MoneyStage.h"

namespace {

using money_test::MoneyStage;

TEST_F(MoneyStage, BarrelsAndChestsDrawEveryValueOfTheirRangeAndNoOther) {
    struct Case {
        const char* what;
        std::function<unsigned()> draw;
        std::set<unsigned> values;
    };
    const Case cases[] = {
        {"barrel", [] { return BarrilRoto(1, 1).valor; }, {10, 20, 30, 40, 50}},
        {"chest", [] { return Cofre(1, 1).valor; }, {50, 60, 70, 80, 90, 100}},
    };
    for (const Case& c : cases) {
        // Comparing whole sets catches both mistakes: a value outside the range and one that never
        // comes up. With 400 draws and at most six values, an even spread gives each more than 60
        // hits.
        std::set<unsigned> seen;
        for (int i = 0; i < 400; ++i) {
            seen.insert(c.draw());
        }
        EXPECT_EQ(seen, c.values) << c.what;
    }
}

TEST_F(MoneyStage, ABarrelStandsOnTheLowerHalfOfItsPicture) {
    // Tile (3, 2) times 32 gives (96, 64). The box is 36 high and the picture is shifted by
    // another 36, together the 72 of the full picture.
    BarrilRoto barrel(3, 2);
    EXPECT_FLOAT_EQ(barrel.x, 96);
    EXPECT_FLOAT_EQ(barrel.y, 64);
    EXPECT_FLOAT_EQ(barrel.width, 69);
    EXPECT_FLOAT_EQ(barrel.height, 36);
    EXPECT_FLOAT_EQ(barrel.offset.y, 36);
    EXPECT_FALSE(barrel.revisado);
    EXPECT_EQ(barrel.item, nullptr);
    EXPECT_EQ(barrel.msgText, nullptr) << "without a running level there is nowhere to put the label";
}

TEST_F(MoneyStage, ACoinIsWorthTenOnItsLabelAndLeavesOnceWithItsSound) {
    Coin& coin = place(std::make_unique<Coin>(4, 5));
    EXPECT_EQ(coin.valor, 10);
    EXPECT_FLOAT_EQ(coin.x, 128);
    EXPECT_FLOAT_EQ(coin.y, 160);
    EXPECT_TRUE(coin.solid) << "the player runs into it";
    EXPECT_FLOAT_EQ(coin.scale.x, 0.5f);
    EXPECT_FLOAT_EQ(coin.origin.x, 27.5f);
    EXPECT_FLOAT_EQ(coin.origin.y, 21);

    coin.destroy();
    // The second call must change nothing, so one playback is expected below.
    coin.destroy();

    EXPECT_FALSE(coin.exists);
    EXPECT_EQ(plays(resource::Resource::COIN_GET), 1);
}

TEST_F(MoneyStage, AChestOpensOnceOnThePlayersTouchAndKeepsGlittering) {
    Cofre& chest = place(std::make_unique<Cofre>(2, 3));
    World::COINS_COLLECTED = 5;
    frames(2);
    EXPECT_EQ(chest.STATE, 0u) << "the player stands far away";
    EXPECT_EQ(chest.frame(), 0);

    // The chest stands at (64, 96), clear of the player's 20 x 20 box at the origin; this move
    // puts him inside it.
    player->placeAt(chest.x + 50, chest.y + 30);
    frames();
    EXPECT_EQ(chest.STATE, 1u);
    EXPECT_EQ(World::COINS_COLLECTED, 5 + chest.valor);
    EXPECT_EQ(chest.animation(), "open");
    EXPECT_EQ(plays(resource::Resource::COIN_GET), 1);

    // Stepping off and back on makes a new touch, so the unchanged total covers both a repeated
    // touch and a long stay.
    player->placeAt(0, 0);
    frames();
    player->placeAt(chest.x, chest.y);
    frames(200);
    EXPECT_EQ(World::COINS_COLLECTED, 5 + chest.valor) << "an open chest pays nothing more";
    EXPECT_EQ(plays(resource::Resource::COIN_GET), 1);
    EXPECT_EQ(chest.animation(), "open") << "it glitters for the rest of the level";
    // Frame 0 is the closed chest's picture, so the glitter must not return to it.
    EXPECT_NE(chest.frame(), 0);
}

}  // namespace
