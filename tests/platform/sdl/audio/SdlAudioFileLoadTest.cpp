/*
 * Plays sound files that cannot be loaded through the real SDL output and checks the text of the
 * error event. The static SoundManager is attached to the output for each test, and its error
 * listener fills a list that loadReportOf waits on while it ticks the timers and drains the queue.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/MainThreadQueue.h"
#include "platform/sdl/audio/SdlAudioOutput.h"
#include "platform/time/ClockTimerScheduler.h"
#include "platform/time/SteadyClock.h"
#include "src/KOVL/events/SoundManagerEvent.h"
#include "src/KOVL/media/SoundManager.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLoadError = "SoundManager Loading Error. Unable to load: ";

// A file sound that fails to load on the real output is reported with SDL's own reason, not with
// its path.
class SdlAudioFileLoadTest : public ::testing::Test {
  protected:
    // Runs before any fixture opens its output. The last argument, 0, keeps a driver already
    // chosen in the environment.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
    void SetUp() override {
        ASSERT_TRUE(output.isOpen());
        fs::create_directories(folder);
        kovl::SoundManager::attachOutput(output, timers, [] { return 0.0; });
        kovl::SoundManager::addEventListener(
            kovl::SoundManagerEvent::SOUNDMANAGER_ERROR,
            [this](const kovl::SoundManagerEvent& event) { errors.push_back(event.error); });
    }
    void TearDown() override {
        // SoundManager is static and outlives the fixture, so it has to let go of the output and
        // timers before they are destroyed.
        kovl::SoundManager::detachOutput();
        fs::remove_all(folder);
    }

    // The report of the file's load, once the loading thread has given up on it.
    std::string loadReportOf(const std::string& path) {
        kovl::SoundManager::addSound("fx", path);
        kovl::SoundManager::play("fx");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // Stops at the first error or after two seconds. With no error the result is empty, which
        // fails the prefix checks in the tests.
        while (errors.empty() && std::chrono::steady_clock::now() < deadline) {
            timers.tick();
            queue.drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return errors.empty() ? std::string() : errors.front();
    }

    platform::MainThreadQueue queue;
    platform::SdlAudioOutput output{queue};
    platform::SteadyClock clock;
    platform::ClockTimerScheduler timers{clock};
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("ralvoria_sound_files_" + std::to_string(getpid()));
    std::vector<std::string> errors;
};

TEST_F(SdlAudioFileLoadTest, AFileThatIsNoSoundIsReportedWithTheMixersReason) {
    const fs::path garbage = folder / "garbage.ogg";
    std::ofstream(garbage) << "not a sound at all, only words";
    std::string report = loadReportOf(garbage.string());
    // rfind from position 0 can only match at the start, so this is a "starts with" check.
    ASSERT_EQ(report.rfind(kLoadError, 0), 0u) << report;
    std::string reason = report.substr(std::string(kLoadError).size());
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(reason.find(garbage.string()), std::string::npos) << reason;
}

TEST_F(SdlAudioFileLoadTest, AMissingFileIsReportedWithSdlsReason) {
    const std::string missing = (folder / "missing.ogg").string();
    std::string report = loadReportOf(missing);
    ASSERT_EQ(report.rfind(kLoadError, 0), 0u) << report;
    // The prefix followed by the bare path would not count as a reason.
    EXPECT_NE(report, kLoadError + missing);
    EXPECT_GT(report.size(), std::string(kLoadError).size());
}

}  // namespace
