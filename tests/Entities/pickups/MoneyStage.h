/*
 * Sets up and clears away the surroundings in which single pick-ups can be tested without a level.
 * SetUp registers pictures and sounds, ties the process-wide GlobalData, SoundManager, Inventory
 * and World to this stage, and then creates the player and the screen. Tests add objects with
 * place(), advance them with frames() and count sounds with plays(). TearDown undoes the shared
 * state, so that no test sees the coins, items or pointers of the one before.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/scene/ScreenStack.h"
#include "platform/testing/TestServices.h"
#include "src/Entities/player/Bruno.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/World.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Asset.h"
#include "src/resource/Resource.h"
#include "src/resource/Resource_lv1.h"

namespace money_test {

constexpr double kFrame = 1.0 / 60;

// The pick-ups on the headless platform, outside a level, with a recording game backend: the
// pictures they load, their sounds (each sound's bytes are its constant's name, so a playback tells
// which one played) and a player whose 20 x 20 box the test moves around. The player is not
// updated; the objects under test are members of the one screen pushed.
class MoneyStage : public ::testing::Test, protected platform::testing::TestServices {
  protected:
    // A fixed seed makes the random draws the same in every run.
    MoneyStage() : TestServices({.seed = 5}) {}

    void SetUp() override {
        using resource::Resource;
        using resource::Resource_lv1;
        for (const resource::Asset* picture :
             {&Resource::COIN, &Resource_lv1::LEVEL1_COFRE, &Resource_lv1::LEVEL1_JARRON,
              &Resource_lv1::LEVEL1_SABLE, &Resource_lv1::LEVEL1_BOTELLA, &Resource_lv1::LEVEL1_HACHA,
              &Resource_lv1::LEVEL1_RELOJ, &Resource_lv1::LEVEL1_ESPADIN, &Resource_lv1::LEVEL1_PISTOLON}) {
            // Five frames of 55 x 42 in a row; a coin's origin of (27.5, 21) is the middle of one
            // such frame.
            assets.addPicture(picture->packName, 5 * 55, 42);
        }
        assets.addPicture(Resource_lv1::BARRIL_MAPA.packName, 8 * 91, 72);
        assets.addPicture(Resource_lv1::BARRIL_LLAVES.packName, 9 * 91, 72);
        assets.addPicture(Resource_lv1::BARRIL_FULANO.packName, 9 * 69, 72);
        assets.addPicture(Resource::ASUSTADO.packName, 2 * 32, 44);
        for (const resource::Asset* sound : {&Resource::COIN_GET, &Resource::TOGGLE_ITEM, &Resource::BLOP,
                                             &Resource::EEEEH, &Resource::HIT_BRUNO, &Resource::DEAD_BRUNO}) {
            assets.addText(sound->packName, sound->constant);
        }
        GlobalData& data = *GlobalData::CreateInstance();
        data.useEngine(engine);
        data.useRandom(random);
        // With no level set, a barrel gets no value label and its msgText stays null.
        data.setGAMESTATE(nullptr);
        // The callback holds this fixture's address, so detachOutput in TearDown has to come
        // before the fixture is destroyed.
        kovl::SoundManager::attachOutput(audio, clockTimers, [this] { return random.uniform(); });
        items::Inventory::getInstance().clear();
        World::COINS_COLLECTED = 0;
        // Owned by the fixture and only lent to GlobalData. It is not added to the screen, which
        // is why frames never move it.
        player = std::make_unique<Bruno>(0, 0);
        player->width = 20;
        player->height = 20;
        data.setPLAYER(player.get());
        scene = &engine.screens().push(std::make_unique<platform::Screen>());
    }

    void TearDown() override {
        // Screens and the objects on them go first, while the player and the global data are still
        // set.
        while (engine.screens().size() > 0) {
            engine.screens().pop();
        }
        engine.screens().disposePopped();
        GlobalData& data = *GlobalData::GetInstance();
        data.setPLAYER(nullptr);
        data.forgetPlatform();
        items::Inventory::getInstance().clear();
        kovl::SoundManager::detachOutput();
        World::COINS_COLLECTED = 0;
    }

    template <class T>
    T& place(std::unique_ptr<T> object) {
        // The screen takes ownership; the reference is valid until the screen is disposed.
        return scene->add(std::move(object));
    }
    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine.frame(kFrame);
        }
    }
    int plays(const resource::Asset& sound) const {
        return static_cast<int>(audio.playbacksOf(sound.constant).size());
    }

    // Declared before the player, so it is destroyed after him.
    platform::Engine engine{services, {}, {}};
    std::unique_ptr<Bruno> player;
    platform::Screen* scene = nullptr;
};

}  // namespace money_test
