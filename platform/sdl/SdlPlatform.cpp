/*
 * Builds the set of services a run uses, from the options and any offline scores. The helpers
 * settle the choices that differ between runs: a window or none, a renderer on that window or on a
 * surface, a given or a drawn seed, and which backend. The constructor feeds their results into
 * the members, then gathers everything in one Services value, which comes last because it needs
 * the renderer and backend to exist already.
 */
#include "platform/sdl/SdlPlatform.h"

#include <iostream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/backend/GameBackendFactory.h"
#include "platform/backend/OfflineGameBackend.h"
#include "platform/sdl/OfflineScoreFile.h"

namespace platform {

namespace {

// Null means a headless run, not a failure; a window that cannot be made throws instead.
SdlPtr<SDL_Window> openWindow(const AppOptions& options) {
    if (options.headless) {
        return nullptr;
    }
    SdlPtr<SDL_Window> window(SDL_CreateWindow("Ralvoria", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               options.windowWidth, options.windowHeight, SDL_WINDOW_SHOWN));
    if (!window) {
        throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    }
    return window;
}

std::unique_ptr<SdlRenderer> makeRenderer(SDL_Window* window, const AppOptions& options) {
    // The null window alone picks the offscreen surface. Only that surface takes its size from the
    // options; forWindow asks the renderer for its real output size.
    return window ? SdlRenderer::forWindow(*window)
                  : SdlRenderer::offscreen(options.windowWidth, options.windowHeight);
}

std::uint64_t seedOf(const AppOptions& options) {
    // A given seed of 0 still counts as given.
    return options.seed ? *options.seed : std::random_device{}();
}

std::unique_ptr<GameBackend> makeBackend(MainThreadQueue& mainThread, const NetworkInterfaces& network,
                                         std::optional<std::vector<ScoreEntry>> offlineScores) {
    // An empty list of scores still selects the offline backend, with an empty board; only nullopt
    // leads to makeGameBackend.
    if (!offlineScores) {
        return makeGameBackend(mainThread, network);
    }
    auto offline = std::make_unique<OfflineGameBackend>(mainThread);
    offline->preload(OfflineScoreFile::kLeaderboard, std::move(*offlineScores));
    return offline;
}

}  // namespace

Clock& SdlPlatform::chooseClock(bool fixedStep, ManualClock& manual, SteadyClock& steady) {
    // The casts give both branches one type, so the result refers to the caller's clock itself,
    // which must outlive the reference.
    return fixedStep ? static_cast<Clock&>(manual) : static_cast<Clock&>(steady);
}

// Members are initialised in the order the class declares them, whatever the order here:
// fixedStep_ and both clocks must stay declared before clock_, and network_ before backend_.
SdlPlatform::SdlPlatform(const AppOptions& options, std::optional<std::vector<ScoreEntry>> offlineScores)
    : libraries_(options.headless),
      window_(openWindow(options)),
      renderer_(makeRenderer(window_.get(), options)),
      fixedStep_(options.fixedStep),
      clock_(chooseClock(fixedStep_, manualClock_, steadyClock_)),
      clockTimers_(clock_),
      audio_(mainThread_),
      device_(window_.get(), options.windowWidth, options.windowHeight),
      backend_(makeBackend(mainThread_, network_, std::move(offlineScores))),
      links_(std::cout, options.headless),
      random_(seedOf(options)),
      share_(std::cout),
      textFields_(*renderer_, assets_),
      services_{
          .assets = assets_,
          .audio = audio_,
          .clock = clock_,
          .clockTimers = clockTimers_,
          .device = device_,
          .fonts = fonts_,
          .backend = *backend_,
          .lifecycle = lifecycle_,
          .links = links_,
          .mainThread = mainThread_,
          .network = network_,
          .random = random_,
          .renderer = *renderer_,
          .runtime = runtime_,
          .share = share_,
          .textFields = textFields_,
      } {
    // The mouse is one finger even for an application that never asks for touch points.
    runtime_.useTouchPointInput();
}

}  // namespace platform
