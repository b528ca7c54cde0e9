#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Work posted from any thread (audio callbacks, network answers) and run on the main thread
// between frames, in the order it was posted.
class MainThreadQueue {
public:
    void post(std::function<void()> task);
    // Runs everything posted so far; tasks posted while draining wait for the next drain.
    void drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

}  // namespace platform
