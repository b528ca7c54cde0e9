/*
 * Plays one level through to its results screen and checks that three places agree on the
 * treasures. The player is set down at each treasure in turn, and the backend events sent on the
 * way give the set of item names found. The size of that set is then the measure for the
 * inventory's remarks and the museum's button texts, so both screens are read only after the finds
 * are made.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/scene/SceneGroup.h"
#include "platform/text/GlyphText.h"
#include "src/Entities/pickups/Cofre.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/props/Almacen.h"
#include "src/Entities/stick/Palo_item.h"
#include "src/GlobalData.h"
#include "src/States/overlays/InventoryState.h"
#include "src/States/results/MuseumView.h"
#include "src/items/core/Inventory.h"
#include "src/ui/LabelButton.h"
#include "tests/States/results/ResultsFixture.h"

namespace results_test {
namespace {

std::vector<LabelButton*> buttonsIn(platform::SceneGroup* group) {
    std::vector<LabelButton*> buttons;
    if (group != nullptr) {
        group->forEachMember([&](platform::SceneObject& member) {
            if (auto* button = dynamic_cast<LabelButton*>(&member)) {
                buttons.push_back(button);
            }
        });
    }
    return buttons;
}

// Ownership is read from the look alone: no tint (255, 255, 255) and full opacity.
bool looksOwned(const LabelButton& button) {
    return button.tint.r == 255 && button.tint.g == 255 && button.tint.b == 255 && button.alpha == 1;
}

// Everything in the level's items group but the stick, the storehouse and the chests is a treasure.
std::vector<platform::SceneObject*> treasuresOf(GameState& level) {
    std::vector<platform::SceneObject*> treasures;
    level.itemsGroup().forEachMember([&](platform::SceneObject& member) {
        if (!dynamic_cast<Palo_item*>(&member) && !dynamic_cast<Almacen*>(&member) &&
            !dynamic_cast<Cofre*>(&member)) {
            treasures.push_back(&member);
        }
    });
    return treasures;
}

// Every treasure the level lays can be found there, is then owned in the bag beside the phone, and
// has its button in the museum, with words of its own on both screens.
TEST(Treasures, TheLevelTheBagAndTheMuseumAgreeOnThem) {
    ResultsFixture game;
    game.rig.frame();
    const std::vector<platform::SceneObject*> treasures = treasuresOf(game.level());
    // Ends the test on any other count, because with an empty list the loops below would check
    // nothing.
    ASSERT_EQ(treasures.size(), 7u);
    Bruno& player = *GlobalData::GetInstance()->PLAYER();
    for (platform::SceneObject* treasure : treasures) {
        // The frame after this move gives the game its chance to notice the contact before exists
        // is read.
        player.placeAt(treasure->x + 5, treasure->y + 5);
        game.rig.frame();
        EXPECT_FALSE(treasure->exists) << "found where it lies";
    }
    std::set<std::string> found;
    for (const auto& event : game.rig.backend.events) {
        if (event.name != "Tesoros") {
            continue;
        }
        const std::string item = std::get<std::string>(event.properties.at("item"));
        // insert reports false for a name already in the set. Without this check an eighth event
        // repeating an item would go unseen, as the set would still hold seven.
        EXPECT_TRUE(found.insert(item).second) << item << " sent twice";
        EXPECT_TRUE(items::Inventory::getInstance().status("items." + item, 2)) << item;
    }
    EXPECT_EQ(found.size(), treasures.size()) << "one find a treasure, each of its own item";

    // The cast holds because the pushed screen is made as an InventoryState right here. The
    // reference is used only until the pop below.
    auto& bag = static_cast<InventoryState&>(game.rig.screens().push(std::make_unique<InventoryState>()));
    game.rig.frame();
    std::set<std::string> remarks;
    for (LabelButton* button : buttonsIn(bag.itemButtons)) {
        if (looksOwned(*button)) {
            game.tapOn(*button);
            game.rig.frame();
            remarks.insert(bag.msgText->text());
        }
    }
    // A set keeps equal remarks once, so seven finds and the phone must give eight different
    // texts.
    EXPECT_EQ(remarks.size(), found.size() + 1) << "each find and the phone, each with its own remark";
    game.rig.screens().pop();

    GameOverState& results = game.reachResults(true);
    game.rig.frame();
    std::set<std::string> texts;
    for (const LabelButton* button : buttonsIn(results.museum().grid())) {
        texts.insert(button->texto);
    }
    EXPECT_EQ(texts.size(), found.size()) << "a button for each find, each with its own text";
    EXPECT_EQ(results.totalTesoros, static_cast<int>(found.size()));
}

}  // namespace
}  // namespace results_test
