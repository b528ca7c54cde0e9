#pragma once

#include <functional>
#include <memory>

#include "platform/app/Application.h"
#include "platform/app/Services.h"

namespace platform {

using ApplicationFactory = std::function<std::unique_ptr<Application>(Services&)>;

// The game's whole run on SDL: reads the options (see AppOptions), builds the window or the
// headless surface and every service, constructs the application with them, calls its create()
// and its engine's start(), then runs the frame loop until the window closes or --frames is done.
// Returns 0 on a clean exit or after --help (the usage on stdout), 2 on a malformed option, touches
// or scores line (named on stderr), 1 when the platform cannot start, the application fails, or a
// screenshot cannot be written or is still missing when the run ends (the window closed, a signal).
int runSdlApplication(int argc, char** argv, const ApplicationFactory& makeApplication);

}  // namespace platform
