#pragma once

#include "platform/time/Clock.h"

namespace platform {

// Time that moves only when told to: the fixed-step run and the tests.
class ManualClock : public Clock {
public:
    std::int64_t nowMs() const override { return now_; }
    void advance(std::int64_t ms) { now_ += ms; }

private:
    std::int64_t now_ = 0;
};

}  // namespace platform
