/*
 * Takes a command line to an exit status in three stages: the options are parsed, the files they
 * name are read, and then the application runs. Both reading stages finish before any platform
 * object is built, so bad input is reported without starting one. In the last stage an exception
 * thrown while building, creating, starting or looping ends in one catch.
 */
#include "platform/sdl/SdlRunner.h"

#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "platform/scene/Engine.h"
#include "platform/sdl/AppOptions.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/OfflineScoreFile.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/TouchScript.h"

namespace platform {

namespace {

// What the option files hold, read before anything starts.
struct ScriptedInput {
    TouchScript touches;
    // Empty when no scores file was named, which stays distinct from a file that was read and gave
    // no entries.
    std::optional<std::vector<ScoreEntry>> offlineScores;
};

ScriptedInput readScriptedInput(const AppOptions& options) {
    ScriptedInput input;
    if (options.touchesFile) {
        input.touches = TouchScript::load(*options.touchesFile);
    }
    if (options.offlineScoresFile) {
        input.offlineScores = OfflineScoreFile::load(*options.offlineScoresFile);
    }
    return input;
}

int runWith(const AppOptions& options, ScriptedInput input, const ApplicationFactory& makeApplication) {
    // The application is built from this platform's services, so the platform is declared first
    // and destroyed last.
    SdlPlatform platform(options, std::move(input.offlineScores));
    std::unique_ptr<Application> application = makeApplication(platform.services());
    // A factory may return null; throwing here ends the run with status 1 instead of dereferencing
    // it below.
    if (!application) {
        throw std::runtime_error("no application was made");
    }
    application->create();
    Engine& engine = application->engine();
    engine.start();
    return FrameLoop(platform, engine, options, std::move(input.touches)).run();
}

}  // namespace

int runSdlApplication(int argc, char** argv, const ApplicationFactory& makeApplication) {
    AppOptions options;
    ScriptedInput input;
    try {
        options = AppOptions::parse(argc, argv);
    } catch (const OptionError& error) {
        std::cerr << "ralvoria: " << error.what() << "\n" << AppOptions::usage();
        return 2;
    }
    if (options.helpAsked) {
        std::cout << AppOptions::usage();
        return 0;
    }
    try {
        input = readScriptedInput(options);
    } catch (const OptionError& error) {
        std::cerr << "ralvoria: " << error.what() << "\n";
        return 2;
    }
    try {
        return runWith(options, std::move(input), makeApplication);
    } catch (const std::exception& error) {
        std::cerr << "ralvoria: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace platform
