/*
 * Brings the game into a running level on test doubles and gives the results tests their shared
 * steps and queries. The constructor registers the assets, starts the rig, swaps the opening
 * screen for a level and taps its help away. A test then sets the counts or treasures, calls
 * reachResults, and looks at the returned screen and at what the rig recorded. Counts and
 * treasures are global and cleared during construction, so they are set after it and before the
 * level ends.
 */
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

void addPictures(platform::testing::MemoryAssets& assets) {
    assets.addPicture(Resource::WIN_POPUP.packName, 633, 340);
    assets.addPicture(Resource::LOST_POPUP.packName, 633, 340);
    assets.addPicture(Resource::FINAL_BACK.packName, 1136, 640);
    assets.addPicture(Resource::FINAL_BACK_X2.packName, 2048, 1152);
    assets.addPicture(Resource::MUSEO_BACK_X1.packName, 800, 480);
    assets.addPicture(Resource::MUSEO_BACK.packName, 1136, 640);
    assets.addPicture(Resource::MUSEO_BACK_X2.packName, 2048, 1152);
    assets.addPicture(Resource::TESOROS_BAN_X1.packName, 800, 64);
    assets.addPicture(Resource::TESOROS_BAN.packName, 1136, 128);
    assets.addPicture(Resource::TESOROS_BAN_X2.packName, 2048, 260);
    assets.addPicture(Resource_lv1::HR_X1.packName, 55, 8);
    assets.addPicture(Resource_lv1::HR_X2.packName, 126, 12);
    assets.addPicture(Resource::PUNTUACION.packName, 400, 80);
    assets.addPicture(Resource::PUNTUACION_X2.packName, 800, 160);
    assets.addPicture(Resource::ITEMS_PUNTOS_X1.packName, 200, 150);
    assets.addPicture(Resource::ITEMS_PUNTOS.packName, 300, 200);
    assets.addPicture(Resource::ITEMS_PUNTOS_X2.packName, 500, 400);
    assets.addPicture(Resource::BULLY1_ITEM.packName, 80, 70);
    assets.addPicture(Resource::SILUETA_BULLY.packName, 72, 78);
    assets.addPicture(Resource::MUSEO_BOCA_X1.packName, 400, 200);
    assets.addPicture(Resource::MUSEO_BOCA.packName, 560, 280);
    assets.addPicture(Resource::MUSEO_BOCA_X2.packName, 900, 450);
    for (const resource::Asset* small :
         {&Resource_lv1::BTN_HACHA, &Resource_lv1::BTN_ESPADIN, &Resource_lv1::BTN_LLAVE,
          &Resource_lv1::BTN_PLANO, &Resource_lv1::BTN_BOTELLA_X1, &Resource_lv1::BTN_JARRON_X1,
          &Resource_lv1::BTN_PISTOLON, &Resource_lv1::BTN_RELOJ, &Resource_lv1::BTN_SABLE}) {
        // The sheet is three widths of 55, so 165 by 42; 55 is also the width given to HR_X1. The
        // large ones below follow HR_X2 in the same way, 3 * 126 by 96.
        assets.addPicture(small->packName, 3 * 55, 42);
    }
    for (const resource::Asset* large :
         {&Resource_lv1::BTN_HACHA_X2, &Resource_lv1::BTN_ESPADIN_X2, &Resource_lv1::BTN_LLAVE_X2,
          &Resource_lv1::BTN_PLANO_X2, &Resource_lv1::BTN_BOTELLA_X2, &Resource_lv1::BTN_JARRON_X2,
          &Resource_lv1::BTN_PISTOLON_X2, &Resource_lv1::BTN_RELOJ_X2, &Resource_lv1::BTN_SABLE_X2}) {
        assets.addPicture(large->packName, 3 * 126, 96);
    }
}

void addSounds(platform::testing::MemoryAssets& assets) {
    for (const resource::Asset* sound : {&Resource::LEVEL_UP, &Resource::TING_FX, &Resource::APPLAUSE,
                                         &Resource::AMBIENTE_DEAD_FX, &Resource::AMBIENTE_FX}) {
        assets.addText(sound->packName, sound->packName);
    }
}

}  // namespace

ResultsFixture::ResultsFixture(Setup setup)
    : rig(setup.width, setup.height, std::move(setup.platformVersion)) {
    // The assets go in before the rig starts, so that the first frame already finds them.
    addPictures(rig.assets);
    addSounds(rig.assets);
    items::Inventory::getInstance().clear();
    World::COINS_COLLECTED = 0;
    World::ENEMIES_COLLECTED = 0;
    rig.start();
    // The opening screen gets one frame before it is replaced, because it builds the fonts that
    // later screens write with.
    rig.frame();
    level_ = &static_cast<GameState&>(rig.screens().replace(std::make_unique<GameState>()));
    rig.frame();
    rig.tap(1, 1);
}

// The outcome is stored before the level is destroyed, so whatever the destruction sets off
// already finds it. The level object stays on the screen stack, frozen, and level() can still be
// used until the exit from the results removes it.
void ResultsFixture::endLevel(bool won) {
    GlobalData::GetInstance()->setLEVEL_COMPLETE(won);
    level_->destroy();
}

GameOverState& ResultsFixture::reachResults(bool won) {
    endLevel(won);
    // The end picture's showing and fading time, with 0.2 s to spare for the hand-over itself.
    rig.run(FinalPopupState::kShowSeconds + FinalPopupState::kFadeOutSeconds + 0.2);
    auto* results = rig.topAs<GameOverState>();
    EXPECT_NE(results, nullptr) << "the results screen follows the end picture";
    return *results;
}

const platform::FakePlayback* ResultsFixture::lastPlay(std::string_view packName) const {
    return rig.audio.lastPlaybackOf(packName);
}

bool ResultsFixture::heard(std::string_view packName) const {
    const platform::FakePlayback* play = lastPlay(packName);
    // A sound that still runs at volume 0 counts as not heard, which is how a muted track is told
    // from an audible one.
    return play != nullptr && play->playing() && play->volume > 0;
}

void ResultsFixture::tapOn(const LabelButton& button) {
    platform::Rect area = button.hitArea();
    // An area at 100, 20 of 60 by 40 is tapped at 130, 40.
    rig.tap(area.x + area.w / 2, area.y + area.h / 2);
}

// Looks each key up in the treasure table; a key that matches no entry is passed over without a
// failure. The states are toggled, not set, so the outcome depends on the state in which a newly
// made item starts.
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
    // The list is written out rather than taken from Treasures::all(), so a new treasure has to be
    // added here as well.
    own({items::Hacha::KEY, items::Espadin::KEY, items::Llave::KEY, items::Mapa::KEY, items::Botella::KEY,
         items::Jarron::KEY, items::Pistolon::KEY, items::Reloj::KEY, items::Sable::KEY});
}

}  // namespace results_test
