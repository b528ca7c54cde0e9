#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since an arbitrary start; never goes backwards.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() const = 0;
};

}  // namespace platform
