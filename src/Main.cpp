#include "src/Main.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/app/BuildSettings.h"
#include "platform/app/DeviceQuery.h"
#include "platform/app/Lifecycle.h"
#include "platform/app/Random.h"
#include "platform/app/RuntimeHints.h"
#include "platform/app/Services.h"
#include "platform/backend/GameBackend.h"
#include "platform/backend/NetworkInterfaces.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/World.h"
#include "src/util/scaleFactor.h"

namespace {

constexpr const char* kResumeMessage = "Toca la pantalla para continuar";
constexpr const char* kStoppedLogLine = "Juego detenido";
constexpr double kMemoryCollectionImminence = 0.01;
constexpr int kFrameRate = 60;

// A reported screen size as whole pixels: the fraction dropped, nonsense read as 0.
std::uint32_t wholePixels(double reported) {
    // The negated test also catches NaN, which compares false with everything.
    if (!(reported > 0)) {
        return 0;
    }
    // The cap at the signed maximum lets the constructor cast the result to int without overflow.
    return static_cast<std::uint32_t>(
        std::min(std::trunc(reported), double{std::numeric_limits<std::int32_t>::max()}));
}

}  // namespace

Main::Main(platform::Services& services, Screens screens)
    : data_(GlobalData::CreateInstance()),
      services_(services),
      screens_(std::move(screens)),
      alive_(std::make_shared<Main*>(this)) {
    platform::Random& random = services_.random;
    data_->useRandom(random);
    data_->useDevice(services_.device);
    // The lambda refers to the generator that the services provide, not to a copy, which is one
    // reason why the services must outlive the application.
    kovl::SoundManager::attachOutput(services_.audio, services_.clockTimers,
                                     [&random] { return random.uniform(); });

    services_.runtime.keepRunningInBackground();
    services_.device.initialise(true);

    using Event = platform::Lifecycle::Event;
    services_.lifecycle.on(Event::Deactivate, whileAlive(&Main::deactivate));
    services_.lifecycle.on(Event::Activate, whileAlive(&Main::activate));
    // Exiting runs the same handler as Deactivate, so the player is saved on that path too.
    services_.lifecycle.on(Event::Exiting, whileAlive(&Main::deactivate));
    services_.lifecycle.on(Event::Resize, whileAlive(&Main::onResize));

    services_.runtime.useTouchPointInput();
    services_.backend.start(platform::BuildSettings::gameId(), platform::BuildSettings::gameKey(),
                            platform::BuildSettings::gameVersion());
    // Done before the engine exists, so that screens can already rely on DEVICE_ID.
    takeDeviceId();

    platform::Engine::Config config;
    config.screenWidth = static_cast<int>(wholePixels(services_.device.screenPixelWidth()));
    config.screenHeight = static_cast<int>(wholePixels(services_.device.screenPixelHeight()));
    config.zoom = 1;
    config.frameRate = kFrameRate;
    engine_ = std::make_unique<platform::Engine>(services_, config, screens_.first);
    data_->useEngine(*engine_);
}

Main::~Main() {
    // The sound library and GlobalData outlive the application: leave them nothing that points
    // into this run's services, once the screens (which may still call them) are gone.
    engine_.reset();
    World::releaseFonts();
    kovl::SoundManager::detachOutput();
    data_->forgetPlatform();
}

void Main::create() {
    onResize();
}

platform::Engine& Main::engine() {
    return *engine_;
}

platform::Lifecycle::Handler Main::whileAlive(void (Main::*handler)()) {
    // Main alone owns alive_, so lock() fails once Main is destroyed and the handler does nothing.
    // The locked pointer keeps just the stored address alive, not Main itself.
    return [alive = std::weak_ptr<Main*>(alive_), handler] {
        if (auto self = alive.lock()) {
            ((**self).*handler)();
        }
    };
}

void Main::onResize() {
    data_->setHEIGHT(wholePixels(services_.device.screenPixelHeight()));
    data_->setWIDTH(wholePixels(services_.device.screenPixelWidth()));
    data_->setSCALE_FACTOR(util::scaleFactorFor(data_->WIDTH(), data_->HEIGHT()));
}

void Main::deactivate() {
    kovl::SoundManager::muteAll();
    if (screens_.pushMessage) {
        screens_.pushMessage(*engine_, kResumeMessage);
    }
    services_.runtime.collectMemory(kMemoryCollectionImminence);
    services_.runtime.keepRunningInBackground();
    services_.backend.logInfo(kStoppedLogLine);
    services_.backend.savePlayer();
}

void Main::activate() {
    kovl::SoundManager::unmuteAll();
}

void Main::takeDeviceId() {
    try {
        if (data_->isIOS()) {
            data_->setDEVICE_ID("");
        }
        if (auto address = services_.network.firstHardwareAddress()) {
            data_->setDEVICE_ID(*address);
        }
    } catch (...) {
        // An interface list the system refuses leaves the identifier as it was: scores then go out
        // with an empty player name.
    }
}
