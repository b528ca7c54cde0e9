/*
 * Sets up a single front-end screen for a test on top of the shared test services, adding
 * pictures, fonts, two music tracks and an engine. Construction fills the process-wide GlobalData,
 * World and SoundManager, and destruction clears them, so only one rig may exist at a time. A test
 * opens a screen, then alternates touches or backend answers with run, which moves time on in
 * whole frames.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/TouchEvent.h"
#include "platform/testing/TestServices.h"
#include "platform/text/GlyphFont.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/EmbeddedSound.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/States/menus/TitleState.h"
#include "src/World.h"

namespace pages_test {

// A sound whose bytes are its name, so the fake output's playbacks tell which one played.
struct NamedSound {
    // name is read into bytes before it's moved into sound, because bytes is declared first; the
    // two declarations must stay in this order.
    explicit NamedSound(std::string name) : bytes(name.begin(), name.end()), sound{std::move(name), bytes} {}
    std::vector<std::uint8_t> bytes;
    kovl::EmbeddedSound sound;
};

// One front-end screen at a time on a bare engine at one screen size, without Main: the services
// the screens call are the test doubles, with every front-end picture as a PNG header at the size
// its art is drawn in; GlobalData and World are set up as the splash screen leaves them (screen
// metrics, the shared fonts, the menu and story music registered with "musica" playing).
class ScreenRig : public platform::testing::TestServices {
  public:
    // Multiples of this step are what run can simulate; passing kFrame itself gives exactly one
    // frame.
    static constexpr double kFrame = 1.0 / 30;

    // The base class is built first, so the services and their fakes are ready when the engine
    // receives them. The fixed seed repeats the same random sequence in each test.
    ScreenRig(int width, int height, std::uint32_t scaleFactor, Backend backendKind = Backend::Recording)
        : TestServices({.screenWidth = width, .screenHeight = height, .seed = 7, .backend = backendKind}),
          engine(services, engineConfig(width, height), {}) {
        // Done before the constructor ends, so the pictures are in the store before a test can
        // open a screen.
        addFrontPictures();
        GlobalData* data = GlobalData::CreateInstance();
        data->setWIDTH(static_cast<std::uint32_t>(width));
        data->setHEIGHT(static_cast<std::uint32_t>(height));
        data->setSCALE_FACTOR(scaleFactor);
        // Ranking entries submitted under this id are treated as the player's own.
        data->setDEVICE_ID("aa:bb:cc:dd:ee:ff");
        data->useRandom(random);
        data->useDevice(device);
        data->useEngine(engine);

        // The callback uses this rig's generator, and the sounds below are registered by address,
        // so both depend on the rig staying where it is and alive.
        kovl::SoundManager::attachOutput(audio, clockTimers, [this] { return random.uniform(); });
        kovl::SoundManager::addClass(std::string("musicafinal1"), &musicafinal1.sound, 2, true);
        kovl::SoundManager::addClass(std::string("musica"), &musica.sound, 0.75, true);
        kovl::SoundManager::play("musica");

        const std::u32string& digits = TitleState::digitsAlphabet();
        const std::u32string& main = TitleState::mainAlphabet();
        World::MAIN_FONT20 = font(20, main);
        World::MAIN_FONT24 = font(24, main);
        World::MAIN_FONT28 = font(28, main);
        World::MAIN_FONT32 = font(32, main);
        World::P8_FONT18 = font(18, digits);
        World::P8_FONT24 = font(24, digits);
        World::P8_FONT32 = font(32, digits);
    }

    ~ScreenRig() {
        // Runs before any member or base is destroyed, so World lets go of the fonts while the
        // renderer they were made with still exists.
        for (auto* field : {&World::MAIN_FONT20, &World::MAIN_FONT24, &World::MAIN_FONT28,
                            &World::MAIN_FONT32, &World::P8_FONT18, &World::P8_FONT24, &World::P8_FONT32}) {
            field->reset();
        }
        // Detaching ends the use of the callback that captured this rig, and forgetPlatform does
        // the same for the random, device and engine given to GlobalData.
        kovl::SoundManager::detachOutput();
        GlobalData::GetInstance()->forgetPlatform();
    }

    // Copying is ruled out because SoundManager and GlobalData were given addresses inside this
    // object.
    ScreenRig(const ScreenRig&) = delete;
    ScreenRig& operator=(const ScreenRig&) = delete;

    template <class S>
    S& open() {
        // Returns the screen as its own type so tests can read its members. The stack owns it, so
        // the reference is dead once the screen leaves the stack.
        return static_cast<S&>(engine.screens().push(std::make_unique<S>()));
    }

    // Runs frames of 1/30 s for about the given time; answers posted to the main thread run between them.
    void run(double seconds) {
        // Rounds to the nearest frame: 0.7 s becomes 21 frames and 0.25 s becomes 8, so a check
        // close to an animation's end needs some margin.
        int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            // Queued answers are handled before the frame, so the screens see them in the same
            // step.
            mainThread.drain();
            engine.frame(kFrame);
        }
    }

    void touch(platform::TouchEvent::Phase phase, float x, float y) {
        engine.handleTouch({phase, 0, x, y});
        // One frame passes after each event, so a tap moves animations on by two frames.
        run(kFrame);
    }
    void tap(float x, float y) {
        touch(platform::TouchEvent::Phase::Down, x, y);
        touch(platform::TouchEvent::Phase::Up, x, y);
    }

    platform::Screen* top() { return engine.screens().top(); }
    std::size_t depth() { return engine.screens().size(); }

    bool playing(const std::string& name) const {
        // Null means the sound was never started, which counts as not playing.
        const platform::FakePlayback* last = audio.lastPlaybackOf(name);
        return last != nullptr && last->playing();
    }

    NamedSound musica{"musica"};
    NamedSound musicafinal1{"musicafinal1"};
    // Declared last so that it's destroyed first, while the services and sounds are still there.
    platform::Engine engine;

  private:
    void addFrontPictures() {
        const std::pair<const char*, std::pair<int, int>> sizes[] = {
            {"img/final_back_x1.png", {800, 512}}, {"img/backBox.png", {311, 417}},
            {"img/banner.png", {629, 619}},        {"img/share_btn.png", {255, 71}},
            {"img/salir_btn_x1.png", {399, 38}},   {"img/salir_btn_x2.png", {927, 88}},
            {"img/cofre_icon.png", {103, 73}},     {"img/las10mejores.png", {483, 70}},
            {"img/tienda_logo.png", {485, 154}},   {"img/grafico_libro.png", {611, 427}},
            {"img/jugar_btn.png", {891, 71}},      {"img/clasificacion_btn.png", {891, 71}},
            {"img/historia_btn.png", {891, 71}},   {"img/creditos_btn.png", {891, 71}},
            {"img/ellibro_btn.png", {891, 71}},
        };
        for (const auto& [name, size] : sizes) {
            assets.addPicture(name, size.first, size.second);
        }
        // These names count down against the chapter, so the prefix is 7 minus the chapter number,
        // as the loop for the large pictures computes it.
        const char* chapters[] = {"0006_Cap1", "0005_Cap2", "0004_Cap3", "0003_Cap4",
                                  "0002_Cap5", "0001_Cap6", "0000_Cap7"};
        for (const char* chapter : chapters) {
            assets.addPicture(std::string("img/cap_small/historia__") + chapter + ".png", 800, 480);
            assets.addPicture(std::string("img/cap_mid/historia__") + chapter + ".png", 1136, 640);
        }
        for (int chapter = 1; chapter <= 7; ++chapter) {
            assets.addPicture("img/historia__000" + std::to_string(7 - chapter) + "_Capa_" +
                                  std::to_string(chapter) + ".png",
                              2048, 1536);
        }
    }

    static platform::Engine::Config engineConfig(int width, int height) {
        platform::Engine::Config config;
        config.screenWidth = width;
        config.screenHeight = height;
        return config;
    }

    std::shared_ptr<platform::GlyphFont> font(int size, const std::u32string& alphabet) {
        // A single byte serves as the font file for the fake rasterizer; static storage keeps it
        // valid after the call returns.
        static const std::uint8_t face[] = {1};
        return std::make_shared<platform::GlyphFont>(renderer, fonts, face, size, alphabet, 2);
    }
};

}  // namespace pages_test
