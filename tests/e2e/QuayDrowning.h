#pragma once

#include "tests/e2e/ScriptedGameRun.h"

namespace e2e {

// From the menu ("JUGAR") and the level select (level 1) into the town, closing the help picture;
// a short step right makes the dog greet the boy, and that pop-up is closed too. Then the joystick
// walks him right and down-right into the quay's water, where he drowns; the results screen, which
// posts the level's scores, is up by kResultsShownFrame.
void drownTheBoy(ScriptedGameRun& run);
constexpr int kResultsShownFrame = 2080;

}  // namespace e2e
