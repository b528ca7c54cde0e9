#pragma once

#include <cstdint>

#include "platform/app/Lifecycle.h"
#include "platform/app/MainThreadQueue.h"
#include "platform/app/Random.h"
#include "platform/app/Services.h"
#include "platform/backend/OfflineGameBackend.h"
#include "platform/testing/FakeAudioOutput.h"
#include "platform/testing/FakeDeviceQuery.h"
#include "platform/testing/FakeFontRasterizer.h"
#include "platform/testing/FakeNetworkInterfaces.h"
#include "platform/testing/FakeRuntimeHints.h"
#include "platform/testing/FakeTextFieldHost.h"
#include "platform/testing/MemoryAssets.h"
#include "platform/testing/RecordingGameBackend.h"
#include "platform/testing/RecordingLinkOpener.h"
#include "platform/testing/RecordingRenderer.h"
#include "platform/testing/RecordingShareSheet.h"
#include "platform/time/ClockTimerScheduler.h"
#include "platform/time/ManualClock.h"

namespace platform::testing {

// Every service the platform gives the application, as the test doubles, for a screen of one size:
// the device reports that size and the recording renderer draws at it. A test that needs a real
// service in place of a double (SDL's renderer and fonts, the offline backend) names it in Setup;
// the doubles stay in reach either way, and `services` hands out the chosen ones.
class TestServices {
  public:
    enum class Backend { Recording, Offline };

    struct Setup {
        int screenWidth = 800;
        int screenHeight = 480;
        std::uint64_t seed = 7;
        // The store that answers the asset names the test does not put in memory itself.
        const AssetStore* assetsUnder = nullptr;
        FontRasterizer* fonts = nullptr;
        Renderer* renderer = nullptr;
        Backend backend = Backend::Recording;
    };

    explicit TestServices(const Setup& setup);
    TestServices() : TestServices(Setup{}) {}
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    MemoryAssets assets;
    FakeAudioOutput audio;
    ManualClock clock;
    ClockTimerScheduler clockTimers{clock};
    FakeDeviceQuery device;
    FakeFontRasterizer fonts;
    RecordingGameBackend backend;
    Lifecycle lifecycle;
    RecordingLinkOpener links;
    MainThreadQueue mainThread;
    OfflineGameBackend offline{mainThread};
    FakeNetworkInterfaces network;
    Random random;
    RecordingRenderer renderer;
    FakeRuntimeHints runtime;
    RecordingShareSheet share;
    FakeTextFieldHost textFields;
    Services services;
};

}  // namespace platform::testing
