#pragma once

namespace util {

// A random integer from min to max, both included: floor(u * (max - min + 1)) + min with u uniform in
// [0, 1), drawn from the run's one random source (GlobalData::runRandom).
int randomBetween(int min, int max);

}  // namespace util
