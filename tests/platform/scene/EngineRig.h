#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/app/DeviceQuery.h"
#include "platform/app/Lifecycle.h"
#include "platform/app/LinkOpener.h"
#include "platform/app/MainThreadQueue.h"
#include "platform/app/Random.h"
#include "platform/app/RuntimeHints.h"
#include "platform/app/Services.h"
#include "platform/app/ShareSheet.h"
#include "platform/app/TextFieldHost.h"
#include "platform/assets/AssetStore.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/backend/GameBackend.h"
#include "platform/backend/NetworkInterfaces.h"
#include "platform/scene/Engine.h"
#include "platform/testing/FakeFontRasterizer.h"
#include "platform/testing/RecordingRenderer.h"
#include "platform/time/ClockTimerScheduler.h"
#include "platform/time/ManualClock.h"

namespace platform::testing {

// Assets held in memory by name.
class MapAssets : public AssetStore {
  public:
    std::optional<std::span<const std::uint8_t>> find(std::string_view name) const override {
        auto found = files.find(std::string(name));
        if (found == files.end()) {
            return std::nullopt;
        }
        return std::span<const std::uint8_t>(found->second);
    }
    std::map<std::string, std::vector<std::uint8_t>> files;
};

// Services the engine never calls, present because an engine needs the whole set.
struct QuietServices : AudioOutput,
                       DeviceQuery,
                       GameBackend,
                       LinkOpener,
                       NetworkInterfaces,
                       RuntimeHints,
                       ShareSheet,
                       TextFieldHost {
    std::unique_ptr<AudioClip> clipFromMemory(std::span<const std::uint8_t>) override { return nullptr; }
    std::unique_ptr<AudioClip> clipFromFile(const std::string&,
                                            const std::optional<AudioLoadSettings>&) override {
        return nullptr;
    }
    void stopAll() override {}
    void initialise(bool) override {}
    double screenPixelWidth() const override { return 800; }
    double screenPixelHeight() const override { return 480; }
    int resolutionX() const override { return 800; }
    int resolutionY() const override { return 480; }
    std::string manufacturer() const override { return {}; }
    std::string systemName() const override { return {}; }
    std::string platformVersion() const override { return {}; }
    void start(const std::string&, const std::string&, const std::string&) override {}
    void logInfo(const std::string&) override {}
    void savePlayer() override {}
    void logEvent(const std::string&, const Properties&) override {}
    void submitScore(const std::string&, int, const std::string&) override {}
    void fetchScores(const std::string&, const std::string&, ScoresCallback, FailureCallback) override {}
    void open(const std::string&) override {}
    std::vector<Interface> list() const override { return {}; }
    void keepRunningInBackground() override {}
    void useTouchPointInput() override {}
    void collectMemory(double) override {}
    void share(const std::string&, const std::string&) override {}
    std::unique_ptr<TextField> createTextField(const Rect&, int, Color) override { return nullptr; }
};

// An engine on a recording renderer, with its services in reach of the test.
struct EngineRig {
    explicit EngineRig(Engine::Config config = {}, Engine::ScreenFactory first = {})
        : engine(services, config, std::move(first)) {}

    MapAssets assets;
    QuietServices quiet;
    ManualClock clock;
    ClockTimerScheduler clockTimers{clock};
    FakeFontRasterizer fonts;
    Lifecycle lifecycle;
    MainThreadQueue mainThread;
    Random random{7};
    RecordingRenderer renderer;
    Services services{assets, quiet,      clock, clockTimers, quiet,    fonts, quiet, lifecycle,
                      quiet,  mainThread, quiet, random,      renderer, quiet, quiet, quiet};
    Engine engine;
};

}  // namespace platform::testing
