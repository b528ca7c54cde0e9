#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/collision/CollideTest.h"
#include "platform/scene/Screen.h"
#include "platform/scene/ScreenStack.h"
#include "platform/video/TextureCache.h"
#include "platform/scene/TileLayer.h"
#include "platform/testing/FakeAudioOutput.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/hud/Controller.h"
#include "src/Entities/player/Hit.h"
#include "src/Entities/stick/Palo_bruno.h"
#include "src/Entities/stick/Palo_btn.h"
#include "src/Entities/stick/Palo_item.h"
#include "src/Entities/level/sortedGroup.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/World.h"
#include "src/items/Palo.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource.h"
#include "src/resource/Resource_lv1.h"
#include "tests/platform/scene/EngineRig.h"

namespace playertest {

constexpr double kFrame = 1.0 / 60;

// The player's and the stick's pictures and sounds; each sound's bytes are its constant's name, so
// the fake output's playbacks tell which one played.
inline void addPlayerAssets(platform::testing::MemoryAssets& assets) {
    using resource::Resource;
    auto picture = [&](const resource::Asset& asset, int width, int height) {
        assets.addPicture(asset.packName, width, height);
    };
    picture(Resource::PLAYER, 5 * 32, 4 * 44);
    picture(Resource::PLAYER_MANCO, 5 * 32, 4 * 44);
    picture(Resource::HIT_PLAYER, 11 * 32, 44);
    picture(Resource::PALO_HIT, 5 * 54, 3 * 44);
    picture(Resource::PALO_BTN, 100, 100);
    picture(Resource::PALO_BTN_X2, 200, 200);
    picture(resource::Resource_lv1::LEVEL1_PALO, 55, 42);
    picture(Resource::JOY, 150, 150);
    picture(Resource::KNOB, 60, 60);
    for (const resource::Asset* sound :
         {&Resource::HIT_BRUNO, &Resource::DEAD_BRUNO, &Resource::TOGGLE_ITEM, &Resource::GOLPE_AIRE}) {
        assets.addText(sound->packName, sound->constant);
    }
}

// The level's frame in miniature: the pick-ups, then the depth-sorted entities, then the controls,
// then the wall test. Holds the player, his hit effect, the stick's three objects and, when given
// rows, a wall layer of 32-pixel tiles.
class StickScene : public platform::Screen {
  public:
    struct Layout {
        World::TilePosition player{5, 5};
        World::TilePosition stick{10, 10};
        std::vector<World::TilePosition> stickPlaces{{10, 10}};
        std::string wallRows;

        // The default layout with the stick's places to come back at.
        static Layout returningTo(std::vector<World::TilePosition> places) {
            Layout layout;
            layout.stickPlaces = std::move(places);
            return layout;
        }
    };

    explicit StickScene(Layout layout) : layout_(std::move(layout)) {}

    void create() override {
        GlobalData& data = *GlobalData::GetInstance();
        items = &add(std::make_unique<platform::SceneGroup>());
        sorted = &add(std::make_unique<sortedGroup>());
        controls = &add(std::make_unique<platform::SceneGroup>());
        controls->scrollFactor = {0, 0};

        stick = &items->add(
            std::make_unique<Palo_item>(layout_.stick.column, layout_.stick.row,
                                        std::span<const World::TilePosition>(layout_.stickPlaces)));
        data.setPALO_ITEM(stick);
        player = &sorted->add(std::make_unique<Bruno>(layout_.player.column, layout_.player.row));
        data.setPLAYER(player);
        hit = &sorted->add(std::make_unique<Hit>(0, 0));
        button = &controls->add(std::make_unique<Palo_btn>(0, 0));
        button->x = static_cast<float>(data.WIDTH()) - (button->width + 30);
        button->y = static_cast<float>(data.HEIGHT()) - (button->height + 150);
        data.setPALO_BTN(button);
        overlay = &sorted->add(std::make_unique<Palo_bruno>(0, 0));
        data.setPALO_BRUNO(overlay);
        if (!layout_.wallRows.empty()) {
            walls = std::make_unique<platform::TileLayer>(layout_.wallRows, nullptr, 32, 32);
        }
    }

