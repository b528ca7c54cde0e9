#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/text/GlyphText.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/TouchEvent.h"
#include "src/States/PopupState.h"
#include "src/resource/Resource.h"
#include "src/resource/Resource_lv1.h"
#include "tests/Entities/level/MessageLevel.h"
#include "tests/Entities/pickups/MoneyStage.h"

namespace town_test {

// The pick-ups' stage with the townsfolk's and the props' pictures and sounds, a screen width for the
// distance-faded sounds, a player placed by the centre of his 20 x 20 box, and the stage's screen as
// the running level for the entities' messages.
class TownStage : public money_test::MoneyStage {
  protected:
    void SetUp() override {
        MoneyStage::SetUp();
        using resource::Resource;
        using resource::Resource_lv1;
        const std::pair<const resource::Asset*, std::pair<int, int>> pictures[] = {
            {&Resource_lv1::VOLUNTARIO, {12 * 100, 110}},
            {&Resource_lv1::CARPINTERO, {2 * 54, 62}},
            {&Resource_lv1::LEVEL1_FUENTE, {3 * 107, 112}},
            {&Resource_lv1::LEVEL1_ARTILLEROS, {23 * 169, 92}},
            {&Resource_lv1::CARRO_BARRILES, {23 * 160, 132}},
            {&Resource_lv1::REHENES_ALMACEN, {13 * 55, 63}},
        };
        for (const auto& [picture, size] : pictures) {
            assets.addPicture(picture->packName, size.first, size.second);
        }
        for (const resource::Asset* sound :
             {&Resource::MAGIC, &Resource::OPEN_DOOR, &Resource::CANYON, &Resource::CARRO_CRASH}) {
            assets.addText(sound->packName, sound->constant);
        }
        GlobalData::GetInstance()->setWIDTH(800);
        level_.emplace(*scene);
    }

    void TearDown() override {
        level_.reset();
        MoneyStage::TearDown();
    }

    void standAt(float centreX, float centreY) {
        player->x = centreX - player->width / 2;
        player->y = centreY - player->height / 2;
    }
    void standOn(const platform::SceneObject& object) { standAt(object.centre().x, object.centre().y); }
    void seconds(double duration) { frames(static_cast<int>(duration * 60 + 0.5)); }

    // The text of the message on top; empty when the top screen shows none.
    std::string topMessage() {
        auto* popup = dynamic_cast<PopupState*>(engine.screens().top());
        return popup != nullptr && popup->messageText() != nullptr ? popup->messageText()->text() : "";
    }
    void closeMessage() {
        engine.handleTouch({platform::TouchEvent::Phase::Down, 0, 1, 1});
        frames();
        engine.handleTouch({platform::TouchEvent::Phase::Up, 0, 1, 1});
        frames();
    }
    std::size_t screens() { return engine.screens().size(); }

    // Every running playback of that sound reaches its end.
    void finish(const resource::Asset& sound) {
        for (std::size_t i = 0; i < audio.playbackCount(); ++i) {
            if (audio.playback(i).source == sound.constant) {
                audio.end(i);
            }
        }
    }
    // The playback of the n-th start of that sound.
    const platform::FakePlayback& playbackOf(const resource::Asset& sound, int n = 0) const {
        return *audio.playbacksOf(sound.constant).at(static_cast<std::size_t>(n));
    }

  private:
    std::optional<MessageLevel> level_;
};

}  // namespace town_test
