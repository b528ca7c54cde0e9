#include "tests/States/menus/FrontendRig.h"

#include <algorithm>

#include "platform/scene/ViewCamera.h"
#include "src/GlobalData.h"
#include "src/States/menus/GameScreens.h"
#include "src/States/menus/TitleState.h"
#include "src/resource/LevelsStatePictures.h"
#include "src/resource/Resource.h"
#include "src/resource/Resource_lv1.h"

namespace frontend_test {

std::vector<std::uint8_t> pngOfSize(int width, int height) {
    std::vector<std::uint8_t> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                    0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (int value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
        }
    }
    return bytes;
}

std::optional<std::span<const std::uint8_t>> MemoryAssets::find(std::string_view name) const {
    auto found = files_.find(name);
    if (found == files_.end()) {
        return std::nullopt;
    }
    return std::span<const std::uint8_t>(found->second);
}

void MemoryAssets::picture(const resource::Asset& asset, int width, int height) {
    files_[std::string(asset.packName)] = pngOfSize(width, height);
}

void MemoryAssets::bytes(std::string name, std::vector<std::uint8_t> bytes) {
    files_[std::move(name)] = std::move(bytes);
}

void MemoryAssets::drop(std::string_view name) {
    if (auto found = files_.find(name); found != files_.end()) {
        files_.erase(found);
    }
}

FakeTextField::FakeTextField(std::vector<FakeTextField*>& live, platform::Rect frame, int fontSize,
                             platform::Color color)
    : live_(live), frame_(frame), fontSize_(fontSize), color_(color) {
    live_.push_back(this);
}

FakeTextField::~FakeTextField() {
    std::erase(live_, this);
}

std::unique_ptr<platform::TextField> FakeTextFields::createTextField(const platform::Rect& frame,
                                                                     int fontSize, platform::Color color) {
    return std::make_unique<FakeTextField>(live, frame, fontSize, color);
}

FrontendRig::FrontendRig(int width, int height, std::string platformVersion) : renderer(width, height) {
    device.pixelWidth = width;
    device.pixelHeight = height;
    device.resolutionWidth = width;
    device.resolutionHeight = height;
    device.platformVersionText = std::move(platformVersion);

    using R = resource::Resource;
    using L = resource::Resource_lv1;
    using Levels = resource::LevelsStatePictures;
    assets.picture(R::SPLASH, 2048, 1152);
    assets.picture(R::FINAL_BACK_X1, 800, 512);
    assets.picture(R::BLACK_BOX, 311, 417);
    assets.picture(R::BANNER, 629, 619);
    assets.picture(R::SHARE_BTN, 255, 71);
    assets.picture(R::SALIR_BTN_X1, 399, 38);
    assets.picture(R::SALIR_BTN_X2, 927, 88);
    for (const resource::Asset* button :
         {&R::JUGAR_BTN, &R::CLASIFICACION_BTN, &R::HISTORIA_BTN, &R::CREDITOS_BTN, &R::ELLIBRO_BTN}) {
        assets.picture(*button, 891, 71);
    }
    assets.picture(R::LEVELS_BACK, 880, 880);
    assets.picture(R::LEVELS_CHARS, 200, 200);
    for (const resource::Asset* level : {&Levels::Lv1, &Levels::Lv2, &Levels::Lv3}) {
        assets.picture(*level, 330, 101);
    }
    assets.picture(R::POPUP, 420, 140);
    assets.picture(L::FADE, 2732, 2048);
    assets.picture(L::HELP_X1, 700, 420);
    assets.picture(L::HELP_X2, 1000, 600);
    for (const resource::Asset* music : {&R::MUSIC_INTRO, &R::MUSIC_COMPLETE, &R::LOSE_MUSIC}) {
        // The fake output names a playback by its bytes: here the asset's own name.
        assets.bytes(std::string(music->packName), {music->packName.begin(), music->packName.end()});
    }
    assets.bytes(TitleState::kMainFace, {1});
    assets.bytes(TitleState::kPiecesFace, {2});
}

FrontendRig::~FrontendRig() {
    main.reset();
    resetWorld();
}

void FrontendRig::start(Main::Screens screens) {
    main = std::make_unique<Main>(services, std::move(screens));
    main->create();
    engine().start();
}

void FrontendRig::start() {
    start(GameScreens::forMain());
}

void FrontendRig::frame(double elapsed) {
    realSeconds_ += elapsed;
    auto nowMs = static_cast<std::int64_t>(realSeconds_ * 1000);
    clock.advance(nowMs - clockTimers.nowMs());
    clockTimers.tick();
    engine().frame(elapsed);
}

void FrontendRig::run(double seconds) {
    int frames = static_cast<int>(seconds / kStep + 0.5);
    for (int i = 0; i < frames; ++i) {
        frame();
    }
}

void FrontendRig::touch(platform::TouchEvent::Phase phase, float x, float y, int finger) {
    engine().handleTouch({phase, finger, x, y});
}

void FrontendRig::down(float x, float y, int finger) {
    touch(platform::TouchEvent::Phase::Down, x, y, finger);
}

void FrontendRig::move(float x, float y, int finger) {
    touch(platform::TouchEvent::Phase::Move, x, y, finger);
}

void FrontendRig::up(float x, float y, int finger) {
    touch(platform::TouchEvent::Phase::Up, x, y, finger);
}

void FrontendRig::tap(float x, float y) {
    down(x, y);
    frame();
    up(x, y);
    frame();
}

void resetWorld() {
    World::JOYSTICK = nullptr;
    World::MOCHILA = nullptr;
    World::MAPA = nullptr;
    if (GlobalData* data = GlobalData::GetInstance()) {
        data->setPALO_BTN(nullptr);
    }
    World::MAIN_FONT20 = World::MAIN_FONT24 = World::MAIN_FONT28 = World::MAIN_FONT32 = nullptr;
    World::P8_FONT18 = World::P8_FONT24 = World::P8_FONT32 = nullptr;
}

}  // namespace frontend_test
