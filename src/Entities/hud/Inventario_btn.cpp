/*
 * Opens the bag screen by two routes that differ in their steps. A stage tap goes through onTap(),
 * which locks the Hud and fades before the screen is pushed; the pointer route in update() pushes
 * it directly, without the lock or the fade. Both need enabled and a factory in opens.
 */
#include "src/Entities/hud/Inventario_btn.h"

#include "platform/scene/Screen.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/ViewCamera.h"
#include "src/Entities/hud/HudButtonArea.h"
#include "src/Entities/hud/HudLock.h"
#include "src/Entities/hud/HudPiece.h"
#include "src/Entities/level/LevelTextures.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/resource/SizeFamilies.h"
#include "src/util/scaleFactor.h"

namespace {

constexpr double kFadeSeconds = 1.0;
constexpr platform::Color kFadeColour{0, 0, 0, 255};

platform::Engine* runningEngine() {
    GlobalData* data = GlobalData::GetInstance();
    return data != nullptr ? data->engine() : nullptr;
}

}  // namespace

Inventario_btn::Inventario_btn(float x, float y) : SheetSprite(x, y) {
    const int scale = util::scaleFactor();
    // The frame side must fit the sheet picked by the same scale: 100 at scale 1, 150 at any
    // other.
    const int frame = scale == 1 ? 100 : 150;
    loadSheet(LevelTextures::get(resource::SizeFamilies::MOCHILA.at(scale)), frame, frame);
    HudPiece::fixOnScreen(*this);
    flipX = true;
    if (platform::Engine* engine = runningEngine()) {
        listeners_.listen(engine->stageTouch(), platform::StageTouch::Kind::Tap,
                          [this](const platform::TouchEvent& tap) { onTap(tap.x, tap.y); });
    }
}

Inventario_btn::~Inventario_btn() {
    // The tap handler captures this, so it has to go before the button does.
    stopListening();
}

void Inventario_btn::stopListening() {
    listeners_.stop();
}

void Inventario_btn::onTap(float tapX, float tapY) {
    if (!enabled || !opens || !HudButtonArea::tapInColumn(*this, {tapX, tapY})) {
        return;
    }
    // Locking before the fade turns away further taps during that second, once enabled is off.
    HudLock::lock();
    kovl::SoundManager::play("ting");
    openAfterFade();
}

void Inventario_btn::openAfterFade() {
    platform::Engine* engine = runningEngine();
    if (engine == nullptr) {
        return;
    }
    // The fade may end after the level is gone: it holds the engine and its own copy of the factory.
    engine->camera().fadeOut(kFadeSeconds, kFadeColour, [engine, bag = opens] {
        // The screen is pushed only here, after the fade out, so the change happens behind black.
        engine->camera().fadeIn(kFadeSeconds);
        engine->screens().push(bag());
    });
}

void Inventario_btn::update(double elapsed) {
    if (enabled && opens && HudButtonArea::pointerOn(*this)) {
        kovl::SoundManager::play("ting");
        if (platform::Engine* engine = runningEngine()) {
            engine->screens().push(opens());
        }
    }
    SheetSprite::update(elapsed);
}
