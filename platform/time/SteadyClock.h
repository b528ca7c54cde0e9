/*
 * Counts whole milliseconds since this object was constructed, dropping fractions (1.9 ms reads as
 * 1), so readings of two instances have different starts.
 */
#pragma once

#include <chrono>

#include "platform/time/Clock.h"

namespace platform {

// Real time, for the window build.
class SteadyClock : public Clock {
public:
    std::int64_t nowMs() const override {
        auto since = std::chrono::steady_clock::now() - start_;
        return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace platform
