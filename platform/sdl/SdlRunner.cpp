#include "platform/sdl/SdlRunner.h"

#include <exception>
#include <iostream>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/sdl/AppOptions.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/TouchScript.h"

namespace platform {

namespace {

int runWith(const AppOptions& options, TouchScript touches, const ApplicationFactory& makeApplication) {
    SdlPlatform platform(options);
    std::unique_ptr<Application> application = makeApplication(platform.services());
    if (!application) {
        throw std::runtime_error("no application was made");
    }
    application->create();
    Engine& engine = application->engine();
    engine.start();
    return FrameLoop(platform, engine, options, std::move(touches)).run();
}

}  // namespace

int runSdlApplication(int argc, char** argv, const ApplicationFactory& makeApplication) {
    AppOptions options;
    TouchScript touches;
    try {
        options = AppOptions::parse(argc, argv);
    } catch (const OptionError& error) {
        std::cerr << "ralvoria: " << error.what() << "\n" << AppOptions::usage();
        return 2;
    }
    try {
        if (options.touchesFile) {
            touches = TouchScript::load(*options.touchesFile);
        }
    } catch (const OptionError& error) {
        std::cerr << "ralvoria: " << error.what() << "\n";
        return 2;
    }
    try {
        return runWith(options, std::move(touches), makeApplication);
    } catch (const std::exception& error) {
        std::cerr << "ralvoria: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace platform
