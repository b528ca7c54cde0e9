/*
 * Shows the map button while the map is owned and the button enabled, and opens the town map from
 * it. The stage tap and the per-frame pointer test both end in open(), which locks the Hud before
 * pushing the screen. Nothing here sets enabled to true: that comes from outside, as from
 * HudLock::unlock().
 */
#include "src/Entities/hud/Mapa_btn.h"

#include "platform/scene/Screen.h"
#include "platform/scene/ScreenStack.h"
#include "src/Entities/hud/HudButtonArea.h"
#include "src/Entities/hud/HudLock.h"
#include "src/Entities/hud/HudPiece.h"
#include "src/Entities/level/LevelTextures.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/items/Mapa.h"
#include "src/items/core/Inventory.h"
#include "src/resource/SizeFamilies.h"
#include "src/util/scaleFactor.h"

namespace {

platform::Engine* runningEngine() {
    GlobalData* data = GlobalData::GetInstance();
    return data != nullptr ? data->engine() : nullptr;
}

}  // namespace

Mapa_btn::Mapa_btn(float x, float y) : SheetSprite(x, y) {
    const int scale = util::scaleFactor();
    const int frame = scale == 1 ? 100 : 150;
    loadSheet(LevelTextures::get(resource::SizeFamilies::MAPA_BUTTON.at(scale)), frame, frame);
    HudPiece::fixOnScreen(*this);
    alpha = 0;
    if (platform::Engine* engine = runningEngine()) {
        listeners_.listen(engine->stageTouch(), platform::StageTouch::Kind::Tap,
                          [this](const platform::TouchEvent& tap) { onTap(tap.x, tap.y); });
    }
}

Mapa_btn::~Mapa_btn() {
    stopListening();
}

void Mapa_btn::stopListening() {
    listeners_.stop();
}

// Asks the inventory afresh each time, so a newly found map counts at once.
bool Mapa_btn::mapOwned() {
    return items::Inventory::getInstance().status(items::Mapa::KEY, items::Mapa::FOUND);
}

void Mapa_btn::onTap(float tapX, float tapY) {
    if (!mapOwned()) {
        alpha = 0;
        // An unlock may have enabled the button before the map was found; a tap then turns it off
        // again.
        enabled = false;
        return;
    }
    alpha = 1;
    if (enabled && HudButtonArea::tapInColumn(*this, {tapX, tapY})) {
        open();
    }
}

void Mapa_btn::open() {
    platform::Engine* engine = runningEngine();
    // Checked before the lock, so the Hud is not left disabled with no screen opened.
    if (!opens || engine == nullptr) {
        return;
    }
    kovl::SoundManager::play("ting");
    HudLock::lock();
    engine->screens().push(opens());
}

void Mapa_btn::update(double elapsed) {
    if (mapOwned() && enabled) {
        alpha = 1;
        if (HudButtonArea::pointerOn(*this)) {
            open();
        }
    } else {
        // A locked button is hidden too, even when the map is owned.
        alpha = 0;
    }
    SheetSprite::update(elapsed);
}
