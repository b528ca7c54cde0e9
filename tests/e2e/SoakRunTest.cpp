#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/ScriptedGameRun.h"

namespace e2e {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kWidth = 800;
constexpr int kHeight = 480;

// The spots of the screens at 800 x 480.
constexpr Spot kMenuPlay{401, 154};
constexpr Spot kLevelOne{305, 200};
constexpr Spot kJoystick{95, 385};
constexpr Spot kBag{610, 400};
constexpr Spot kMap{745, 400};
constexpr Spot kOverlayClose{728, 90};
constexpr Spot kResultsExit{76, 451};

// Game minutes to play: 20, or RALVORIA_SOAK_MINUTES (the long soak script sets it).
int soakMinutes() {
    const char* minutes = std::getenv("RALVORIA_SOAK_MINUTES");
    return minutes != nullptr ? std::max(1, std::atoi(minutes)) : 20;
}

// A seeded script of play: the front end into level 1, then, until the next replay, random touches
// anywhere, walks with the joystick, strikes, the bag and the map opened and closed, and focus lost
// and regained. Every replay taps the results screen's exit and goes through the splash, the menu and
// the level select into the level again: after a loss it starts a new level, during play its taps
// are a few more random touches.
class SoakScript {
  public:
    SoakScript(ScriptedGameRun& run, unsigned seed) : run_(run), random_(seed) {}

    void write(int frames, int replayEvery) {
        for (int start = 1; start < frames; start += replayEvery) {
            int playFrom = enterLevel(start);
            play(playFrom, std::min(frames, start + replayEvery));
        }
    }

  private:
    // The taps from the results screen (or the first splash) into the level; the first frame of play.
    int enterLevel(int start) {
        // An overlay left open over the results screen would take the exit's tap.
        run_.tap(std::max(1, start - 60), kOverlayClose);
        run_.tap(start, kResultsExit);
        run_.tap(start + 420, kMenuPlay);
        run_.tap(start + 700, kLevelOne);
        run_.tap(start + 860, {400, 400});
        return start + 880;
    }

    void play(int from, int until) {
        for (int frame = from; frame < until - 4 * kFramesPerSecond;) {
            frame = act(frame) + between(10, 90);
        }
    }

    // One random action starting at the frame; the frame where it ends.
    int act(int frame) {
        switch (between(0, 9)) {
            case 0:
            case 1:
            case 2:
                return walk(frame);
            case 3:
            case 4:
                run_.tap(frame, anywhere());
                return frame + 3;
            case 5:
                run_.tap(frame, kBag);
                run_.tap(frame + between(30, 150), kOverlayClose);
                return frame + 160;
            case 6:
                run_.tap(frame, kMap);
                run_.tap(frame + between(30, 150), kOverlayClose);
                return frame + 160;
            case 7: {
                run_.deactivate(frame);
                int back = frame + between(10, 180);
                run_.activate(back);
                run_.tap(back + 5, anywhere());
                return back + 10;
            }
            default:
                return walk(frame);
        }
    }

    // A finger on the joystick dragged to one side and held there for a while.
    int walk(int frame) {
        const int held = between(30, 240);
        Spot to{kJoystick.x + between(-50, 50), kJoystick.y + between(-50, 50)};
        run_.press(frame, kJoystick);
        run_.drag(frame + 5, to);
        run_.release(frame + held, to);
        return frame + held;
    }

    Spot anywhere() { return {between(0, kWidth - 1), between(0, kHeight - 1)}; }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    ScriptedGameRun& run_;
    std::mt19937 random_;
};

// Resident memory of the process in kB, from /proc; 0 once it is gone.
long residentKb(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return 0;
}

// The first line of the output that tells of a fault, or empty.
std::string faultLine(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::string lower = line;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const char* word : {"error", "assert", "abort", "terminate", "sanitizer", "exception"}) {
            if (lower.find(word) != std::string::npos) {
                return line;
            }
        }
    }
    return {};
}

TEST(SoakRun, RandomPlayWithDeathsAndReplaysHoldsMemoryFlatAfterWarmUp) {
    const int minutes = soakMinutes();
    const int frames = minutes * 60 * kFramesPerSecond;
    ScriptedGameRun run("soak", kWidth, kHeight);
    SoakScript(run, 20261231).write(frames, 3 * 60 * kFramesPerSecond);

    // glibc raises its threshold for mapping large blocks after the first one is freed; from then on
    // it keeps in the heap what the pictures of a finished level freed, and the resident figure would
    // follow the allocator's policy rather than what the game holds. A fixed threshold gives every
    // large picture back to the system when it goes (ignored where a sanitizer owns the allocator).
    setenv("GLIBC_TUNABLES", "glibc.malloc.mmap_threshold=131072", 1);
    std::vector<long> samples;
    GameProcess::Options watched;
    // Headless frames that draw nothing pass quickly: sample often enough to see every level.
    watched.watchEvery = std::chrono::milliseconds(20);
    watched.watch = [&samples](pid_t process) {
        if (long kb = residentKb(process); kb > 0) {
            samples.push_back(kb);
        }
    };
    ASSERT_EQ(run.run(frames, watched), 0) << run.output();
    EXPECT_EQ(faultLine(run.output()), "");
    ASSERT_GE(samples.size(), 8u) << "too few memory samples";

    // The warm-up is the first quarter: it holds the first level, its first replay and every overlay.
    const auto warmUpEnd = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 4);
    const long warmPeak = *std::max_element(samples.begin(), warmUpEnd);
    const long laterPeak = *std::max_element(warmUpEnd, samples.end());
    const long peak = std::max(warmPeak, laterPeak);
    std::ostringstream figures;
    // The first samples see the process still loading; the start is taken in the first level.
    const long start = samples[samples.size() / 20];
    figures << minutes << " game minutes: start " << start / 1024 << " MB, after warm-up " << warmPeak / 1024
            << " MB, peak " << peak / 1024 << " MB, end " << samples.back() / 1024 << " MB ("
            << samples.size() << " samples)\n";
    std::cout << figures.str();
    if (const char* report = std::getenv("RALVORIA_SOAK_REPORT")) {
        std::ofstream(report, std::ios::app) << figures.str();
    }
#ifndef RALVORIA_SOAK_WITHOUT_MEMORY_LIMIT
    // A level change overlaps the old level and the new one for a moment; what must not grow is the
    // level the memory settles at, the median of the last quarter.
    std::vector<long> lastQuarter(samples.end() - static_cast<std::ptrdiff_t>(samples.size() / 4),
                                  samples.end());
    std::nth_element(lastQuarter.begin(), lastQuarter.begin() + lastQuarter.size() / 2, lastQuarter.end());
    constexpr long kAllowedGrowthKb = 8 * 1024;
    EXPECT_LE(lastQuarter[lastQuarter.size() / 2] - warmPeak, kAllowedGrowthKb) << figures.str();
#endif
}

}  // namespace
}  // namespace e2e
