#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/time/ClockTimer.h"
#include "src/KOVL/media/FileLoad.h"

namespace platform {
class AudioOutput;
class ClockTimerScheduler;
}  // namespace platform

namespace kovl {

// Loads sound files on a thread of its own and delivers them on the main thread, between frames,
// from a clock timer that runs while loads are under way.
class FileSoundLoader {
  public:
    // Given the sound's name and the error text of a file that failed to load.
    using FailureReport = std::function<void(const std::string& soundName, const std::string& error)>;

    FileSoundLoader(platform::AudioOutput& output, platform::ClockTimerScheduler& scheduler,
                    FailureReport report);
    ~FileSoundLoader();
    FileSoundLoader(const FileSoundLoader&) = delete;
    FileSoundLoader& operator=(const FileSoundLoader&) = delete;

    // The settings go to the output's file reader unchanged.
    std::shared_ptr<FileLoad> load(const std::string& path, const std::string& soundName,
                                   const std::optional<platform::AudioLoadSettings>& settings);

  private:
    void work();
    void deliverFinished();
    static void startWaitingChannels(FileLoad& load);

    platform::AudioOutput& output_;
    FailureReport report_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<FileLoad>> queue_;
    bool quitting_ = false;
    std::vector<std::shared_ptr<FileLoad>> pending_;
    platform::ClockTimer poll_;
    std::thread worker_;
};

}  // namespace kovl
