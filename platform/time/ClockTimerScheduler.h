#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Clock;
class ClockTimer;

// Drives every ClockTimer on real time. The runner calls tick() once between frames, also while the
// screen stack is paused. The scheduler must outlive its timers.
class ClockTimerScheduler {
  public:
    explicit ClockTimerScheduler(const Clock& clock);
    ClockTimerScheduler(const ClockTimerScheduler&) = delete;
    ClockTimerScheduler& operator=(const ClockTimerScheduler&) = delete;

    // Runs the ticks that fell due since the last call. Timers made during a tick wait for the next.
    void tick();
    std::int64_t nowMs() const;

  private:
    friend class ClockTimer;
    class TickScope {
      public:
        explicit TickScope(ClockTimerScheduler& scheduler);
        ~TickScope();
        TickScope(const TickScope&) = delete;
        TickScope& operator=(const TickScope&) = delete;

      private:
        ClockTimerScheduler& scheduler_;
    };

    void add(ClockTimer& timer);
    void remove(ClockTimer& timer);

    const Clock& clock_;
    std::vector<ClockTimer*> timers_;
    bool ticking_ = false;
};

}  // namespace platform
