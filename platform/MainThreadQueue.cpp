/*
 * Collects tasks under a lock and runs them on the thread that calls drain(), with the lock
 * released so that a task may post.
 */
#include "platform/MainThreadQueue.h"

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
    for (auto& task : running_) {
        task();
    }
    running_.clear();
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace platform
