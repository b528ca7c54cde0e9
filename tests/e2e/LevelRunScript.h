#pragma once

namespace e2e {

// The touches of the level run (tests/e2e/level_run.touches, shared with the benchmark scripts): from
// the splash through the menu ("JUGAR") and the level select (level 1) into the town at 1136 x 640
// (zoom 2), closing the help picture; then the joystick walks the boy right along the street, a
// little up onto the stick, and a tap on the stick button swings it. With seed 4 the stick lies at
// tile (49, 38).
inline constexpr const char* kLevelRunTouchesFile = RALVORIA_LEVEL_RUN_TOUCHES;

// The frames the level run is played for.
inline constexpr int kLevelRunFrames = 1530;

}  // namespace e2e
