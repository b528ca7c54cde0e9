#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/time/ClockTimer.h"

namespace kovl {

// A ClockTimer that keeps track of its own listeners, so that all of them can be removed at once
// before the timer is handed to its next user. Every timer that is not persistent is kept in the
// registry TIMERS while it lives, so that clearAll and stopAll reach it.
class XTimer : public platform::ClockTimer {
  public:
    XTimer(platform::ClockTimerScheduler& scheduler, std::int64_t delayMs, std::uint32_t repeatCount = 0,
           bool persistent = false);
    ~XTimer() override;

    // Records a listener without an identity: every such add is a listener of its own.
    ListenerId addTickListener(TickListener listener) override;
    // Records a listener under the identity of whoever listens. A listener already recorded under
    // that identity is not added again; the result is then the first one's id.
    ListenerId addTickListener(const void* listener, TickListener call);
    void removeTickListener(ListenerId id) override;
    // Drops the first listener recorded under that identity (not null).
    void removeTickListener(const void* listener);
    void removeListeners();

    bool persistent() const { return persistent_; }
    std::size_t listenerCount() const { return records_.size(); }

    // The timers made without persistent, in the order they were made. No operation takes a timer
    // out; only the end of its life does, so the registry never holds a timer that is gone.
    static const std::vector<XTimer*>& TIMERS;
    // Removes the listeners of every timer in TIMERS and stops it.
    static void clearAll();
    // Stops every timer in TIMERS.
    static void stopAll();

  private:
    struct Record {
        const void* listener;
        ListenerId id;
    };
    static std::vector<XTimer*> registry_;

    bool persistent_;
    std::vector<Record> records_;
};

}  // namespace kovl
