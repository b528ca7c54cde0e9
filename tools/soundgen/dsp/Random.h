#pragma once

#include <cstdint>
#include <string_view>

namespace soundgen {

// A small seeded generator (splitmix64) so every sound is the same on every run and machine.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    // Uniform in [low, high).
    double between(double low, double high) { return low + (high - low) * uniform(); }
    // Uniform in [-1, 1): white noise.
    float bipolar() { return static_cast<float>(between(-1.0, 1.0)); }

    // A seed made from a text (FNV-1a), so each sound takes its own numbers from its name.
    static std::uint64_t seedOf(std::string_view text);

  private:
    std::uint64_t state_;
};

}  // namespace soundgen
