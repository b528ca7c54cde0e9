#pragma once

namespace platform {

// A point or a pair of per-axis values (velocity, scale, scroll factor) in pixels.
struct Point {
    float x = 0;
    float y = 0;
};

}  // namespace platform
