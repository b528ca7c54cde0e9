#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/time/FrameTimer.h"

namespace platform {

// The frame timers of one owner (a sprite or a screen), advanced by the owner's update. Timers may
// be started, cancelled or cleared from inside a timer's callback. A timer starts counting with the
// owner's first update after the one that started it.
class FrameTimerList {
  public:
    using Id = std::uint64_t;

    FrameTimerList();
    ~FrameTimerList();
    FrameTimerList(const FrameTimerList&) = delete;
    FrameTimerList& operator=(const FrameTimerList&) = delete;

    Id start(double delay, FrameTimer::Callback callback, int repeats = 1, double interval = 0);
    void cancel(Id id);
    void clear();
    // Called as the owner's update begins: timers started from now until the advance of this update
    // skip that advance.
    void beginUpdate();
    // Timers started during the advance begin counting at the next one.
    void advance(double elapsed);
    // Timers still running.
    std::size_t size() const;

  private:
    struct Entry {
        Id id;
        FrameTimer timer;
        bool skipsThisAdvance = false;
    };
    void dropFinished();

    std::vector<std::unique_ptr<Entry>> entries_;
    Id nextId_ = 1;
    bool advancing_ = false;
    bool inUpdate_ = false;
};

}  // namespace platform
