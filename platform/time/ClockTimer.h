#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class ClockTimerScheduler;

// A real-time timer: after start() it ticks every delay milliseconds until stopped or until it has
// ticked repeatCount times (0: endless). Ticks run between frames, from the scheduler's tick().
class ClockTimer {
  public:
    using ListenerId = std::uint64_t;
    using TickListener = std::function<void()>;

    ClockTimer(ClockTimerScheduler& scheduler, std::int64_t delayMs, std::uint32_t repeatCount = 0);
    virtual ~ClockTimer();
    ClockTimer(const ClockTimer&) = delete;
    ClockTimer& operator=(const ClockTimer&) = delete;

    // Starts counting a full delay from now; a running timer goes on unchanged.
    void start();
    // Stops the ticks and keeps the count.
    void stop();
    // Stops the ticks and sets the count back to 0.
    void reset();

    bool running() const { return running_; }
    // Ticks done since the last reset.
    std::uint32_t currentCount() const { return count_; }
    std::int64_t delayMs() const { return delayMs_; }
    void setDelayMs(std::int64_t delayMs);
    std::uint32_t repeatCount() const { return repeatCount_; }
    void setRepeatCount(std::uint32_t repeatCount) { repeatCount_ = repeatCount; }

    // Listeners run in the order they were added; a listener may stop, reset, restart or destroy
    // the timer and add or remove listeners.
    virtual ListenerId addTickListener(TickListener listener);
    virtual void removeTickListener(ListenerId id);

  private:
    friend class ClockTimerScheduler;
    struct Listener {
        ListenerId id;
        TickListener call;
        bool removed = false;
    };

    // Marks a dispatch of the listeners and notices the timer's destruction inside it.
    class DispatchScope {
      public:
        DispatchScope(ClockTimer& timer, bool& destroyed);
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

      private:
        ClockTimer& timer_;
        bool& destroyed_;
        bool* outerFlag_;
    };

    void runDueTicks(std::int64_t now);
    // False when the timer was destroyed by one of its listeners.
    bool fire();
    void dropRemovedListeners();

    // A stalled run does not replay more than this many missed ticks at once.
    static constexpr int kMaxCatchUpTicks = 8;

    ClockTimerScheduler& scheduler_;
    std::int64_t delayMs_;
    std::uint32_t repeatCount_;
    std::uint32_t count_ = 0;
    bool running_ = false;
    std::int64_t nextDueMs_ = 0;
    ListenerId nextListenerId_ = 1;
    std::vector<std::unique_ptr<Listener>> listeners_;
    bool* destroyedFlag_ = nullptr;
    int dispatchDepth_ = 0;
};

}  // namespace platform
