#include "tests/States/results/ResultsFixture.h"

#include <memory>

#include "src/GlobalData.h"
#include "src/States/results/FinalPopupState.h"
#include "src/items/Treasures.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource.h"
#include "src/resource/Resource_lv1.h"
#include "src/ui/LabelButton.h"

namespace results_test {

namespace {

using resource::Resource;
using resource::Resource_lv1;

void addPictures(frontend_test::MemoryAssets& assets) {
    assets.picture(Resource::WIN_POPUP, 633, 340);
    assets.picture(Resource::LOST_POPUP, 633, 340);
    assets.picture(Resource::FINAL_BACK, 1136, 640);
    assets.picture(Resource::FINAL_BACK_X2, 2048, 1152);
    assets.picture(Resource::MUSEO_BACK_X1, 800, 480);
    assets.picture(Resource::MUSEO_BACK, 1136, 640);
    assets.picture(Resource::MUSEO_BACK_X2, 2048, 1152);
    assets.picture(Resource::TESOROS_BAN_X1, 800, 64);
    assets.picture(Resource::TESOROS_BAN, 1136, 128);
    assets.picture(Resource::TESOROS_BAN_X2, 2048, 260);
    assets.picture(Resource_lv1::HR_X1, 55, 8);
    assets.picture(Resource_lv1::HR_X2, 126, 12);
    assets.picture(Resource::PUNTUACION, 400, 80);
    assets.picture(Resource::PUNTUACION_X2, 800, 160);
    assets.picture(Resource::ITEMS_PUNTOS_X1, 200, 150);
    assets.picture(Resource::ITEMS_PUNTOS, 300, 200);
    assets.picture(Resource::ITEMS_PUNTOS_X2, 500, 400);
    assets.picture(Resource::BULLY1_ITEM, 80, 70);
    assets.picture(Resource::SILUETA_BULLY, 72, 78);
    assets.picture(Resource::MUSEO_BOCA_X1, 400, 200);
    assets.picture(Resource::MUSEO_BOCA, 560, 280);
    assets.picture(Resource::MUSEO_BOCA_X2, 900, 450);
    for (const resource::Asset* small :
         {&Resource_lv1::BTN_HACHA, &Resource_lv1::BTN_ESPADIN, &Resource_lv1::BTN_LLAVE,
          &Resource_lv1::BTN_PLANO, &Resource_lv1::BTN_BOTELLA_X1, &Resource_lv1::BTN_JARRON_X1,
          &Resource_lv1::BTN_PISTOLON, &Resource_lv1::BTN_RELOJ, &Resource_lv1::BTN_SABLE}) {
        assets.picture(*small, 3 * 55, 42);
    }
    for (const resource::Asset* large :
         {&Resource_lv1::BTN_HACHA_X2, &Resource_lv1::BTN_ESPADIN_X2, &Resource_lv1::BTN_LLAVE_X2,
          &Resource_lv1::BTN_PLANO_X2, &Resource_lv1::BTN_BOTELLA_X2, &Resource_lv1::BTN_JARRON_X2,
          &Resource_lv1::BTN_PISTOLON_X2, &Resource_lv1::BTN_RELOJ_X2, &Resource_lv1::BTN_SABLE_X2}) {
        assets.picture(*large, 3 * 126, 96);
    }
}

void addSounds(frontend_test::MemoryAssets& assets) {
    for (const resource::Asset* sound : {&Resource::LEVEL_UP, &Resource::TING_FX, &Resource::APPLAUSE,
                                         &Resource::AMBIENTE_DEAD_FX, &Resource::AMBIENTE_FX}) {
        assets.bytes(std::string(sound->packName), {sound->packName.begin(), sound->packName.end()});
    }
}

}  // namespace

ResultsFixture::ResultsFixture(Setup setup)
    : rig(setup.width, setup.height, std::move(setup.platformVersion)) {
    addPictures(rig.assets);
    addSounds(rig.assets);
    items::Inventory::getInstance().clear();
    World::COINS_COLLECTED = 0;
    World::ENEMIES_COLLECTED = 0;
    rig.start();
    rig.frame();
    level_ = &static_cast<GameState&>(rig.screens().replace(std::make_unique<GameState>()));
    rig.frame();
    rig.tap(1, 1);
}

void ResultsFixture::endLevel(bool won) {
    GlobalData::GetInstance()->setLEVEL_COMPLETE(won);
    level_->destroy();
}

GameOverState& ResultsFixture::reachResults(bool won) {
    endLevel(won);
    rig.run(FinalPopupState::kShowSeconds + FinalPopupState::kFadeOutSeconds + 0.2);
    auto* results = rig.topAs<GameOverState>();
    EXPECT_NE(results, nullptr) << "the results screen follows the end picture";
    return *results;
}

const platform::FakePlayback* ResultsFixture::lastPlay(std::string_view packName) const {
    const platform::FakePlayback* found = nullptr;
    for (std::size_t i = 0; i < rig.audio.playbackCount(); ++i) {
        if (rig.audio.playback(i).source == packName) {
            found = &rig.audio.playback(i);
        }
    }
    return found;
}

bool ResultsFixture::heard(std::string_view packName) const {
    const platform::FakePlayback* play = lastPlay(packName);
    return play != nullptr && play->playing() && play->volume > 0;
}

void ResultsFixture::tapOn(const LabelButton& button) {
    platform::Rect area = button.hitArea();
    rig.tap(area.x + area.w / 2, area.y + area.h / 2);
}

void ResultsFixture::own(std::initializer_list<std::string_view> keys) {
    items::Inventory& inventory = items::Inventory::getInstance();
    for (std::string_view key : keys) {
        for (const items::Treasure& treasure : items::Treasures::all()) {
            if (treasure.key() == key) {
                inventory.add(treasure.item.make());
                inventory.toggleState(key, treasure.item.found);
                inventory.toggleState(key, treasure.item.missing);
            }
        }
    }
}

void ResultsFixture::ownAll() {
    own({items::Hacha::KEY, items::Espadin::KEY, items::Llave::KEY, items::Mapa::KEY, items::Botella::KEY,
         items::Jarron::KEY, items::Pistolon::KEY, items::Reloj::KEY, items::Sable::KEY});
}

}  // namespace results_test
