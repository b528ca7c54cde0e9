/*
 * Shows the win or lose picture at the end of a level and then moves on to GameOverState. create
 * silences the level, plays the end sounds, adds a picture that grows about its centre and starts
 * a timer; when the timer ends, destroy starts the fade to the next screen. The result is read
 * once, so the sounds and the picture agree.
 */
#include "src/States/results/FinalPopupState.h"

#include <memory>
#include <string>

#include "platform/app/DeviceQuery.h"
#include "platform/scene/Engine.h"
#include "platform/app/Services.h"
#include "platform/scene/SheetSprite.h"
#include "platform/scene/SpriteGrow.h"
#include "src/Entities/hud/Inventario_btn.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/States/FadeTransition.h"
#include "src/States/results/GameOverState.h"
#include "src/States/level/GameState.h"
#include "src/States/PictureSprite.h"
#include "src/World.h"
#include "src/resource/Resource.h"
#include "src/resource/SoundNameTable.h"
#include "src/util/scaleFactor.h"

namespace {

// The pictures are 633 by 340: this offset from the screen's centre puts their centre on it.
constexpr float kHalfPictureWidth = 316.5f;
constexpr float kHalfPictureHeight = 170.0f;
constexpr double kMusicVolume = 2.0;
constexpr float kIphone5Shrink = 1.5f;

// There may be no level, or a level without its bag button, and then there is nothing to turn off.
void disableBagButton() {
    GameState* level = GlobalData::GetInstance()->GAMESTATE();
    if (level != nullptr && level->mochila != nullptr) {
        level->mochila->enabled = false;
    }
}

}  // namespace

FinalPopupState::FinalPopupState() = default;

FinalPopupState::~FinalPopupState() = default;

float FinalPopupState::targetScale() {
    auto scale = static_cast<float>(util::scaleFactor());
    // At scale factor 2 an iphone5 gets 2 / 1.5 = 1.33 and other devices get 2.
    return World::getDeviceDetails().device == "iphone5" ? scale / kIphone5Shrink : scale;
}

void FinalPopupState::create() {
    disableBagButton();
    // Muting comes before the end sounds, so that it falls on what was already playing and not on
    // them.
    kovl::SoundManager::muteAll();
    const bool won = GlobalData::GetInstance()->LEVEL_COMPLETE();
    playEndSounds(won);
    addPicture(won);
    timers().start(kShowSeconds, [this] { destroy(); });
}

void FinalPopupState::playEndSounds(bool won) {
    using Names = resource::SoundNameTable;
    if (won) {
        kovl::SoundManager::play(std::string(Names::LEVELUP.name));
        kovl::SoundManager::play(std::string(Names::MUSICAFINAL1.name), kMusicVolume);
    } else {
        kovl::SoundManager::play(std::string(Names::MUSICAPIERDE.name), kMusicVolume);
    }
}

void FinalPopupState::addPicture(bool won) {
    const platform::DeviceQuery& device = engine().services().device;
    auto halfWidth = static_cast<float>(device.screenPixelWidth() / 2);
    auto halfHeight = static_cast<float>(device.screenPixelHeight() / 2);
    const resource::Asset& asset = won ? resource::Resource::WIN_POPUP : resource::Resource::LOST_POPUP;
    // A screen of 1280 by 720 pixels puts the corner at 640 - 316.5 = 323.5 and 360 - 170 = 190.
    auto sprite =
        PictureSprite::make(engine(), asset, halfWidth - kHalfPictureWidth, halfHeight - kHalfPictureHeight);
    sprite->scrollFactor = {0, 0};
    sprite->zoomed = false;
    sprite->solid = false;
    sprite->moves = false;
    // With the origin in the middle the growth spreads evenly to all sides and the picture stays
    // centred.
    sprite->origin = {sprite->width / 2, sprite->height / 2};
    sprite->scale = {kStartScale, kStartScale};
    const float target = targetScale();
    sprite->addEffect(std::make_unique<platform::SpriteGrow>(kGrowSeconds, platform::Point{target, target}));
    picture_ = &add(std::move(sprite));
}

// Hands over to the transition and frees nothing itself. The next screen is built by the target
// function when the transition calls it, not here.
void FinalPopupState::destroy() {
    FadeTransition::start(*this, {.fadeOutSeconds = kFadeOutSeconds,
                                  .fadeInSeconds = kFadeInSeconds,
                                  .target = [] { return std::make_unique<GameOverState>(); },
                                  .beforeReplace = {}});
}
