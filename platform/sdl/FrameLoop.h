#pragma once

#include "platform/sdl/AppOptions.h"
#include "platform/sdl/FrameTiming.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/TouchScript.h"

namespace platform {

class Engine;
class SdlPlatform;

// The run after start-up. Each iteration: events (and the scripted entries of the frame), the
// main-thread work, the ClockTimers, the engine's frame, the text fields over it, the screenshot
// asked for that frame, present, and the wait that keeps the engine's rate. A headless run draws,
// and presents, only the frames with a screenshot; their logic runs all the same.
class FrameLoop {
  public:
    FrameLoop(SdlPlatform& platform, Engine& engine, const AppOptions& options, TouchScript touches);

    // Runs until the window closes (or a signal ends the run) or the frames asked for are done: 0,
    // or 1 when a screenshot could not be written or its frame never came.
    int run();

  private:
    // The frame's scripted touches and focus changes, the latter as if the window lost or gained it.
    void deliverScripted(int frame);
    bool drawn(int frame) const;
    void takeScreenshots(int frame);
    // Names every screenshot of a frame after the last one run; true when there was one.
    bool reportMissingScreenshots(int lastFrame) const;

    SdlPlatform& platform_;
    Engine& engine_;
    const AppOptions& options_;
    TouchScript touches_;
    SdlEventPump events_;
    FrameTiming timing_;
    bool screenshotFailed_ = false;
};

}  // namespace platform
