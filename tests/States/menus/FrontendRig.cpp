/*
 * Builds the game's Main on fake services and drives it by hand for the front-end tests. The
 * constructor fills the fake assets, start() builds Main and puts the first screen up, and frame()
 * then moves the fake clock and the engine forward together. Touches go straight to the engine, so
 * a test has to run a frame before it looks at their effect. World and GlobalData hold static
 * pointers that outlive a rig, which is why the destructor clears them for the next test.
 */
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

FrontendRig::FrontendRig(int width, int height, std::string platformVersion)
    : TestServices({.screenWidth = width, .screenHeight = height, .seed = 11}) {
    device.platformVersionText = std::move(platformVersion);

    using R = resource::Resource;
    using L = resource::Resource_lv1;
    using Levels = resource::LevelsStatePictures;
    // Tests calculate positions from these sizes. The 311 x 417 box, for example, gives a drawn
    // width of 311 * 0.8, and the 420 x 140 pop-up is centred by subtracting 210 and 70.
    assets.addPicture(R::SPLASH.packName, 2048, 1152);
    assets.addPicture(R::FINAL_BACK_X1.packName, 800, 512);
    assets.addPicture(R::BLACK_BOX.packName, 311, 417);
    assets.addPicture(R::BANNER.packName, 629, 619);
    assets.addPicture(R::SHARE_BTN.packName, 255, 71);
    assets.addPicture(R::SALIR_BTN_X1.packName, 399, 38);
    assets.addPicture(R::SALIR_BTN_X2.packName, 927, 88);
    for (const resource::Asset* button :
         {&R::JUGAR_BTN, &R::CLASIFICACION_BTN, &R::HISTORIA_BTN, &R::CREDITOS_BTN, &R::ELLIBRO_BTN}) {
        assets.addPicture(button->packName, 891, 71);
    }
    assets.addPicture(R::LEVELS_BACK.packName, 880, 880);
    assets.addPicture(R::LEVELS_CHARS.packName, 200, 200);
    for (const resource::Asset* level : {&Levels::Lv1, &Levels::Lv2, &Levels::Lv3}) {
        assets.addPicture(level->packName, 330, 101);
    }
    assets.addPicture(R::POPUP.packName, 420, 140);
    assets.addPicture(L::FADE.packName, 2732, 2048);
    assets.addPicture(L::HELP_X1.packName, 700, 420);
    assets.addPicture(L::HELP_X2.packName, 1000, 600);
    for (const resource::Asset* music : {&R::MUSIC_INTRO, &R::MUSIC_COMPLETE, &R::LOSE_MUSIC}) {
        // The fake output names a playback by its bytes: here the asset's own name.
        assets.addText(music->packName, music->packName);
    }
    assets.add(TitleState::kMainFace, {1});
    assets.add(TitleState::kPiecesFace, {2});
}

FrontendRig::~FrontendRig() {
    // Main goes first, so its screens are torn down before the static pointers are cleared.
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
    // The step is taken from the running total, not from `elapsed`, so the part of a millisecond
    // cut off in one frame is not lost. Frames of 1/30 s bring the clock to 33 and then 66 ms;
    // adding a fixed 33 would fall 10 ms behind each second.
    clock.advance(nowMs - clockTimers.nowMs());
    clockTimers.tick();
    engine().frame(elapsed);
}

void FrontendRig::run(double seconds) {
    // Rounds to the nearest whole frame, so a quotient just under an integer does not lose one:
    // 2.8 s gives 84 frames.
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
    // Without this frame the press and the release would reach the screens in the same update.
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
