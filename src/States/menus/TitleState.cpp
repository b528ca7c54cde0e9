/*
 * Runs the splash as one timed pass and prepares what later screens share. create() starts the
 * font batch, puts up the picture, empties and refills the SoundManager, then moves the finished
 * fonts into World's static pointers. A timer set at the end hands over to OptionsState through
 * FadeTransition. The order matters: the batch must be started before it can be built, and the
 * registry emptied before the music goes in.
 */
#include "src/States/menus/TitleState.h"

#include <algorithm>
#include <iostream>

#include "platform/app/RuntimeHints.h"
#include "platform/app/Services.h"
#include "platform/assets/AssetStore.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SheetSprite.h"
#include "platform/text/GlyphFont.h"
#include "platform/text/GlyphFontBatch.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/EmbeddedSound.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/States/CommonScreenSettings.h"
#include "src/States/FadeTransition.h"
#include "src/States/PictureSprite.h"
#include "src/States/menus/OptionsState.h"
#include "src/World.h"
#include "src/resource/AssetFetch.h"
#include "src/resource/Resource.h"
#include "src/resource/SoundNameTable.h"

namespace {

// The runtime collects at once when a collection is this near.
constexpr double kCollectionImminence = 0.75;
constexpr platform::Color kBlack{0, 0, 0, 255};

}  // namespace

// Built on the first call and kept for the rest of the run, so the reference stays valid while a
// font batch is still at work.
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
    // The fonts are for the screens after this one: their glyphs are rendered while the splash is
    // read and the music starts, so the first frame comes that much sooner.
    std::unique_ptr<platform::GlyphFontBatch> fonts = startFonts();
    addSplash();

    // Purging after registerMusic() would drop the tracks just added, and play() asks for MUSICA
    // by the name registered there.
    kovl::SoundManager::purge();
    kovl::SoundManager::DEBUGMODE = false;
    registerMusic();
    kovl::SoundManager::play(std::string(resource::SoundNameTable::MUSICA.name));

    // The batch is a local of create(), so its fonts have to be taken before the function returns
    // and destroys it.
    installFonts(*fonts);
    updateWhenCovered = false;
    drawWhenCovered = false;

    // Times add up: 3 seconds of waiting, 0.5 of fading out and 0.5 of fading in. The target is a
    // factory, so no menu is built until the fade asks for one.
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
    // An empty frame would make the divisions below divide by zero; such a picture is added
    // unscaled.
    if (splash->frameWidth() > 0 && splash->frameHeight() > 0) {
        const GlobalData& data = *GlobalData::GetInstance();
        // The whole picture shows, anchored at the top-left corner.
        float scale = std::min(static_cast<float>(data.WIDTH()) / static_cast<float>(splash->frameWidth()),
                               static_cast<float>(data.HEIGHT()) / static_cast<float>(splash->frameHeight()));
        // On an 800 by 480 screen a 1600 by 1200 picture gives the ratios 0.5 and 0.4; the smaller
        // wins, so it draws at 640 by 480.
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
        // A track without bytes is left out and the remaining ones are still registered.
        if (!bytes) {
            continue;
        }
        kovl::EmbeddedSound sound{std::string(music->asset->packName), *bytes};
        kovl::SoundManager::addClass(std::string(music->name), &sound, music->volume, music->loop,
                                     music->overlap, music->overwrite);
    }
}

std::unique_ptr<platform::GlyphFontBatch> TitleState::startFonts() {
    platform::Services& services = engine().services();
    // A face the store doesn't find becomes an empty span, so the list of requests keeps its
    // length and order.
    auto face = [&services](const char* name) {
        auto found = services.assets.find(name);
        return found ? *found : std::span<const std::uint8_t>{};
    };
    const std::u32string& main = mainAlphabet();
    const std::u32string& digits = digitsAlphabet();
    // Position is the only link between a request and its World font: 0 to 3 are the main face at
    // 20, 24, 28 and 32, and 4 to 6 the digit face at 32, 24 and 18. A size added or moved here
    // needs the indices in installFonts() changed to match.
    std::vector<platform::GlyphFontBatch::Request> requests;
    for (int size : {20, 24, 28, 32}) {
        requests.push_back({face(kMainFace), size, main, kLineSpacing, 0});
    }
    for (int size : {32, 24, 18}) {
        requests.push_back({face(kPiecesFace), size, digits, kLineSpacing, 0});
    }
    return std::make_unique<platform::GlyphFontBatch>(services.fonts, std::move(requests));
}

// Assigning drops only World's share of an earlier font; a screen with its own shared_ptr, such as
// InventoryState, keeps the old one alive.
void TitleState::installFonts(platform::GlyphFontBatch& batch) {
    std::vector<std::shared_ptr<platform::GlyphFont>> fonts = batch.build(engine().services().renderer);
    World::MAIN_FONT20 = fonts[0];
    World::MAIN_FONT24 = fonts[1];
    World::MAIN_FONT28 = fonts[2];
    World::MAIN_FONT32 = fonts[3];
    World::P8_FONT32 = fonts[4];
    World::P8_FONT24 = fonts[5];
    World::P8_FONT18 = fonts[6];
}

// The temporary batch lives until the whole statement ends, so it outlasts the call that reads it.
void TitleState::initializeText() {
    installFonts(*startFonts());
}
