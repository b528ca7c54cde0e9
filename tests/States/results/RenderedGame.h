#pragma once

#include <memory>
#include <string>

#include "platform/app/Lifecycle.h"
#include "platform/app/MainThreadQueue.h"
#include "platform/app/Random.h"
#include "platform/app/Services.h"
#include "platform/assets/EmbeddedAssetStore.h"
#include "platform/sdl/SdlFontRasterizer.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/testing/FakeAudioOutput.h"
#include "platform/testing/FakeDeviceQuery.h"
#include "platform/testing/FakeNetworkInterfaces.h"
#include "platform/testing/FakeRuntimeHints.h"
#include "platform/testing/RecordingGameBackend.h"
#include "platform/testing/RecordingLinkOpener.h"
#include "platform/testing/RecordingShareSheet.h"
#include "platform/time/ClockTimerScheduler.h"
#include "platform/time/ManualClock.h"
#include "src/Main.h"
#include "tests/States/menus/FrontendRig.h"
#include "tests/States/results/Picture.h"

class GameOverState;
class GameState;

namespace results_test {

// The real game as a player sees it: the embedded pictures and faces drawn by SDL's software
// renderer on an offscreen surface of the screen's size, the other services fakes. The device is
// the desktop unless a system name says otherwise ("iPhone OS iPhone5,2" is an iPhone 5).
class RenderedGame {
  public:
    static constexpr double kStep = 1.0 / 30;

    RenderedGame(int width, int height, std::string systemName = "Linux 6.1 x86_64");
    ~RenderedGame();
    RenderedGame(const RenderedGame&) = delete;
    RenderedGame& operator=(const RenderedGame&) = delete;

    // From the splash into the level, its help picture closed.
    GameState& enterLevel();
    // The results screen over the level with these counts, as the end of the level leaves it,
    // once its fade-in is over.
    GameOverState& showResults(std::uint32_t coins, std::uint32_t captured, bool won);

    void frame();
    void run(double seconds);
    void tap(float x, float y);
    // Draws one more frame and reads it back. RALVORIA_E2E_SHOTS names a folder that keeps a copy
    // as name.png, for a look by eye.
    Picture shoot(const std::string& name);

  private:
    // Advances the clocks by one step and runs the engine's frame, which draws it.
    void drawFrame();

    platform::SdlLibraries libraries_{true};
    std::unique_ptr<platform::SdlRenderer> renderer_;
    platform::EmbeddedAssetStore assets_;
    platform::FakeAudioOutput audio_;
    platform::ManualClock clock_;
    platform::ClockTimerScheduler clockTimers_{clock_};
    platform::testing::FakeDeviceQuery device_;
    platform::SdlFontRasterizer fonts_;
    platform::testing::RecordingGameBackend backend_;
    platform::Lifecycle lifecycle_;
    platform::testing::RecordingLinkOpener links_;
    platform::MainThreadQueue mainThread_;
    platform::testing::FakeNetworkInterfaces network_;
    platform::Random random_{4};
    platform::testing::FakeRuntimeHints runtime_;
    platform::testing::RecordingShareSheet share_;
    frontend_test::FakeTextFields textFields_;
    platform::Services services_;
    std::unique_ptr<Main> main_;
    double seconds_ = 0;
};

}  // namespace results_test
