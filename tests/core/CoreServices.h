#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/assets/AssetStore.h"
#include "platform/time/ClockTimerScheduler.h"
#include "platform/app/Lifecycle.h"
#include "platform/app/MainThreadQueue.h"
#include "platform/time/ManualClock.h"
#include "platform/app/Random.h"
#include "platform/app/Services.h"
#include "platform/app/TextFieldHost.h"
#include "platform/testing/CallJournal.h"
#include "platform/testing/FakeAudioOutput.h"
#include "platform/testing/FakeDeviceQuery.h"
#include "platform/testing/FakeFontRasterizer.h"
#include "platform/testing/FakeNetworkInterfaces.h"
#include "platform/testing/FakeRuntimeHints.h"
#include "platform/testing/RecordingGameBackend.h"
#include "platform/testing/RecordingLinkOpener.h"
#include "platform/testing/RecordingRenderer.h"
#include "platform/testing/RecordingShareSheet.h"

namespace core_test {

class NoAssets : public platform::AssetStore {
  public:
    std::optional<std::span<const std::uint8_t>> find(std::string_view) const override {
        return std::nullopt;
    }
};

class NoTextFields : public platform::TextFieldHost {
  public:
    std::unique_ptr<platform::TextField> createTextField(const platform::Rect&, int,
                                                         platform::Color) override {
        return nullptr;
    }
};

// Every service Main needs, the recording ones sharing one journal.
struct CoreServices {
    CoreServices() {
        device.journal = &journal;
        network.journal = &journal;
        runtime.journal = &journal;
        backend.journal = &journal;
    }

    platform::testing::CallJournal journal;
    NoAssets assets;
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
    platform::Random random{7};
    platform::RecordingRenderer renderer{1136, 640};
    platform::testing::FakeRuntimeHints runtime;
    platform::testing::RecordingShareSheet share;
    NoTextFields textFields;
    platform::Services services{assets,   audio,     clock, clockTimers, device,  fonts,
                                backend,  lifecycle, links, mainThread,  network, random,
                                renderer, runtime,   share, textFields};
};

}  // namespace core_test
