#include "src/States/menus/TitleState.h"

#include <algorithm>
#include <iostream>

#include "platform/app/RuntimeHints.h"
#include "platform/app/Services.h"
#include "platform/assets/AssetStore.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SheetSprite.h"
#include "platform/text/GlyphFont.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/EmbeddedSound.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/States/CommonScreenSettings.h"
#include "src/States/FadeTransition.h"
#include "src/States/menus/OptionsState.h"
#include "src/States/PictureSprite.h"
#include "src/World.h"
#include "src/resource/AssetFetch.h"
#include "src/resource/Resource.h"
#include "src/resource/SoundNameTable.h"

namespace {

// The runtime collects at once when a collection is this near.
constexpr double kCollectionImminence = 0.75;
constexpr platform::Color kBlack{0, 0, 0, 255};

}  // namespace

const std::u32string& TitleState::mainAlphabet() {
    static const std::u32string alphabet =
        U" ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz1234567890ÁÉÍÓÚáéíóú"
        U"-=_+[]{};':\\\",./<>¿?~¡!@#$%^&*()";
    return alphabet;
}

const std::u32string& TitleState::digitsAlphabet() {
    static const std::u32string alphabet = U" 1234567890.";
    return alphabet;
}

TitleState::TitleState() = default;
TitleState::~TitleState() = default;

void TitleState::create() {
    platform::Engine& engine = this->engine();
    CommonScreenSettings::apply(*this);
    engine.services().runtime.collectMemory(kCollectionImminence);
    engine.setClearColor(kBlack);
    addSplash();

    kovl::SoundManager::purge();
    kovl::SoundManager::DEBUGMODE = false;
    registerMusic();
    kovl::SoundManager::play(std::string(resource::SoundNameTable::MUSICA.name));

    initializeText();
    updateWhenCovered = false;
    drawWhenCovered = false;

    timers().start(kShowSeconds, [this] {
        FadeTransition::start(*this, {.fadeOutSeconds = kFadeSeconds,
                                      .fadeInSeconds = kFadeSeconds,
                                      .target = [] { return std::make_unique<OptionsState>(); },
                                      .beforeReplace = {}});
    });
}

void TitleState::update(double elapsed) {
    platform::Screen::update(elapsed);
}

void TitleState::destroy() {
    platform::Screen::destroy();
}

void TitleState::addSplash() {
    // The splash is large and shown once: it is not kept decoded once the title is gone.
    holdPicture(resource::Resource::SPLASH.packName);
    auto splash = PictureSprite::make(engine(), resource::Resource::SPLASH, 0, 0);
    if (splash->frameWidth() > 0 && splash->frameHeight() > 0) {
        const GlobalData& data = *GlobalData::GetInstance();
        // The whole picture shows, anchored at the top-left corner.
        float scale = std::min(static_cast<float>(data.WIDTH()) / static_cast<float>(splash->frameWidth()),
                               static_cast<float>(data.HEIGHT()) / static_cast<float>(splash->frameHeight()));
        splash->scale = {scale, scale};
    }
    add(std::move(splash));
}

void TitleState::registerMusic() {
    using Names = resource::SoundNameTable;
    const platform::AssetStore& assets = engine().services().assets;
    for (const resource::SoundRegistration* music :
         {&Names::MUSICAFINAL1, &Names::MUSICAPIERDE, &Names::MUSICA}) {
        auto bytes = resource::AssetFetch::bytes(assets, *music->asset, std::cerr);
        if (!bytes) {
            continue;
        }
        kovl::EmbeddedSound sound{std::string(music->asset->packName), *bytes};
        kovl::SoundManager::addClass(std::string(music->name), &sound, music->volume, music->loop,
                                     music->overlap, music->overwrite);
    }
}

std::shared_ptr<platform::GlyphFont> TitleState::font(const char* face, int size,
                                                      const std::u32string& alphabet) {
    platform::Services& services = engine().services();
    std::span<const std::uint8_t> bytes;
    if (auto found = services.assets.find(face)) {
        bytes = *found;
    }
    return std::make_shared<platform::GlyphFont>(services.renderer, services.fonts, bytes, size, alphabet,
                                                 kLineSpacing, 0);
}

void TitleState::initializeText() {
    const std::u32string& main = mainAlphabet();
    const std::u32string& digits = digitsAlphabet();
    World::MAIN_FONT20 = font(kMainFace, 20, main);
    World::MAIN_FONT24 = font(kMainFace, 24, main);
    World::MAIN_FONT28 = font(kMainFace, 28, main);
    World::MAIN_FONT32 = font(kMainFace, 32, main);
    World::P8_FONT32 = font(kPiecesFace, 32, digits);
    World::P8_FONT24 = font(kPiecesFace, 24, digits);
    World::P8_FONT18 = font(kPiecesFace, 18, digits);
}
