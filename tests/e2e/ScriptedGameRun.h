#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/GameProcess.h"
#include "tests/e2e/Screenshot.h"

namespace e2e {

struct Spot {
    int x = 0;
    int y = 0;
};

// One run of the real executable, headless with a fixed step and a fixed seed, driven by a script
// of touches and focus changes, with screenshots and, when given, a preloaded ranking board. Its
// files live in a folder of their own, removed with the run. RALVORIA_E2E_SHOTS names a folder that
// keeps a copy of every screenshot, for a look by eye.
class ScriptedGameRun {
  public:
    ScriptedGameRun(const std::string& name, int width, int height);
    ~ScriptedGameRun();
    ScriptedGameRun(const ScriptedGameRun&) = delete;
    ScriptedGameRun& operator=(const ScriptedGameRun&) = delete;

    // A finger down at the frame and up two frames later, at the same spot.
    void tap(int frame, Spot spot);
    // A finger held down from the frame, moved to other spots, and lifted.
    void press(int frame, Spot spot);
    void drag(int frame, Spot spot);
    void release(int frame, Spot spot);
    void deactivate(int frame);
    void activate(int frame);
    void screenshot(int frame, const std::string& name);
    // The ranking board's lines, "PLAYER VALUE" each.
    void scores(const std::string& board);
    // Draws every frame, not only those with a screenshot, so the frames take the time they take
    // in a window: for a run that waits on a real server, whose answers come in real time.
    void drawEveryFrame() { drawEveryFrame_ = true; }

    // Runs the game for the frames, started and watched as the options say; the exit code, or -1
    // when it did not exit normally.
    int run(int frames, const GameProcess::Options& how = {});
    // Everything the game wrote to standard output and error.
    const std::string& output() const { return output_; }

    // A screenshot taken by the run, by name.
    Screenshot shot(const std::string& name) const;

  private:
    std::filesystem::path shotPath(const std::string& name) const;
    std::vector<std::string> arguments(int frames) const;
    void keepShotsForLooking() const;

    std::string name_;
    int width_;
    int height_;
    std::filesystem::path folder_;
    std::vector<std::string> script_;
    std::map<std::string, int> shots_;
    std::string board_;
    bool hasBoard_ = false;
    bool drawEveryFrame_ = false;
    std::string output_;
};

}  // namespace e2e