    void update(double elapsed) override {
        Screen::update(elapsed);
        if (walls) {
            platform::CollideTest::run(*sorted, *walls);
        }
    }

    platform::SceneGroup* items = nullptr;
    sortedGroup* sorted = nullptr;
    platform::SceneGroup* controls = nullptr;
    std::unique_ptr<platform::TileLayer> walls;
    Bruno* player = nullptr;
    Hit* hit = nullptr;
    Palo_item* stick = nullptr;
    Palo_btn* button = nullptr;
    Palo_bruno* overlay = nullptr;

  private:
    Layout layout_;
};

// The player and the stick on the recording renderer, with the sound library on the fake output.
// The joystick is built but not run: tests set its direction code, which is all the player and the
// stick overlay read.
class PlayerStage : public ::testing::Test {
  protected:
    void SetUp() override {
        addPlayerAssets(rig.assets);
        GlobalData& data = *GlobalData::CreateInstance();
        data.useEngine(rig.engine);
        data.useRandom(rig.random);
        data.setSCALE_FACTOR(1);
        data.setWIDTH(800);
        data.setHEIGHT(480);
        data.setGAMESTATE(nullptr);
        kovl::SoundManager::attachOutput(rig.audio, rig.clockTimers, [this] { return rig.random.uniform(); });
        items::Inventory::getInstance().clear();
        joystick = std::make_unique<Controller>();
        World::JOYSTICK = joystick.get();
    }

    void TearDown() override {
        while (rig.engine.screens().size() > 0) {
            rig.engine.screens().pop();
        }
        rig.engine.screens().disposePopped();
        joystick.reset();
        World::JOYSTICK = nullptr;
        GlobalData& data = *GlobalData::GetInstance();
        data.setPLAYER(nullptr);
        data.setPALO_BTN(nullptr);
        data.setPALO_BRUNO(nullptr);
        data.setPALO_ITEM(nullptr);
        data.forgetPlatform();
        items::Inventory::getInstance().clear();
        kovl::SoundManager::detachOutput();
    }

    // Builds the scene and pushes it.
    StickScene& build(StickScene::Layout layout = {}) {
        auto made = std::make_unique<StickScene>(std::move(layout));
        scene = made.get();
        rig.engine.screens().push(std::move(made));
        return *scene;
    }

    void steer(std::string_view code) { joystick->STATE = code; }
    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            rig.engine.frame(kFrame);
        }
    }
    void tap(float x, float y) {
        rig.engine.handleTouch({platform::TouchEvent::Phase::Down, 1, x, y});
        rig.engine.handleTouch({platform::TouchEvent::Phase::Up, 1, x, y});
    }
    // How many times the sound of that constant started.
    int plays(const resource::Asset& sound) const {
        return static_cast<int>(rig.audio.playbacksOf(sound.constant).size());
    }
    // Every sound playing reaches its end, so sounds registered without overlap can start again.
    void endSounds() {
        for (std::size_t i = 0; i < rig.audio.playbackCount(); ++i) {
            if (rig.audio.playback(i).playing()) {
                rig.audio.end(i);
            }
        }
    }
    bool ownsStick() const {
        return items::Inventory::getInstance().status(items::Palo::KEY, items::Palo::FOUND);
    }
    // Puts the pick-up on the player and runs the frame in which he takes it.
    void pickUpStick() {
        scene->stick->placeAt(scene->player->x, scene->player->y);
        frames();
    }
    // The centre of the stick button, in screen pixels.
    platform::Point buttonCentre() const { return scene->button->centre(); }
    const platform::Texture* texture(const resource::Asset& asset) {
        return rig.engine.textures().get(asset.packName);
    }

    platform::testing::EngineRig rig;
    std::unique_ptr<Controller> joystick;
    StickScene* scene = nullptr;
};

}  // namespace playertest
