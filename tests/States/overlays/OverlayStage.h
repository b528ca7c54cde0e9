#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/text/GlyphFont.h"
#include "platform/scene/Screen.h"
#include "platform/scene/ScreenStack.h"
#include "platform/testing/FakeAudioOutput.h"
#include "src/Entities/hud/Controller.h"
#include "src/Entities/hud/Inventario_btn.h"
#include "src/Entities/hud/Mapa_btn.h"
#include "src/Entities/stick/Palo_btn.h"
#include "src/States/level/GameState.h"
#include "src/States/menus/TitleState.h"
#include "src/World.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Asset.h"
#include "src/ui/LabelButton.h"
#include "tests/States/level/LevelRig.h"

namespace overlays_test {

using level_test::LevelRig;
using Phase = platform::TouchEvent::Phase;

// A running level at one screen size, its help picture closed, with the remark font of the bag.
struct OverlayStage {
    explicit OverlayStage(LevelRig::Size size = {}) : rig(size), level(rig.enterAndCloseHelp()) {
        static const std::uint8_t face[] = {1};
        World::MAIN_FONT32 = std::make_shared<platform::GlyphFont>(rig.renderer, rig.fonts, face, 32,
                                                                   TitleState::mainAlphabet());
    }
    ~OverlayStage() { World::MAIN_FONT32.reset(); }
    OverlayStage(const OverlayStage&) = delete;
    OverlayStage& operator=(const OverlayStage&) = delete;

    template <class State>
    State& open() {
        return static_cast<State&>(rig.engine.screens().push(std::make_unique<State>()));
    }
    template <class State>
    bool onTop() {
        return dynamic_cast<State*>(rig.top()) != nullptr;
    }

    // A touch down and up at one screen point, and the frame that sees the release.
    void tapAt(float x, float y) {
        rig.tap(x, y);
        rig.frame();
    }
    void tapOn(const LabelButton& button) {
        const platform::Rect area = button.hitArea();
        tapAt(area.x + area.w / 2, area.y + area.h / 2);
    }

    // How many times the asset's sound started.
    int plays(const resource::Asset& sound) const { return rig.plays(sound); }
    // Every playback of the asset's sound reaches its end, so a sound that does not overlap can
    // start again.
    void endSound(const resource::Asset& sound) {
        auto bytes = rig.assets.find(sound.packName);
        const std::size_t count = rig.audio.playbackCount();
        for (std::size_t i = 0; bytes && i < count; ++i) {
            const platform::FakePlayback& playback = rig.audio.playback(i);
            if (playback.playing() && playback.source == std::string(bytes->begin(), bytes->end())) {
                rig.audio.end(i);
            }
        }
    }

    // Whether all four Hud controls are enabled (true) or all disabled (false); anything else fails.
    ::testing::AssertionResult hudEnabled(bool enabled) const {
        const bool flags[] = {World::JOYSTICK->enabled, World::MOCHILA->enabled, World::MAPA->enabled,
                              rig.data->PALO_BTN()->enabled};
        for (bool flag : flags) {
            if (flag != enabled) {
                return ::testing::AssertionFailure() << "joystick " << flags[0] << ", bag " << flags[1]
                                                     << ", map " << flags[2] << ", stick " << flags[3];
            }
        }
        return ::testing::AssertionSuccess();
    }

    LevelRig rig;
    GameState& level;
};

// Makes the object owned, as its finder does.
template <class Item>
void own() {
    items::Inventory& inventory = items::Inventory::getInstance();
    inventory.add(items::GameObject::make<Item>());
    inventory.toggleState(Item::KEY, Item::FOUND);
    inventory.toggleState(Item::KEY, Item::MISSING);
}

}  // namespace overlays_test
