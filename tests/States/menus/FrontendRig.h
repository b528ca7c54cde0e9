#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/AssetStore.h"
#include "platform/time/ClockTimerScheduler.h"
#include "platform/scene/Engine.h"
#include "platform/app/Lifecycle.h"
#include "platform/app/MainThreadQueue.h"
#include "platform/time/ManualClock.h"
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
#include "src/Main.h"
#include "src/World.h"
#include "src/resource/Asset.h"

namespace frontend_test {

// The header of a PNG of that size: all the recording renderer reads of a picture.
std::vector<std::uint8_t> pngOfSize(int width, int height);

// Assets held in memory by pack name.
class MemoryAssets : public platform::AssetStore {
  public:
    std::optional<std::span<const std::uint8_t>> find(std::string_view name) const override;
    void picture(const resource::Asset& asset, int width, int height);
    void bytes(std::string name, std::vector<std::uint8_t> bytes);
    void drop(std::string_view name);

  private:
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> files_;
};

// A native text field that only keeps what it is given; the test plays the focus changes.
class FakeTextField : public platform::TextField {
  public:
    explicit FakeTextField(std::vector<FakeTextField*>& live, platform::Rect frame, int fontSize,
                           platform::Color color);
    ~FakeTextField() override;
    void setText(const std::string& text) override { text_ = text; }
    std::string text() const override { return text_; }
    void setFrame(const platform::Rect& frame) override { frame_ = frame; }
    void setVisible(bool visible) override { visible_ = visible; }
    void setOnFocusChanged(std::function<void(bool)> onFocusChanged) override {
        onFocusChanged_ = std::move(onFocusChanged);
    }
    void setMaxLength(int maxLength) override { maxLength_ = maxLength; }

    void focus(bool focused) { onFocusChanged_(focused); }
    platform::Rect frame() const { return frame_; }
    int fontSize() const { return fontSize_; }
    platform::Color color() const { return color_; }
    int maxLength() const { return maxLength_; }

  private:
    std::vector<FakeTextField*>& live_;
    platform::Rect frame_;
    int fontSize_;
    platform::Color color_;
    std::string text_;
    bool visible_ = true;
    int maxLength_ = 0;
    std::function<void(bool)> onFocusChanged_;
};

class FakeTextFields : public platform::TextFieldHost {
  public:
    std::unique_ptr<platform::TextField> createTextField(const platform::Rect& frame, int fontSize,
                                                         platform::Color color) override;
    // The fields that exist now, in the order they were made.
    std::vector<FakeTextField*> live;
};

// The game on the recording platform: the real Main with the real screens, a device of the given
// screen size, every picture of the front end as a bare PNG header, the music and the two faces.
// Frames advance by hand with a fixed step; touches go to the engine between frames.
class FrontendRig {
  public:
    static constexpr double kStep = 1.0 / 30;

    explicit FrontendRig(int width = 800, int height = 480, std::string platformVersion = "LNX 1,0");
    ~FrontendRig();

    // Main's start-up, create() and the first screen: the game's own screens, or a test's.
    void start();
    void start(Main::Screens screens);

    platform::Engine& engine() { return main->engine(); }
    platform::ScreenStack& screens() { return engine().screens(); }
    platform::Screen* top() { return screens().top(); }
    template <class T>
    T* topAs() {
        return dynamic_cast<T*>(top());
    }

    void frame(double elapsed = kStep);
    // Frames until `seconds` have passed.
    void run(double seconds);
    void down(float x, float y, int finger = 0);
    void move(float x, float y, int finger = 0);
    void up(float x, float y, int finger = 0);
    // Down in one frame, up in the next.
    void tap(float x, float y);

    MemoryAssets assets;
    platform::FakeAudioOutput audio;
    platform::ManualClock clock;
    platform::ClockTimerScheduler clockTimers{clock};
    platform::testing::FakeDeviceQuery device;
    platform::FakeFontRasterizer fonts;
    platform::testing::RecordingGameBackend backend;
    platform::Lifecycle lifecycle;
    platform::testing::RecordingLinkOpener links;
    platform::MainThreadQueue mainThread;
    platform::testing::FakeNetworkInterfaces network;
    platform::Random random{11};
    platform::RecordingRenderer renderer;
    platform::testing::FakeRuntimeHints runtime;
    platform::testing::RecordingShareSheet share;
    FakeTextFields textFields;
    platform::Services services{assets,   audio,     clock, clockTimers, device,  fonts,
                                backend,  lifecycle, links, mainThread,  network, random,
                                renderer, runtime,   share, textFields};
    std::unique_ptr<Main> main;

  private:
    double realSeconds_ = 0;
    void touch(platform::TouchEvent::Phase phase, float x, float y, int finger);
};

// Puts World's counters, fonts and controls back as a fresh run has them.
void resetWorld();

}  // namespace frontend_test
