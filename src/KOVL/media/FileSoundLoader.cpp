/*
 * Reads files on one worker thread and hands the clips over on the main thread. Each load goes
 * into queue_ for the worker and into pending_ for the main thread, both sharing one FileLoad. The
 * worker fills it in and marks it finished; deliverFinished, ticked by poll_, then collects it and
 * starts its waiting channels.
 */
#include "src/KOVL/media/FileSoundLoader.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "src/KOVL/media/LoadingChannel.h"

namespace kovl {

// worker_ is declared last, so all that work() uses is constructed before the thread starts.
FileSoundLoader::FileSoundLoader(platform::AudioOutput& output, platform::ClockTimerScheduler& scheduler,
                                 FailureReport report)
    : output_(output), report_(std::move(report)), poll_(scheduler, 0), worker_([this] { work(); }) {
    poll_.addTickListener([this] { deliverFinished(); });
}

// The flag is set under the lock so the worker cannot miss the wake-up. The join waits for a file
// being read; loads still queued are dropped.
FileSoundLoader::~FileSoundLoader() {
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

std::shared_ptr<FileLoad> FileSoundLoader::load(const std::string& path, const std::string& soundName,
                                                const std::optional<platform::AudioLoadSettings>& settings) {
    auto load = std::make_shared<FileLoad>();
    load->path = path;
    load->soundName = soundName;
    load->settings = settings;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(load);
    }
    wake_.notify_one();
    pending_.push_back(load);
    poll_.start();
    return load;
}

void FileSoundLoader::work() {
    for (;;) {
        std::shared_ptr<FileLoad> load;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quitting_ || !queue_.empty(); });
            if (quitting_) {
                return;
            }
            load = std::move(queue_.front());
            queue_.pop_front();
        }
        // Read without the lock, so the main thread can queue and collect loads meanwhile.
        platform::AudioOutput::FileClip loaded = output_.loadFile(load->path, load->settings);
        std::lock_guard lock(mutex_);
        load->result = std::move(loaded.clip);
        load->error = std::move(loaded.error);
        load->finished = true;
    }
}

void FileSoundLoader::deliverFinished() {
    std::vector<std::shared_ptr<FileLoad>> arrived;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(pending_, [&arrived](std::shared_ptr<FileLoad>& load) {
            if (!load->finished) {
                return false;
            }
            load->clip = std::move(load->result);
            load->arrived = true;
            arrived.push_back(std::move(load));
            return true;
        });
    }
    // Stopped before any report or channel callback runs: a load requested from one of those
    // restarts the timer, and a later stop would strand it.
    if (pending_.empty()) {
        poll_.stop();
    }
    // The failure is reported before the channels waiting for the file end. A report raised as an
    // error still lets every waiting channel go.
    for (std::size_t i = 0; i < arrived.size(); ++i) {
        try {
            if (!arrived[i]->clip) {
                report_(arrived[i]->soundName, arrived[i]->error);
            }
        } catch (...) {
            // Begins at i, whose channels have not started yet: with three arrivals and a throw at
            // index 1, loads 1 and 2 are served here.
            for (std::size_t rest = i; rest < arrived.size(); ++rest) {
                startWaitingChannels(*arrived[rest]);
            }
            throw;
        }
        startWaitingChannels(*arrived[i]);
    }
}

void FileSoundLoader::startWaitingChannels(FileLoad& load) {
    // Moved out first, so a callback that touches the load's list cannot disturb this loop.
    auto waiting = std::move(load.waiting);
    load.waiting.clear();
    for (auto& entry : waiting) {
        if (auto channel = entry.lock()) {
            channel->clipArrived(load.clip.get());
        }
    }
}

}  // namespace kovl
