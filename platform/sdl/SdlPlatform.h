#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/app/Lifecycle.h"
#include "platform/app/MainThreadQueue.h"
#include "platform/app/Random.h"
#include "platform/app/Services.h"
#include "platform/assets/EmbeddedAssetStore.h"
#include "platform/backend/GameBackend.h"
#include "platform/backend/ScoreEntry.h"
#include "platform/backend/SystemNetworkInterfaces.h"
#include "platform/sdl/AppOptions.h"
#include "platform/sdl/SdlDeleter.h"
#include "platform/sdl/SdlDeviceQuery.h"
#include "platform/sdl/SdlFontRasterizer.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlLinkOpener.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlRuntimeHints.h"
#include "platform/sdl/SdlShareSheet.h"
#include "platform/sdl/SdlTextFieldHost.h"
#include "platform/sdl/audio/SdlAudioOutput.h"
#include "platform/time/ClockTimerScheduler.h"
#include "platform/time/ManualClock.h"
#include "platform/time/SteadyClock.h"

namespace platform {

// Every service of a desktop or headless run, built in dependency order and released in reverse,
// SDL last. The application must be gone before its platform.
class SdlPlatform {
  public:
    // With offlineScores the backend is the offline one, its ranking board holding those scores;
    // else the build's backend. Throws std::runtime_error when SDL, the window or the renderer
    // cannot be made.
    explicit SdlPlatform(const AppOptions& options,
                         std::optional<std::vector<ScoreEntry>> offlineScores = std::nullopt);

    Services& services() { return services_; }
    SdlRenderer& renderer() { return *renderer_; }
    SdlTextFieldHost& textFields() { return textFields_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    ClockTimerScheduler& clockTimers() { return clockTimers_; }
    // The frames' clock in a fixed-step run, null in real time.
    ManualClock* fixedStepClock() { return fixedStep_ ? &manualClock_ : nullptr; }

  private:
    static Clock& chooseClock(bool fixedStep, ManualClock& manual, SteadyClock& steady);

    SdlLibraries libraries_;
    SdlPtr<SDL_Window> window_;  // null headless
    std::unique_ptr<SdlRenderer> renderer_;
    bool fixedStep_;
    ManualClock manualClock_;
    SteadyClock steadyClock_;
    Clock& clock_;
    MainThreadQueue mainThread_;
    Lifecycle lifecycle_;
    ClockTimerScheduler clockTimers_;
    EmbeddedAssetStore assets_;
    SdlAudioOutput audio_;
    SdlDeviceQuery device_;
    SdlFontRasterizer fonts_;
    SystemNetworkInterfaces network_;
    std::unique_ptr<GameBackend> backend_;
    SdlLinkOpener links_;
    Random random_;
    SdlRuntimeHints runtime_;
    SdlShareSheet share_;
    SdlTextFieldHost textFields_;
    Services services_;
};

}  // namespace platform
