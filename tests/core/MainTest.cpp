/*
 * Drives Main through start-up, create, resize, deactivation and exit against test services, and
 * checks what it leaves in GlobalData, on the screen stack and in the backend. The recording
 * services and the message pop-up write to one shared journal, so a single list shows the order of
 * calls across all of them. Tests call start() to build Main, start the engine where a screen
 * stack is needed, and then emit lifecycle events as the platform would.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/BuildSettings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/scene/ScreenStack.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/EmbeddedSound.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/Main.h"
#include "tests/core/CoreServices.h"

namespace {

using Event = platform::Lifecycle::Event;
using Interface = platform::NetworkInterfaces::Interface;

class MainTest : public ::testing::Test {
  protected:
    // GlobalData is shared beyond one test, so known values go in first. The 800 by 480 here also
    // lets a test tell whether Main has measured the screen yet.
    void SetUp() override {
        GlobalData* data = GlobalData::CreateInstance();
        data->setDEVICE_ID("");
        data->setWIDTH(800);
        data->setHEIGHT(480);
        data->setSCALE_FACTOR(1);
    }

    // Main goes while the fixture, whose services and lambdas it uses, is still whole.
    void TearDown() override { main_.reset(); }

    // Main with a message pop-up that records itself in the journal and lands on the stack.
    Main& start() {
        Main::Screens screens;
        // The callback only counts and makes a screen when it is called, which lets a test prove
        // that building Main alone does not call it.
        screens.first = [this] {
            ++firstScreensMade_;
            return std::make_unique<platform::Screen>();
        };
        screens.pushMessage = [this](platform::Engine& engine, const std::string& message) {
            // The mute state is noted at the moment the message is pushed, so the journal entry
            // shows whether muting came first.
            services_.journal.record("popup " + message + (kovl::SoundManager::isMuted() ? " (muted)" : ""));
            popups_.push_back(&engine.screens().push(std::make_unique<platform::Screen>()));
        };
        // The new Main is built before the assignment destroys an old one, so a test that starts
        // again resets main_ beforehand.
        main_ = std::make_unique<Main>(services_.services, std::move(screens));
        return *main_;
    }

    // A running sound, so that the sound library's mute mark can be seen.
    void playSound() {
        // Both are static because the sound library is handed their address, which has to stay
        // valid after this call returns.
        static const std::uint8_t bytes[] = {1, 2, 3};
        static const kovl::EmbeddedSound sound{"snd/test.ogg", bytes};
        kovl::SoundManager::addClass(std::string("test"), &sound);
        kovl::SoundManager::play("test");
    }

    // Declared before main_, and so destroyed after it.
    core_test::CoreServices services_;
    std::unique_ptr<Main> main_;
    // Borrowed pointers: the engine's stack owns the screens, and an entry may be followed only
    // while its screen is still there.
    std::vector<platform::Screen*> popups_;
    int firstScreensMade_ = 0;
};

TEST_F(MainTest, StartsUpInItsFixedOrder) {
    services_.network.interfaces = {{"lo", "00:00:00:00:00:00"}};
    Main& main = start();

    EXPECT_EQ(services_.journal.calls(),
              (std::vector<std::string>{"runtime.keepRunningInBackground", "device.initialise landscape",
                                        "runtime.useTouchPointInput", "backend.start", "network.list"}));
    ASSERT_EQ(services_.backend.starts.size(), 1u);
    EXPECT_EQ(services_.backend.starts[0].gameId, "com_norvendi_ralvoria");
    EXPECT_EQ(services_.backend.starts[0].gameKey, platform::BuildSettings::gameKey());
    EXPECT_EQ(services_.backend.starts[0].version, "1.0");
    EXPECT_EQ(GlobalData::GetInstance()->engine(), &main.engine());
    EXPECT_EQ(main.engine().frameRate(), 60);
    EXPECT_EQ(firstScreensMade_, 0) << "the first screen waits for the engine's start";

    playSound();
    EXPECT_EQ(services_.audio.playbackCount(), 1u) << "the sound library plays on the platform's output";
}

TEST_F(MainTest, EngineTakesTheScreenSizeOfStartUpAndCreateMeasuresIt) {
    // The fraction is cut off, not rounded: 2048.7 has to arrive as 2048.
    services_.device.pixelWidth = 2048.7;
    services_.device.pixelHeight = 1536;
    Main& main = start();
    EXPECT_EQ(main.engine().screenWidth(), 2048);
    EXPECT_EQ(main.engine().screenHeight(), 1536);
    EXPECT_EQ(GlobalData::GetInstance()->WIDTH(), 800u) << "measured by create(), not before";

    main.create();
    GlobalData* data = GlobalData::GetInstance();
    EXPECT_EQ(data->WIDTH(), 2048u);
    EXPECT_EQ(data->HEIGHT(), 1536u);
    EXPECT_EQ(data->SCALE_FACTOR(), 3u);
    EXPECT_DOUBLE_EQ(data->SCREEN_RATIO(), 2048.0 / 1536.0);

    services_.device.pixelWidth = 800;
    services_.device.pixelHeight = 480;
    // A resize renews the scale factor, while the engine's size and the screen ratio keep the
    // values from before.
    services_.lifecycle.emit(Event::Resize);
    EXPECT_EQ(data->SCALE_FACTOR(), 1u);
    EXPECT_EQ(main.engine().screenWidth(), 2048) << "the engine keeps its size";
    EXPECT_DOUBLE_EQ(data->SCREEN_RATIO(), 2048.0 / 1536.0);
}

TEST_F(MainTest, ResizeSetsTheScaleFactorFromTheWholePixels) {
    struct Case {
        double width;
        double height;
        std::uint32_t scale;
    };
    // The rows stand on both sides of each limit. Width 1280 gives 2 and 1281 gives 3. At 890 by
    // 490 the factor is 1, and one more pixel in either direction gives 2, even at 891 by 400.
    // Fractions are dropped before comparing, so 1280.6 still gives 2, and a negative width gives
    // 1.
    const Case cases[] = {
        {1280, 720, 2}, {1281, 720, 3},   {2048, 1536, 3},   {1136, 640, 2}, {1024, 768, 2},
        {891, 400, 2},  {890, 491, 2},    {890, 490, 1},     {854, 480, 1},  {800, 480, 1},
        {480, 320, 1},  {1280.6, 720, 2}, {890.9, 490.9, 1}, {-5, 480, 1},
    };
    start();
    GlobalData* data = GlobalData::GetInstance();
    for (const auto& c : cases) {
        services_.device.pixelWidth = c.width;
        services_.device.pixelHeight = c.height;
        services_.lifecycle.emit(Event::Resize);
        EXPECT_EQ(data->SCALE_FACTOR(), c.scale) << c.width << " x " << c.height;
    }
    services_.device.pixelWidth = 1280.6;
    services_.device.pixelHeight = 720.9;
    services_.lifecycle.emit(Event::Resize);
    EXPECT_EQ(data->WIDTH(), 1280u);
    EXPECT_EQ(data->HEIGHT(), 720u);
}

TEST_F(MainTest, DeviceIdIsTheFirstNonEmptyHardwareAddress) {
    struct Case {
        const char* name;
        std::vector<Interface> interfaces;
        bool refused;
        const char* platformVersion;
        // The id GlobalData holds before Main starts, which shows whether start-up clears it or
        // leaves it alone.
        const char* before;
        const char* deviceId;
    };
    // An address counts when it is present and not empty, and the first such one wins. In the
    // second row tun0 has none and dummy has an empty one, so wlan0's is taken with its letter
    // case kept. The last two rows find no address: on "IOS 6,0" the old 11:22 is cleared, on "AND
    // 4,1" it stays.
    const std::vector<Case> cases = {
        {"loopback first",
         {{"lo", "00:00:00:00:00:00"}, {"eth0", "aa:bb:cc:dd:ee:ff"}},
         false,
         "LNX 1,0",
         "",
         "00:00:00:00:00:00"},
        {"skips absent and empty",
         {{"tun0", std::nullopt}, {"dummy", ""}, {"wlan0", "0A:1b:2C:3d:4E:5f"}},
         false,
         "AND 4,1",
         "",
         "0A:1b:2C:3d:4E:5f"},
        {"all without address", {{"tun0", std::nullopt}, {"dummy", ""}}, false, "LNX 1,0", "", ""},
        {"no interfaces", {}, false, "LNX 1,0", "", ""},
        {"list refused", {{"eth0", "aa:bb:cc:dd:ee:ff"}}, true, "LNX 1,0", "", ""},
        {"iOS starts from empty", {{"en0", ""}}, false, "IOS 6,0", "11:22", ""},
        {"elsewhere nothing is reset", {{"en0", ""}}, false, "AND 4,1", "11:22", "11:22"},
    };
    for (const auto& c : cases) {
        GlobalData::CreateInstance()->setDEVICE_ID(c.before);
        services_.network.interfaces = c.interfaces;
        services_.network.refuse = c.refused;
        services_.device.platformVersionText = c.platformVersion;
        Main& main = start();
        EXPECT_EQ(GlobalData::GetInstance()->DEVICE_ID(), c.deviceId) << c.name;
        main.create();  // start-up went on
        main_.reset();
    }
}

TEST_F(MainTest, DeactivateMutesPushesTheMessageAndTellsTheBackend) {
    Main& main = start();
    main.engine().start();
    playSound();
    // Drops the start-up calls, so the list compared below holds only what deactivation does.
    services_.journal.clear();

    services_.lifecycle.emit(Event::Deactivate);

    // The "(muted)" mark proves the sound was off before the message was pushed, and the save
    // comes last, after the log line.
    EXPECT_EQ(services_.journal.calls(),
              (std::vector<std::string>{"popup Toca la pantalla para continuar (muted)",
                                        "runtime.collectMemory", "runtime.keepRunningInBackground",
                                        "backend.logInfo", "backend.savePlayer"}));
    EXPECT_EQ(services_.runtime.collections, std::vector<double>{0.01});
    EXPECT_EQ(services_.backend.infoLines, std::vector<std::string>{"Juego detenido"});
    EXPECT_TRUE(kovl::SoundManager::isMuted());
    ASSERT_EQ(popups_.size(), 1u);
    auto& stack = main.engine().screens();
    ASSERT_EQ(stack.size(), 3u) << "first screen, message, the engine's pause";
    EXPECT_EQ(&stack.at(1), popups_[0]) << "the engine's pause lies above the message";
    EXPECT_FALSE(main.engine().focused());

    services_.journal.clear();
    services_.lifecycle.emit(Event::Activate);
    EXPECT_FALSE(kovl::SoundManager::isMuted());
    EXPECT_TRUE(services_.journal.calls().empty()) << "activate only unmutes";
    // Activation takes away the engine's pause only, which brings the message beneath it back to
    // the top.
    EXPECT_EQ(stack.top(), popups_[0]) << "the message waits for a touch";
}

TEST_F(MainTest, ExitingRunsTheDeactivateStepsAndEachTripPushesItsOwnMessage) {
    Main& main = start();
    main.engine().start();

    services_.lifecycle.emit(Event::Deactivate);
    services_.lifecycle.emit(Event::Activate);
    // Exiting follows an Activate, so it counts as a second trip: two messages, two log lines, two
    // saves, and 1 + 2 = 3 requests to keep running.
    services_.lifecycle.emit(Event::Exiting);

    EXPECT_EQ(popups_.size(), 2u);
    EXPECT_EQ(services_.backend.infoLines, (std::vector<std::string>{"Juego detenido", "Juego detenido"}));
    EXPECT_EQ(services_.backend.saves, 2);
    EXPECT_EQ(services_.runtime.keepRunningRequests, 3) << "once at start-up, once per trip";
}

// The lifecycle belongs to the services and outlives Main, so its events can still arrive after
// Main is destroyed. They must have no effect then, and GlobalData must no longer point at the
// engine that went with Main.
TEST_F(MainTest, HandlersLeftInTheLifecycleDoNothingOnceMainIsGone) {
    start();
    main_.reset();
    services_.lifecycle.emit(Event::Deactivate);
    services_.lifecycle.emit(Event::Resize);
    EXPECT_TRUE(services_.backend.infoLines.empty());
    EXPECT_TRUE(popups_.empty());
    EXPECT_EQ(GlobalData::GetInstance()->engine(), nullptr);
}

TEST_F(MainTest, WithoutScreensTheEngineStartsEmptyAndDeactivationStillTellsTheBackend) {
    // No screen callbacks are given here, so create, the engine's start and deactivation all have
    // to manage without a first screen or a message.
    main_ = std::make_unique<Main>(services_.services);
    main_->create();
    main_->engine().start();
    EXPECT_EQ(main_->engine().screens().size(), 0u);

    services_.lifecycle.emit(Event::Deactivate);
    EXPECT_EQ(services_.backend.infoLines, std::vector<std::string>{"Juego detenido"});
    EXPECT_EQ(services_.backend.saves, 1);
}

}  // namespace
