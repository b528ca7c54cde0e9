#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneGroup.h"
#include "platform/scene/TileLayer.h"
#include "platform/text/GlyphText.h"
#include "src/Entities/allies/Spanish.h"
#include "src/Entities/level/sortedGroup.h"
#include "src/Entities/pickups/Hacha_item.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/soldiers/Bully1.h"
#include "src/Entities/soldiers/Enemy.h"
#include "src/Entities/stick/Palo_btn.h"
#include "src/Entities/stick/Palo_item.h"
#include "src/Entities/townsfolk/Carpintero_item.h"
#include "src/Entities/townsfolk/Voluntario.h"
#include "src/GlobalData.h"
#include "src/Entities/grid/CollisionMap.h"
#include "src/States/results/FinalPopupState.h"
#include "src/States/results/GameOverState.h"
#include "src/States/level/GameState.h"
#include "src/States/PopupState.h"
#include "src/World.h"
#include "src/items/Palo.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource_lv1.h"
#include "src/ui/LabelButton.h"
#include "tests/States/level/LevelRig.h"

namespace {

template <class Kind>
std::vector<Kind*> membersOf(platform::SceneGroup& group) {
    std::vector<Kind*> found;
    group.forEachMember([&](platform::SceneObject& member) {
        if (auto* inner = dynamic_cast<platform::SceneGroup*>(&member)) {
            for (Kind* one : membersOf<Kind>(*inner)) {
                found.push_back(one);
            }
        } else if (auto* one = dynamic_cast<Kind*>(&member); one != nullptr && one->exists) {
            found.push_back(one);
        }
    });
    return found;
}

// The level from its first frame to the museum, on the real town and arena maps, through real frames.
// The test moves the boy from one meeting to the next (his walk has tests of its own); everything that
// happens there is the game's doing.
class WholeRoad : public ::testing::Test {
  protected:
    WholeRoad() { level_test::leaveTheDogOut(level); }

    Bruno& player() { return *rig.data->PLAYER(); }
    bool ownsStick() const {
        return items::Inventory::getInstance().status(items::Palo::KEY, items::Palo::FOUND);
    }
    void standOn(const platform::SceneObject& someone) {
        player().placeAt(someone.centre().x - player().width / 2, someone.centre().y - player().height / 2);
    }
    // Meets someone who answers with messages, and reads them.
    void meet(const platform::SceneObject& someone) {
        standOn(someone);
        rig.frame();
        ASSERT_NE(dynamic_cast<PopupState*>(rig.top()), nullptr);
        rig.closePopups();
    }
    void tapStickButton() {
        const Palo_btn& button = *rig.data->PALO_BTN();
        const platform::Point at = button.absolutePosition();
        rig.tap(at.x + button.width / 2, at.y + button.height / 2);
        rig.frame();
    }
    // The stick in the hand and the boy in the stance: a stick lying on the map is picked up first.
    void armed() {
        if (!ownsStick()) {
            standOn(*rig.data->PALO_ITEM());
            rig.frame();
            ASSERT_TRUE(ownsStick());
        }
        if (!player().HITTING) {
            tapStickButton();
        }
        ASSERT_TRUE(player().HITTING);
    }
    // Takes the blows of a boy in the stance until it falls.
    template <class Chaser>
    void strike(Chaser& chaser) {
        for (int frame = 0; frame < 600 && chaser.living; ++frame) {
            ASSERT_NO_FATAL_FAILURE(armed());
            player().placeAt(chaser.x, chaser.y);
            rig.frame();
        }
        ASSERT_FALSE(chaser.living);
    }
    // Stands the boy, out of the stance, beside the soldier until it has struck him once.
    void takeABlowFrom(Enemy& soldier) {
        ASSERT_FALSE(player().HITTING);
        const int energy = player().ENERGY;
        for (int frame = 0; frame < 120 && player().ENERGY == energy; ++frame) {
            player().placeAt(soldier.x + 20, soldier.y);
            rig.frame();
        }
        ASSERT_LT(player().ENERGY, energy);
        ASSERT_TRUE(player().living);
    }
    void captureAt(Enemy& soldier, const Spanish& ally) {
        const unsigned captured = World::ENEMIES_COLLECTED;
        soldier.placeAt(ally.centre().x, ally.centre().y);
        for (int frame = 0; frame < 10 && soldier.exists; ++frame) {
            rig.frame();
        }
        ASSERT_FALSE(soldier.exists);
        EXPECT_EQ(World::ENEMIES_COLLECTED, captured + 1);
        ++removedByCapture;
    }
    template <class ScreenKind>
    ScreenKind* runUntilOnTop(int frames) {
        for (int frame = 0; frame < frames && dynamic_cast<ScreenKind*>(rig.top()) == nullptr; ++frame) {
            rig.frame();
        }
        return dynamic_cast<ScreenKind*>(rig.top());
    }

