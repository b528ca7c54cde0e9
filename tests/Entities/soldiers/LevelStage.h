#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "src/Entities/player/Bruno.h"
#include "src/States/level/GameState.h"
#include "src/resource/Resource.h"
#include "tests/States/level/LevelRig.h"

namespace soldiertest {

// The real level on an open 64 x 64 town, its help picture closed; the soldiers' and the boss's
// sounds are told apart by their constants.
class LevelStage : public ::testing::Test {
  protected:
    void SetUp() override {
        using resource::Resource;
        rig.assets.addText(Resource::LEVEL1_COLLISION_JSON.packName, level_test::fixtureMap(64, 64, {}));
        for (const resource::Asset* sound :
             {&Resource::BULLY1_RISA, &Resource::BULLY_HURT, &Resource::HIT_ENEMY, &Resource::MUSIC,
              &Resource::LEVEL_UP, &Resource::HIT_BRUNO}) {
            rig.assets.addText(sound->packName, sound->constant);
        }
        level = &rig.enterAndCloseHelp();
        player = rig.data->PLAYER();
        ASSERT_NE(player, nullptr);
        ASSERT_EQ(rig.top(), level);
    }

    int plays(const resource::Asset& sound) const {
        return static_cast<int>(rig.audio.playbacksOf(sound.constant).size());
    }
    // The playing sounds of that constant reach their end, so a sound registered without overlap can
    // start again. (The level's looped ambience is left alone: its end would start it over.)
    void endSound(const resource::Asset& sound) {
        const std::size_t count = rig.audio.playbackCount();
        for (std::size_t i = 0; i < count; ++i) {
            if (rig.audio.playback(i).playing() && rig.audio.playback(i).source == sound.constant) {
                rig.audio.end(i);
            }
        }
    }
    // Real time passes, as between frames; the level's frames do not run.
    void wait(std::int64_t ms) {
        rig.clock.advance(ms);
        rig.clockTimers.tick();
    }

    level_test::LevelRig rig;
    GameState* level = nullptr;
    Bruno* player = nullptr;
};

}  // namespace soldiertest
