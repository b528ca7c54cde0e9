/*
 * Shows the stick's remaining strikes and turns screen taps into swings. Each update reads
 * ownership and STATUS to choose between hidden, breaking and a strength; a tap that passes the
 * checks signals the overlay and sets the player's HITTING flag. Taps only read STATUS, which
 * Palo_item fills at a pick-up. A break hands control to Palo_item::revive(), which ends the
 * ownership.
 */
#include "src/Entities/stick/Palo_btn.h"

#include <memory>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/SpriteBlink.h"
#include "platform/scene/TouchEvent.h"
#include "src/Entities/level/LevelSounds.h"
#include "src/Entities/level/LevelTextures.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/stick/Palo_item.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/items/Palo.h"
#include "src/items/core/Inventory.h"
#include "src/resource/SizeFamilies.h"
#include "src/resource/SoundNameTable.h"
#include "src/util/scaleFactor.h"

namespace {

const std::string kPressed = "palo_pressed";

bool ownsStick() {
    return items::Inventory::getInstance().status(items::Palo::KEY, items::Palo::FOUND);
}

// The strength shown for the strikes left.
float alphaFor(int strikes) {
    // A full 3 strikes falls to the default, as does any other count; update() handles 0 and below
    // before asking.
    switch (strikes) {
        case 1:
            return 0.3f;
        case 2:
            return 0.6f;
        default:
            return 1;
    }
}

}  // namespace

Palo_btn::Palo_btn(float x, float y) : SheetSprite(x, y) {
    GlobalData& data = *GlobalData::GetInstance();
    const int scaleFactor = util::scaleFactor();
    const int size = scaleFactor == 1 ? 100 : 200;
    loadSheet(LevelTextures::get(resource::SizeFamilies::PALO_BTN.at(scaleFactor)), size, size);
    scrollFactor = {0, 0};
    zoomed = false;
    solid = false;
    moves = false;
    LevelSounds::add(resource::SoundNameTable::GOLPE_AIRE);
    if (platform::Engine* engine = data.engine()) {
        // The callback captures this, so it must be dropped before the button goes; the destructor
        // makes sure of that.
        listeners_.listen(engine->stageTouch(), platform::StageTouch::Kind::Tap,
                          [this](const platform::TouchEvent& touch) { onTap(touch); });
    }
}

Palo_btn::~Palo_btn() {
    stopListening();
}

void Palo_btn::stopListening() {
    listeners_.stop();
}

void Palo_btn::update(double elapsed) {
    // Tested before STATUS, because a stick not owned may well have 0 strikes and must not count
    // as breaking.
    if (!ownsStick()) {
        alpha = 0;
    } else if (STATUS <= 0) {
        addEffect(std::make_unique<platform::SpriteBlink>(kBreakBlinkSeconds, [this] { alpha = 0; }));
        enabled = false;
        // With a Palo_item present, revive() ends the ownership, so the next update takes the
        // first branch and the break is handled once.
        if (Palo_item* stick = GlobalData::GetInstance()->PALO_ITEM()) {
            stick->revive();
        }
    } else {
        alpha = alphaFor(STATUS);
    }
    SheetSprite::update(elapsed);
}

void Palo_btn::onTap(const platform::TouchEvent& touch) {
    Bruno* player = GlobalData::GetInstance()->PLAYER();
    if (!coversTap(touch.x, touch.y) || player == nullptr || !player->living || !enabled || !ownsStick() ||
        STATUS <= 0) {
        return;
    }
    signal.dispatch(kPressed);
    player->HITTING = true;
    kovl::SoundManager::play("golpeAire");
}

bool Palo_btn::coversTap(float tapX, float tapY) const {
    // No right edge: the area runs on to the screen's right border.
    const platform::Point at = absolutePosition();
    // The bounds are strict: a button at y = 300 and 100 high takes taps with y between 300 and
    // 400, neither edge included.
    return tapY > at.y && tapY < at.y + height && tapX > at.x;
}