    void walkTheCarpenterQuest();
    void removeFifteenSoldiers();
    void checkTheSwitch();
    void beatTheBoss();
    void readTheResultsAndOpenTheMuseum();

    level_test::LevelRig rig;
    GameState& level = rig.enterAndCloseHelp();
    const platform::TileLayer* townWalls = level.collision_map();
    const std::shared_ptr<const LevelGrid> townGrid = GameState::levelMap().collisionGrid();
    unsigned removedByCapture = 0;
};

void WholeRoad::walkTheCarpenterQuest() {
    Carpintero_item& carpenter = *membersOf<Carpintero_item>(level.sGroup()).front();
    meet(*level.voluntario);
    meet(carpenter);
    // Away from both, so the walk to the square is theirs alone.
    player().placeAt(29 * 32, 40 * 32);
    rig.frames(90);
    EXPECT_FLOAT_EQ(carpenter.x, 480);
    EXPECT_FLOAT_EQ(carpenter.y, 832);
    EXPECT_FLOAT_EQ(level.voluntario->x, 512);
    EXPECT_FLOAT_EQ(level.voluntario->y, 768);
}

void WholeRoad::removeFifteenSoldiers() {
    const std::vector<Spanish*> allies = membersOf<Spanish>(level.sGroup());
    ASSERT_EQ(allies.size(), 3u);
    const auto soldiers = level.enemies();
    // Six captured, two at each ally; the rest fall to the stick, three blows a stick.
    for (std::size_t i = 0; i < 6; ++i) {
        ASSERT_TRUE(soldiers[i]->exists) << "soldier " << i << " still in play before its capture";
        ASSERT_NO_FATAL_FAILURE(captureAt(*soldiers[i], *allies[i % 3]));
    }
    ASSERT_EQ(World::ENEMIES_COLLECTED, 6u);
    // The first soldier met without the stick strikes the boy, so the boss stage has energy to give back.
    ASSERT_NO_FATAL_FAILURE(takeABlowFrom(*soldiers[6]));
    for (std::size_t i = 6; i < soldiers.size() && World::TOTAL_ENEMIES > 0; ++i) {
        if (soldiers[i]->living) {
            if (World::TOTAL_ENEMIES == 1) {
                EXPECT_LT(player().ENERGY, 100) << "the blow's mark lasts until the last soldier";
            }
            strike(*soldiers[i]);
        }
        // The fallen soldier's last fall ends before the next one is met.
        rig.frames(80);
    }
    ASSERT_EQ(World::TOTAL_ENEMIES, 0u);
}

void WholeRoad::checkTheSwitch() {
    for (int frame = 0; frame < 10 && !level.final_boss; ++frame) {
        rig.frame();
    }
    ASSERT_TRUE(level.final_boss);
    // The arena's walls take over the wall test, and its grid the path finding.
    ASSERT_NE(level.collision_map(), nullptr);
    EXPECT_NE(level.collision_map(), townWalls);
    CollisionMap arena;
    arena.readAsset(rig.assets, rig.engine.textures(), resource::Resource_lv1::LEVEL1_COLLISION_JSON_FINAL);
    const auto& grid = GameState::levelMap().collisionGrid();
    EXPECT_EQ(*grid, *arena.collisionGrid());
    EXPECT_NE(*grid, *townGrid);
    Bully1* boss = rig.data->CURRENT_FINALBOSS();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->finder().grid(), grid) << "the boss plans on the arena";
    int takenOut = 0;
    for (Enemy* soldier : level.enemies()) {
        EXPECT_FALSE(soldier->exists) << "every soldier is out of play";
        if (const platform::PathFinder* finder = soldier->finder()) {
            EXPECT_EQ(finder->grid(), townGrid) << "made on the town's grid, and left on it";
            ++takenOut;
        }
    }
    EXPECT_EQ(takenOut, 24 - 15) << "the survivors leave play without their own removal";
    EXPECT_FALSE(level.voluntario->exists);
    EXPECT_NEAR(boss->x, 22 * 32, 2);
    EXPECT_NEAR(boss->y, 29 * 32, 2);
    EXPECT_FLOAT_EQ(player().x, 576);
    EXPECT_FLOAT_EQ(player().y, 928);
    EXPECT_EQ(player().ENERGY, 100);
    Palo_item& stick = *rig.data->PALO_ITEM();
    EXPECT_EQ(stick.positions.size(), 3u);
    EXPECT_TRUE(stick.exists);
    rig.closePopups();
    EXPECT_EQ(rig.top(), &level);
}

