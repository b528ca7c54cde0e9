/*
 * Queues the touches on a run that the caller starts afterwards; the frame numbers rely on that
 * run's fixed step and seed.
 */
#include "tests/e2e/QuayDrowning.h"

namespace e2e {

namespace {

// At 1136 x 640.
constexpr Spot kPlayButton{566, 192};
constexpr Spot kFirstLevel{322, 282};
constexpr Spot kPopup{560, 300};
constexpr Spot kJoystickRight{210, 490};
constexpr Spot kJoystickDownRight{210, 550};

}  // namespace

void drownTheBoy(ScriptedGameRun& run) {
    run.tap(400, kPlayButton);
    run.tap(800, kFirstLevel);
    run.tap(1000, kPopup);
    run.press(1060, kJoystickRight);
    run.release(1095, kJoystickRight);
    run.tap(1110, kPopup);
    run.press(1140, kJoystickRight);
    // The finger is still down from frame 1140, so the walk turns without stopping.
    run.drag(1214, kJoystickDownRight);
    run.release(1406, kJoystickDownRight);
}

}  // namespace e2e
