#pragma once

#include <utility>

#include "platform/scene/Engine.h"
#include "platform/testing/TestServices.h"

namespace platform::testing {

// An engine on the test doubles, with its services in reach of the test.
struct EngineRig : TestServices {
    explicit EngineRig(Engine::Config config = {}, Engine::ScreenFactory first = {})
        : engine(services, config, std::move(first)) {}

    Engine engine;
};

}  // namespace platform::testing