void WholeRoad::beatTheBoss() {
    Bully1& boss = *rig.data->CURRENT_FINALBOSS();
    strike(boss);
    EXPECT_EQ(boss.ENERGY, 0);
    // The win comes 1.5 s of real time after the last blow.
    rig.clock.advance(1600);
    rig.clockTimers.tick();
    EXPECT_TRUE(rig.data->LEVEL_COMPLETE());
    EXPECT_TRUE(level.ended());
    ASSERT_NE(dynamic_cast<FinalPopupState*>(rig.top()), nullptr);
}

void WholeRoad::readTheResultsAndOpenTheMuseum() {
    const unsigned score = World::COINS_COLLECTED;
    GameOverState* results = runUntilOnTop<GameOverState>(7 * 60);
    ASSERT_NE(results, nullptr);
    rig.frames(70);
    ASSERT_NE(results->scoreText, nullptr);
    EXPECT_EQ(results->scoreText->text(), std::to_string(score));
    EXPECT_EQ(removedByCapture, 6u);
    EXPECT_EQ(results->enemiesText->text(), "6") << "soldiers felled by the stick are not captures";

    ASSERT_EQ(rig.backend.scores.size(), 2u);
    EXPECT_EQ(rig.backend.scores[0].leaderboard, "clasificacion");
    EXPECT_EQ(rig.backend.scores[0].value, static_cast<int>(score));
    EXPECT_EQ(rig.backend.scores[1].leaderboard, "tesoros");
    EXPECT_EQ(rig.backend.scores[1].value, results->totalTesoros);
    EXPECT_EQ(results->totalTesoros, 1) << "the axe alone";
    EXPECT_EQ(rig.backend.scores[1].value, 1);

    std::vector<LabelButton*> treasures;
    for (LabelButton* button : membersOf<LabelButton>(results->members())) {
        if (button != results->salir_btn && button != results->share_Btn) {
            treasures.push_back(button);
        }
    }
    ASSERT_EQ(static_cast<int>(treasures.size()), results->totalTesoros);
    const platform::Point at = treasures.front()->absolutePosition();
    rig.tap(at.x + treasures.front()->width / 2, at.y + treasures.front()->height / 2);
    rig.frames(60);
    EXPECT_TRUE(results->onMuseo);
    EXPECT_EQ(results->itemSelected, treasures.front());
}

TEST_F(WholeRoad, FromTheFirstFrameThroughTheBossToTheMuseum) {
    Hacha_item& axe = *membersOf<Hacha_item>(level.itemsGroup()).front();
    standOn(axe);
    rig.frame();
    rig.closePopups();
    ASSERT_FALSE(axe.exists) << "taken";

    ASSERT_NO_FATAL_FAILURE(walkTheCarpenterQuest());
    ASSERT_NO_FATAL_FAILURE(removeFifteenSoldiers());
    ASSERT_NO_FATAL_FAILURE(checkTheSwitch());
    ASSERT_NO_FATAL_FAILURE(beatTheBoss());
    ASSERT_NO_FATAL_FAILURE(readTheResultsAndOpenTheMuseum());

    // The finds' events, the axe's first and the carpenter's second; every one a find.
    using Property = platform::GameBackend::Property;
    ASSERT_EQ(rig.backend.events.size(), 2u) << "no other find on the road";
    EXPECT_EQ(rig.backend.events[0].properties.at("item"), Property(std::string("Hacha")));
    EXPECT_EQ(rig.backend.events[1].properties.at("item"), Property(std::string("Carpintero")));
    for (const auto& event : rig.backend.events) {
        EXPECT_EQ(event.name, "Tesoros");
        EXPECT_EQ(event.properties.at("encontrado"), Property(true));
    }
}

}  // namespace
