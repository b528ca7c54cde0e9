/*
 * Drives the engine frame by frame until the frame limit or a request to quit. Before each engine
 * frame it takes in real events, then scripted ones, then queued main-thread work and due clock
 * timers, so that frame already sees their effects. Frames are drawn or only advanced, depending
 * on the options, and the exit code tells whether every screenshot was written.
 */
#include "platform/sdl/FrameLoop.h"

#include <algorithm>
#include <iostream>

#include "platform/scene/Engine.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/TerminalText.h"
#include "platform/time/ClockTimerScheduler.h"

namespace platform {

// The second timing argument is false only when the run is both headless and of fixed step.
FrameLoop::FrameLoop(SdlPlatform& platform, Engine& engine, const AppOptions& options, TouchScript touches)
    : platform_(platform),
      engine_(engine),
      options_(options),
      touches_(std::move(touches)),
      events_(platform.lifecycle(), platform.textFields(), platform.renderer(),
              [&engine](const TouchEvent& touch) { engine.handleTouch(touch); }),
      timing_(platform.fixedStepClock(), !(options.headless && options.fixedStep)) {}

int FrameLoop::run() {
    int frame = 1;
    for (; !options_.frames || frame <= *options_.frames; ++frame) {
        double elapsed = timing_.beginFrame();
        events_.pollAll();
        // Quitting leaves before the engine runs, so the current frame does not count as finished.
        if (events_.quitRequested()) {
            break;
        }
        deliverScripted(frame);
        platform_.mainThread().drain();
        platform_.clockTimers().tick();
        if (drawn(frame)) {
            engine_.frame(elapsed, Engine::Picture::Draw);
            platform_.textFields().draw();
            // Taken after the text fields are drawn, so that the picture includes them, and before
            // the frame is presented.
            takeScreenshots(frame);
            platform_.renderer().present();
        } else {
            engine_.frame(elapsed, Engine::Picture::Skip);
        }
        timing_.waitForNextFrame(engine_.effectiveFrameRate());
    }
    // `frame` is one past the last finished frame either way: 11 after a full run of 10, or 7 when
    // quitting during frame 7, which gives 6. The report runs before the return line because `||`
    // there would skip it after a failed screenshot.
    bool missing = reportMissingScreenshots(frame - 1);
    return screenshotFailed_ || missing ? 1 : 0;
}

void FrameLoop::deliverScripted(int frame) {
    for (const TouchScript::Entry& entry : touches_.takeFrame(frame)) {
        switch (entry.kind) {
            case TouchScript::Kind::Touch:
                // Scripted touches and focus changes go through the same event object that polls
                // the real ones.
                events_.deliverTouch(entry.touch);
                break;
            case TouchScript::Kind::Deactivate:
            case TouchScript::Kind::Activate:
                events_.setFocused(entry.kind == TouchScript::Kind::Activate);
                break;
        }
    }
}

// A headless run still advances the engine on frames not drawn; only the picture is skipped.
bool FrameLoop::drawn(int frame) const {
    if (!options_.headless || options_.drawEveryFrame) {
        return true;
    }
    return std::any_of(options_.screenshots.begin(), options_.screenshots.end(),
                       [frame](const AppOptions::Screenshot& shot) { return shot.frame == frame; });
}

void FrameLoop::takeScreenshots(int frame) {
    for (const AppOptions::Screenshot& shot : options_.screenshots) {
        if (shot.frame != frame) {
            continue;
        }
        if (!platform_.renderer().saveScreenshot(shot.path)) {
            std::cerr << "ralvoria: cannot write the screenshot " << TerminalText::escaped(shot.path) << ": "
                      << platform_.renderer().lastError() << "\n";
            // A failed write does not stop the run; the flag turns the exit code to 1 at the end.
            screenshotFailed_ = true;
        }
    }
}

bool FrameLoop::reportMissingScreenshots(int lastFrame) const {
    bool missing = false;
    for (const AppOptions::Screenshot& shot : options_.screenshots) {
        // Frames up to lastFrame had their attempt in takeScreenshots, so only later ones are
        // reported here.
        if (shot.frame > lastFrame) {
            std::cerr << "ralvoria: the run ended after frame " << lastFrame << ", before frame "
                      << shot.frame << " of the screenshot " << TerminalText::escaped(shot.path) << "\n";
            missing = true;
        }
    }
    return missing;
}

}  // namespace platform
