#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/Entities/soldiers/Enemy.h"
#include "src/Entities/soldiers/Enemy_area.h"
#include "src/Entities/grid/CollisionMap.h"
#include "src/States/level/GameState.h"
#include "tests/States/level/LevelRig.h"
#include "tests/Entities/player/PlayerStage.h"

namespace soldiertest {

using playertest::kFrame;

// The player's scene with soldiers in its sorted group and their squares after it, so the squares
// run after the entities as in the level. The walls are those of the map the fixture read.
class SoldierScene : public playertest::StickScene {
  public:
    SoldierScene(Layout layout, std::vector<World::TilePosition> soldierTiles)
        : StickScene(std::move(layout)), soldierTiles_(std::move(soldierTiles)) {}

    void create() override {
        StickScene::create();
        for (const World::TilePosition& tile : soldierTiles_) {
            Enemy& soldier = sorted->add(
                std::make_unique<Enemy>(static_cast<unsigned>(tile.column), static_cast<unsigned>(tile.row)));
            squares.push_back(&add(std::make_unique<Enemy_area>(0, 0, soldier)));
            soldiers.push_back(&soldier);
        }
    }

    std::vector<Enemy*> soldiers;
    std::vector<Enemy_area*> squares;

  private:
    std::vector<World::TilePosition> soldierTiles_;
};

// Soldiers and the player on a 32 x 32 tile map read as the level reads its own, so every soldier's
// path finder plans on it; sounds are told apart by their constants.
class SoldierStage : public playertest::PlayerStage {
  protected:
    void SetUp() override {
        PlayerStage::SetUp();
        using resource::Resource;
        rig.assets.addPicture(Resource::BRITISH.packName, 8 * 32, 2 * 44);
        rig.assets.addPicture(Resource::ENEMY_AREA.packName, 250, 250);
        rig.assets.addText(Resource::HIT_ENEMY.packName, Resource::HIT_ENEMY.constant);
        World::TOTAL_ENEMIES = 15;
    }

    void TearDown() override {
        World::TOTAL_ENEMIES = 15;
        PlayerStage::TearDown();
    }

    // Reads a square map with walls at the given tiles and builds the scene on it.
    SoldierScene& build(std::vector<World::TilePosition> soldiers, World::TilePosition player,
                        const std::vector<std::pair<int, int>>& walls = {}, int mapSide = 32) {
        GameState::levelMap().read(level_test::fixtureMap(mapSide, mapSide, walls), nullptr);
        playertest::StickScene::Layout layout;
        layout.player = player;
        layout.stick = {30, 30};
        layout.stickPlaces = {{30, 30}};
        layout.wallRows = GameState::levelMap().currentGridLevel();
        auto made = std::make_unique<SoldierScene>(std::move(layout), std::move(soldiers));
        SoldierScene& built = *made;
        scene = made.get();
        rig.engine.screens().push(std::move(made));
        return built;
    }

    // Owns the stick with its three strikes, as a pick-up leaves it.
    void ownStick() {
        items::Inventory::getInstance().toggleState(items::Palo::KEY, items::Palo::FOUND);
        items::Inventory::getInstance().toggleState(items::Palo::KEY, items::Palo::MISSING);
        scene->button->STATUS = 3;
        scene->button->enabled = true;
    }
};

}  // namespace soldiertest
