#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "src/Entities/soldiers/Enemy.h"
#include "src/Entities/level/sortedGroup.h"
#include "src/States/level/GameState.h"
#include "src/resource/Asset.h"
#include "src/resource/Resource.h"
#include "src/resource/Resource_lv1.h"
#include "tests/States/level/LevelRig.h"

namespace reactions_test {

// How many times the sound of that asset started since the rig was made.
inline int plays(const level_test::LevelRig& rig, const resource::Asset& sound) {
    return rig.plays(sound);
}

// A running level on wall-free maps (a 64 x 64 town, an 8 x 8 arena with one wall at (3, 4)) whose own
// soldiers have been taken out of play, so each test places the soldiers it needs.
class ReactionsLevel : public ::testing::Test {
  protected:
    ReactionsLevel() {
        rig.assets.addText(resource::Resource::LEVEL1_COLLISION_JSON.packName,
                           level_test::fixtureMap(64, 64, {}));
        rig.assets.addText(resource::Resource_lv1::LEVEL1_COLLISION_JSON_FINAL.packName,
                           level_test::fixtureMap(8, 8, {{3, 4}}));
        level = &rig.enterAndCloseHelp();
        level->sGroup().forEachMember([](platform::SceneObject& member) {
            if (auto* soldier = dynamic_cast<Enemy*>(&member)) {
                soldier->exists = false;
            }
        });
    }

    // A soldier of the level standing idle with its hitbox's top-left corner at (x, y).
    Enemy& soldierAt(float x, float y) {
        Enemy& soldier = level->sGroup().add(std::make_unique<Enemy>());
        soldier.placeAt(x, y);
        return soldier;
    }

    level_test::LevelRig rig;
    GameState* level = nullptr;
};

}  // namespace reactions_test
