/*
 * Builds a complete front-end environment for a test out of fakes, one real engine and the
 * process-wide GlobalData, World and SoundManager state. The constructor wires the service objects
 * into the engine and then fills that shared state. Tests open a screen, advance time in fixed
 * frames, send touches and inspect the recording members directly. The destructor empties the
 * shared state again, so one rig must be gone before the next is built: two alive together would
 * overwrite each other's fonts and sound output.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/AssetStore.h"
#include "platform/time/ClockTimerScheduler.h"
#include "platform/scene/Engine.h"
#include "platform/text/GlyphFont.h"
#include "platform/app/Lifecycle.h"
#include "platform/app/MainThreadQueue.h"
#include "platform/time/ManualClock.h"
#include "platform/backend/OfflineGameBackend.h"
#include "platform/app/Random.h"
#include "platform/scene/Screen.h"
#include "platform/scene/ScreenStack.h"
#include "platform/app/Services.h"
#include "platform/app/TextFieldHost.h"
#include "platform/scene/TouchEvent.h"
#include "platform/testing/FakeAudioOutput.h"
#include "platform/testing/FakeDeviceQuery.h"
#include "platform/testing/FakeFontRasterizer.h"
#include "platform/testing/FakeNetworkInterfaces.h"
#include "platform/testing/FakeRuntimeHints.h"
#include "platform/testing/RecordingGameBackend.h"
#include "platform/testing/RecordingLinkOpener.h"
#include "platform/testing/RecordingRenderer.h"
#include "platform/testing/RecordingShareSheet.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/EmbeddedSound.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/States/menus/TitleState.h"
#include "src/World.h"

namespace frontend2 {

// The bytes of a PNG header, which is all the recording renderer reads of a picture.
inline std::vector<std::uint8_t> pngHeader(int width, int height) {
    // The eight signature bytes are followed by the IHDR chunk's length, 13, and its type, which
    // puts the width at offset 16 and the height at offset 20.
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                       0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // PNG stores its integers with the high byte first, so the shift runs from 24 down to 0: 800
    // is 0x320 and becomes 00 00 03 20.
    for (int value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<std::uint8_t>((value >> shift) & 0xff));
        }
    }
    // The result is 24 bytes long and ends after the height, with no pixel data or checksum, so it
    // suits only a reader that wants the size.
    return bytes;
}

// The pictures of the front-end screens, by pack name, at the sizes the art is drawn in.
class FrontPictures : public platform::AssetStore {
  public:
    FrontPictures() {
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
            files[name] = pngHeader(size.first, size.second);
        }
        // The number in front counts down while the chapter counts up, and the two add up to 7:
        // 0006 goes with Cap1 and 0000 with Cap7.
        const char* chapters[] = {"0006_Cap1", "0005_Cap2", "0004_Cap3", "0003_Cap4",
                                  "0002_Cap5", "0001_Cap6", "0000_Cap7"};
        for (const char* chapter : chapters) {
            files[std::string("img/cap_small/historia__") + chapter + ".png"] = pngHeader(800, 480);
            files[std::string("img/cap_mid/historia__") + chapter + ".png"] = pngHeader(1136, 640);
        }
        // Same countdown for the large pictures, but with "_Capa_" in the name: chapter 1 gives
        // img/historia__0006_Capa_1.png and chapter 7 gives img/historia__0000_Capa_7.png.
        for (int chapter = 1; chapter <= 7; ++chapter) {
            files["img/historia__000" + std::to_string(7 - chapter) + "_Capa_" + std::to_string(chapter) +
                  ".png"] = pngHeader(2048, 1536);
        }
    }

    // The span points into the vector held by the map, so it stays good only while that entry is
    // neither changed nor erased. The name is copied into a std::string because the map's default
    // ordering can't look up a string_view. An unknown name gives nullopt, not an empty span.
    std::optional<std::span<const std::uint8_t>> find(std::string_view name) const override {
        auto found = files.find(std::string(name));
        if (found == files.end()) {
            return std::nullopt;
        }
        return std::span<const std::uint8_t>(found->second);
    }

    std::map<std::string, std::vector<std::uint8_t>> files;
};

// Fills the text field slot in the services; a screen that asks for a field gets a null pointer.
class NoTextFields : public platform::TextFieldHost {
  public:
    std::unique_ptr<platform::TextField> createTextField(const platform::Rect&, int,
                                                         platform::Color) override {
        return nullptr;
    }
};

// A sound whose bytes are its name, so the fake output's playbacks tell which one played.
struct NamedSound {
    // Members are initialised in declaration order, so bytes is filled from name before name is
    // moved into sound. Declaring sound first would hand it bytes that don't exist yet.
    explicit NamedSound(std::string name) : bytes(name.begin(), name.end()), sound{std::move(name), bytes} {}
    std::vector<std::uint8_t> bytes;
    kovl::EmbeddedSound sound;
};

// The front end on a recording renderer at one screen size: the services the screens call are
// recording fakes, GlobalData and World are set up as the splash screen leaves them (screen metrics,
// the shared fonts, the menu and story music registered with "musica" playing).
class FrontRig {
  public:
    static constexpr double kFrame = 1.0 / 30;

    // Chooses which backend the services refer to. Both objects exist in either case, so a test
    // can reach the one that isn't in use, but the screens won't see what happens there.
    enum class Backend { Recording, Offline };

    // The services are listed by position, so their order must match the fields of
    // platform::Services. The cast gives both branches of the choice the common base type, as the
    // two backends are different classes.
    FrontRig(int width, int height, std::uint32_t scaleFactor, Backend backendKind = Backend::Recording)
        : renderer(width, height),
          services{assets,
                   audio,
                   clock,
                   clockTimers,
                   device,
                   fonts,
                   backendKind == Backend::Offline ? static_cast<platform::GameBackend&>(offline) : backend,
                   lifecycle,
                   links,
                   mainThread,
                   network,
                   random,
                   renderer,
                   runtime,
                   share,
                   textFields},
          engine(services, engineConfig(width, height), {}) {
        GlobalData* data = GlobalData::CreateInstance();
        data->setWIDTH(static_cast<std::uint32_t>(width));
        data->setHEIGHT(static_cast<std::uint32_t>(height));
        data->setSCALE_FACTOR(scaleFactor);
        data->setDEVICE_ID("aa:bb:cc:dd:ee:ff");
        // GlobalData is handed this rig's own members here, which is why the destructor calls
        // forgetPlatform before they go away.
        data->useRandom(random);
        data->useDevice(device);
        data->useEngine(engine);
        device.pixelWidth = width;
        device.pixelHeight = height;

        // The callback captures this rig, so the output has to be detached before the rig's random
        // generator is destroyed.
        kovl::SoundManager::attachOutput(audio, clockTimers, [this] { return random.uniform(); });
        kovl::SoundManager::addClass(std::string("musicafinal1"), &musicafinal1.sound, 2, true);
        kovl::SoundManager::addClass(std::string("musica"), &musica.sound, 0.75, true);
        kovl::SoundManager::play("musica");

        // The MAIN fonts get the full text alphabet and the P8 fonts only the digits one.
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

    ~FrontRig() {
        // The destructor body runs while all members still exist, so the fonts are released before
        // the renderer they were created with. Resetting drops only World's share; a font held
        // elsewhere lives on.
        for (auto* field : {&World::MAIN_FONT20, &World::MAIN_FONT24, &World::MAIN_FONT28,
                            &World::MAIN_FONT32, &World::P8_FONT18, &World::P8_FONT24, &World::P8_FONT32}) {
            field->reset();
        }
        kovl::SoundManager::detachOutput();
        GlobalData::GetInstance()->forgetPlatform();
    }

    // The sound callback and the registered sounds hold addresses inside this object, so a copy
    // would leave them pointing at the first one. Declaring these also keeps the compiler from
    // adding a move.
    FrontRig(const FrontRig&) = delete;
    FrontRig& operator=(const FrontRig&) = delete;

    // The cast needs no check because the pushed screen was made as an S just before. S must be
    // default constructible, and the reference lasts only as long as the stack keeps the screen.
    template <class S>
    S& open() {
        return static_cast<S&>(engine.screens().push(std::make_unique<S>()));
    }

    // Runs frames of 1/30 s for about the given time; answers posted to the main thread run between them.
    void run(double seconds) {
        // Adding a half rounds to the nearest frame count: 1.2 s gives 36 frames, while 0.01 s
        // gives none.
        int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            // Draining first lets a frame see the answers posted before it. Work posted during the
            // last frame waits for the next run.
            mainThread.drain();
            engine.frame(kFrame);
        }
    }

    void touch(platform::TouchEvent::Phase phase, float x, float y) {
        // The frame that follows lets the screens react before the next event, so a tap takes two
        // frames.
        engine.handleTouch({phase, 0, x, y});
        run(kFrame);
    }
    void tap(float x, float y) {
        touch(platform::TouchEvent::Phase::Down, x, y);
        touch(platform::TouchEvent::Phase::Up, x, y);
    }

    platform::Screen* top() { return engine.screens().top(); }
    std::size_t depth() { return engine.screens().size(); }

    // The playbacks of one sound, in the order they started.
    std::vector<const platform::FakePlayback*> playbacks(const std::string& name) const {
        std::vector<const platform::FakePlayback*> found;
        for (std::size_t i = 0; i < audio.playbackCount(); ++i) {
            if (audio.playback(i).source == name) {
                found.push_back(&audio.playback(i));
            }
        }
        return found;
    }
    bool playing(const std::string& name) const {
        // Only the playback started last counts; an earlier one still sounding doesn't, and a
        // sound never started gives false.
        auto all = playbacks(name);
        return !all.empty() && all.back()->playing();
    }

    // The order of these members matters: clock comes before clockTimers, mainThread before
    // offline, and all that services refers to before services. The engine comes last, so it's
    // built on finished services and destroyed first.
    FrontPictures assets;
    platform::FakeAudioOutput audio;
    platform::ManualClock clock;
    platform::ClockTimerScheduler clockTimers{clock};
    platform::testing::FakeDeviceQuery device;
    platform::FakeFontRasterizer fonts;
    platform::MainThreadQueue mainThread;
    platform::testing::RecordingGameBackend backend;
    platform::Lifecycle lifecycle;
    platform::testing::RecordingLinkOpener links;
    platform::testing::FakeNetworkInterfaces network;
    // A fixed start value makes the random sequence the same in each test.
    platform::Random random{7};
    platform::RecordingRenderer renderer;
    platform::testing::FakeRuntimeHints runtime;
    platform::testing::RecordingShareSheet share;
    NoTextFields textFields;
    platform::OfflineGameBackend offline{mainThread};
    platform::Services services;
    NamedSound musica{"musica"};
    NamedSound musicafinal1{"musicafinal1"};
    platform::Engine engine;

  private:
    // Static, because the initialiser list calls it before the engine exists.
    static platform::Engine::Config engineConfig(int width, int height) {
        platform::Engine::Config config;
        config.screenWidth = width;
        config.screenHeight = height;
        return config;
    }

    std::shared_ptr<platform::GlyphFont> font(int size, const std::u32string& alphabet) {
        // One byte is enough of a font file for the fake rasterizer. It's static so that the data
        // outlives this call and stays valid for the fonts made from it.
        static const std::uint8_t face[] = {1};
        return std::make_shared<platform::GlyphFont>(renderer, fonts, face, size, alphabet, 2);
    }
};

}  // namespace frontend2
