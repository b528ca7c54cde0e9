/*
 * Collects touches, focus changes and screenshot requests in memory; run() then writes the script
 * into the run's folder, starts the game with matching arguments and keeps its output. Events must
 * be queued before run(), and shot() reads its picture after it, while the object still lives,
 * because the destructor deletes the folder.
 */
#include "tests/e2e/ScriptedGameRun.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace e2e {

namespace fs = std::filesystem;

namespace {

std::string spotText(Spot spot) {
    return std::to_string(spot.x) + " " + std::to_string(spot.y);
}

}  // namespace

// The process id keeps test processes running side by side apart; within one process, live runs
// need a different name or width, as the height is not in the folder's name.
ScriptedGameRun::ScriptedGameRun(const std::string& name, int width, int height)
    : name_(name),
      width_(width),
      height_(height),
      folder_(fs::temp_directory_path() /
              ("ralvoria_e2e_" + name + "_" + std::to_string(width) + "_" + std::to_string(getpid()))) {
    fs::create_directories(folder_);
}

ScriptedGameRun::~ScriptedGameRun() {
    // With an error_code a failed removal does not throw, which in a destructor would end the test
    // process.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

// tap(400, {566, 192}) queues "400 down 566 192" and "402 up 566 192"; lines stay in call order,
// not sorted by frame.
void ScriptedGameRun::tap(int frame, Spot spot) {
    press(frame, spot);
    release(frame + 2, spot);
}

void ScriptedGameRun::press(int frame, Spot spot) {
    script_.push_back(std::to_string(frame) + " down " + spotText(spot));
}

void ScriptedGameRun::drag(int frame, Spot spot) {
    script_.push_back(std::to_string(frame) + " move " + spotText(spot));
}

void ScriptedGameRun::release(int frame, Spot spot) {
    script_.push_back(std::to_string(frame) + " up " + spotText(spot));
}

void ScriptedGameRun::deactivate(int frame) {
    script_.push_back(std::to_string(frame) + " deactivate");
}

void ScriptedGameRun::activate(int frame) {
    script_.push_back(std::to_string(frame) + " activate");
}

void ScriptedGameRun::screenshot(int frame, const std::string& name) {
    // Asking again for the same name replaces its frame.
    shots_[name] = frame;
}

void ScriptedGameRun::scores(const std::string& board) {
    board_ = board;
    // A flag of its own lets an empty board still reach the game as a file.
    hasBoard_ = true;
}

fs::path ScriptedGameRun::shotPath(const std::string& name) const {
    return folder_ / (name + ".png");
}

std::vector<std::string> ScriptedGameRun::arguments(int frames) const {
    std::vector<std::string> words = {"--headless", "--fixed-step",
                                      "--seed",     "5",
                                      "--window",   std::to_string(width_) + "x" + std::to_string(height_),
                                      "--frames",   std::to_string(frames),
                                      "--touches",  (folder_ / "touches.txt").string()};
    if (drawEveryFrame_) {
        words.push_back("--draw-every-frame");
    }
    if (hasBoard_) {
        words.push_back("--offline-scores");
        words.push_back((folder_ / "scores.txt").string());
    }
    for (const auto& [name, frame] : shots_) {
        words.push_back("--screenshot");
        words.push_back(std::to_string(frame) + ":" + shotPath(name).string());
    }
    return words;
}

// The inner scope closes the touches file, flushing it before the game starts.
int ScriptedGameRun::run(int frames, const GameProcess::Options& how) {
    {
        std::ofstream touches(folder_ / "touches.txt");
        for (const std::string& line : script_) {
            touches << line << "\n";
        }
    }
    if (hasBoard_) {
        std::ofstream(folder_ / "scores.txt") << board_;
    }
    GameProcess process = GameProcess::run(arguments(frames), how);
    output_ = process.output;
    keepShotsForLooking();
    return process.exitCode;
}

void ScriptedGameRun::keepShotsForLooking() const {
    const char* keep = std::getenv("RALVORIA_E2E_SHOTS");
    if (keep == nullptr) {
        return;
    }
    for (const auto& [name, frame] : shots_) {
        std::error_code ignored;
        // A picture that was not written, or a folder that does not exist, is passed over without
        // failing the test.
        fs::copy_file(shotPath(name),
                      fs::path(keep) / (std::to_string(width_) + "_" + name_ + "_" + name + ".png"),
                      fs::copy_options::overwrite_existing, ignored);
    }
}

Screenshot ScriptedGameRun::shot(const std::string& name) const {
    return Screenshot(shotPath(name));
}

}  // namespace e2e
