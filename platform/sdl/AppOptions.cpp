/*
 * Turns the command line into an AppOptions value. Plain flags are set directly in parse, while
 * options that take a value are looked up in a table of reader functions, which check the text and
 * store the result. The first bad argument ends the parse with an OptionError, so a caller never
 * receives half-filled options. Limits that span two options are checked after the last argument.
 */
#include "platform/sdl/AppOptions.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "platform/sdl/TerminalText.h"
#include "platform/sdl/TextNumber.h"

namespace platform {

namespace {

// The largest accepted width or height, itself included.
constexpr int kMaxWindowSide = 16384;

// Never returns, so the readers can go on after their check as if the value were good. The value
// is escaped because it comes straight from the command line and may end up on a terminal.
[[noreturn]] void reject(const std::string& option, const std::string& value, const std::string& expected) {
    throw OptionError("malformed option " + option + " '" + TerminalText::escaped(value) + "': expected " +
                      expected);
}

// Returns 0 for text that is no number and for numbers outside 1 to max; 0 can mean failure
// because it is never a valid result.
int positiveInt(std::string_view text, int max) {
    auto value = parseNumber<int>(text);
    return value && *value >= 1 && *value <= max ? *value : 0;
}

// The part of "AxB" or "A:B" before and after the separator.
std::pair<std::string_view, std::string_view> splitAt(std::string_view text, std::size_t separator) {
    // Without a separator both halves are empty, so readScreenshot, for one, refuses the value for
    // its empty path.
    if (separator == std::string_view::npos) {
        return {};
    }
    return {text.substr(0, separator), text.substr(separator + 1)};
}

void readWindow(AppOptions& options, const std::string& value) {
    // The split is at the first x of either case, so "800x600x2" leaves "600x2" as the height
    // text.
    auto [widthText, heightText] = splitAt(value, value.find_first_of("xX"));
    int width = positiveInt(widthText, kMaxWindowSide);
    int height = positiveInt(heightText, kMaxWindowSide);
    if (width == 0 || height == 0) {
        reject("--window", value, "WIDTHxHEIGHT in pixels, as 1136x640");
    }
    options.windowWidth = width;
    options.windowHeight = height;
}

void readScreenshot(AppOptions& options, const std::string& value) {
    // Only the first colon separates, so the path may contain more: "5:a:b.png" is frame 5 and the
    // path "a:b.png".
    auto [frameText, path] = splitAt(value, value.find(':'));
    int frame = positiveInt(frameText, std::numeric_limits<int>::max());
    if (frame == 0 || path.empty()) {
        reject("--screenshot", value, "FRAME:FILE.png with a frame from 1");
    }
    // Repeated screenshots add up, whereas repeating another value option replaces its earlier
    // value. The path is copied because the view points into the argument's text.
    options.screenshots.push_back({frame, std::string(path)});
}

void readSeed(AppOptions& options, const std::string& value) {
    options.seed = parseNumber<std::uint64_t>(value);
    if (!options.seed) {
        reject("--seed", value, "an unsigned integer");
    }
}

void readFrames(AppOptions& options, const std::string& value) {
    options.frames = parseNumber<int>(value);
    // 0 is accepted and gives a run without a single frame.
    if (!options.frames || *options.frames < 0) {
        reject("--frames", value, "a frame count from 0");
    }
}

void readTouches(AppOptions& options, const std::string& value) {
    if (value.empty()) {
        reject("--touches", value, "a file name");
    }
    options.touchesFile = value;
}

void readOfflineScores(AppOptions& options, const std::string& value) {
    if (value.empty()) {
        reject("--offline-scores", value, "a file name");
    }
    options.offlineScoresFile = value;
}

// A screenshot of a frame the run never reaches would leave its file unwritten without a word.
void checkScreenshotsWithinFrames(const AppOptions& options) {
    // An open-ended run has no last frame to compare with.
    if (!options.frames) {
        return;
    }
    for (const AppOptions::Screenshot& shot : options.screenshots) {
        if (shot.frame > *options.frames) {
            throw OptionError("option --screenshot '" + std::to_string(shot.frame) + ":" +
                              TerminalText::escaped(shot.path) + "' asks for frame " +
                              std::to_string(shot.frame) + " of a run of --frames " +
                              std::to_string(*options.frames));
        }
    }
}

using ValueReader = void (*)(AppOptions&, const std::string&);

// The size must match the number of rows. A larger one would compile and leave an entry with an
// empty name and a null reader, which an empty argument would then find and call.
constexpr std::array<std::pair<std::string_view, ValueReader>, 6> kValueOptions{{
    {"--window", readWindow},
    {"--seed", readSeed},
    {"--frames", readFrames},
    {"--touches", readTouches},
    {"--screenshot", readScreenshot},
    {"--offline-scores", readOfflineScores},
}};

}  // namespace

AppOptions AppOptions::parse(std::span<const std::string> arguments) {
    AppOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Help ends the parse at once, skipping the screenshot check too, but a bad argument
        // before it still throws.
        if (option == "--help" || option == "-h") {
            options.helpAsked = true;
            return options;
        }
        if (option == "--headless") {
            options.headless = true;
            continue;
        }
        if (option == "--draw-every-frame") {
            options.drawEveryFrame = true;
            continue;
        }
        if (option == "--fixed-step") {
            options.fixedStep = true;
            continue;
        }
        auto known = std::find_if(kValueOptions.begin(), kValueOptions.end(),
                                  [&](const auto& entry) { return entry.first == option; });
        if (known == kValueOptions.end()) {
            throw OptionError("unknown option '" + TerminalText::escaped(option) + "'");
        }
        if (i + 1 == arguments.size()) {
            // The option equals a table name here, so unlike an unknown one it needs no escaping.
            throw OptionError("option " + option + " needs a value");
        }
        // The next argument is taken as the value whatever it looks like: "--touches --headless"
        // names a file "--headless" and does not set the flag.
        known->second(options, arguments[++i]);
    }
    // This waits for the end of the loop because --frames may come after the --screenshot it
    // limits.
    checkScreenshotsWithinFrames(options);
    return options;
}

AppOptions AppOptions::parse(int argc, char** argv) {
    std::vector<std::string> arguments;
    // Index 0 holds the program name and is skipped.
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return parse(arguments);
}

// The default window size is repeated here as text and has to change together with the fields'
// initial values.
const char* AppOptions::usage() {
    return "options:\n"
           "  -h, --help                 print these lines and exit\n"
           "  --window WxH               window size in pixels (default 1136x640)\n"
           "  --headless                 no window: dummy video and audio, software rendering\n"
           "  --draw-every-frame         headless too, draw the frames without a screenshot\n"
           "  --seed N                   seed of the run's random source\n"
           "  --fixed-step               every frame lasts 1/60 s\n"
           "  --frames N                 exit after N frames (every screenshot's frame within them)\n"
           "  --touches FILE             scripted input per line: FRAME down|move|up X Y [FINGER],\n"
           "                             or FRAME deactivate|activate (the window's focus)\n"
           "  --screenshot FRAME:FILE    write a PNG after that frame is drawn (repeatable); a run\n"
           "                             that ends before it exits with 1\n"
           "  --offline-scores FILE      play offline with this ranking: PLAYER VALUE per line\n";
}

}  // namespace platform
