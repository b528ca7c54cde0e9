#include "platform/app/MainThreadQueue.h"

namespace platform {

void MainThreadQueue::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(task));
}

void MainThreadQueue::drain() {
    {
        std::lock_guard lock(mutex_);
        running_.swap(pending_);
    }
    // Cleared even when a task throws, so no task ever runs twice.
    struct ClearOnExit {
        std::vector<std::function<void()>>& tasks;
        ~ClearOnExit() { tasks.clear(); }
    } clearOnExit{running_};
    for (auto& task : running_) {
        task();
    }
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace platform
