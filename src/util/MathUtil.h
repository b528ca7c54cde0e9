#pragma once

namespace util {

// The game's two random ranges, drawn from the run's one random source (GlobalData::runRandom).
class MathUtil {
  public:
    MathUtil() = delete;

    // A real u * (high - low) + low, u uniform in [0, 1).
    static double RandomRange(double low, double high);
    // An integer floor(u * (max - min + 1)) + min: every integer from min to max with equal chance.
    static int myRandomRange(int min, int max);
};

}  // namespace util
