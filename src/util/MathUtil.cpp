/*
 * Both ranges use one draw per call from the shared source, so an extra call shifts later results.
 */
#include "src/util/MathUtil.h"

#include "platform/app/Random.h"
#include "src/GlobalData.h"
#include "src/util/randomBetween.h"

namespace util {

double MathUtil::RandomRange(double low, double high) {
    return GlobalData::runRandom().uniform() * (high - low) + low;
}

int MathUtil::myRandomRange(int min, int max) {
    return randomBetween(min, max);
}

}  // namespace util
