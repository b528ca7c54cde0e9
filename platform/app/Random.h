#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one seeded random source of a run. Every random draw of the game goes through it, so a
// seeded run repeats frame for frame.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void reseed(std::uint64_t seed) { engine_.seed(seed); }

    // Uniform in [0, 1).
    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

}  // namespace platform
