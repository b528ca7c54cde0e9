#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/sdl/OptionError.h"

namespace platform {

// The automation options of the executable. Frames are counted from 1: frame N is the N-th call of
// the engine's frame.
struct AppOptions {
    struct Screenshot {
        int frame = 0;
        std::string path;
    };

    int windowWidth = 1136;
    int windowHeight = 640;
    bool headless = false;
    // A headless run draws only the frames with a screenshot; this draws every frame, as a window does.
    bool drawEveryFrame = false;
    std::optional<std::uint64_t> seed;
    bool fixedStep = false;
    std::optional<int> frames;
    std::optional<std::string> touchesFile;
    // Scores placed on the offline backend's ranking board before start-up; the run stays offline.
    std::optional<std::string> offlineScoresFile;
    // Taken after the frame is drawn; each frame lies within --frames when that is given.
    std::vector<Screenshot> screenshots;
    // --help or -h: the run prints the usage and exits; the arguments after it are not read.
    bool helpAsked = false;

    // Reads the arguments after the program name; throws OptionError naming the first bad one.
    static AppOptions parse(std::span<const std::string> arguments);
    static AppOptions parse(int argc, char** argv);

    // One line per option, for --help and the error message.
    static const char* usage();
};

}  // namespace platform
