#pragma once

#include <cstdint>
#include <vector>

#include "platform/time/ClockTimer.h"

namespace kovl {

// A ClockTimer that keeps track of its own listeners, so that all of them can be removed at once
// before the timer is handed to its next user.
class XTimer : public platform::ClockTimer {
  public:
    XTimer(platform::ClockTimerScheduler& scheduler, std::int64_t delayMs, std::uint32_t repeatCount = 0);

    ListenerId addTickListener(TickListener listener) override;
    void removeTickListener(ListenerId id) override;
    void removeListeners();

  private:
    std::vector<ListenerId> listeners_;
};

}  // namespace kovl
