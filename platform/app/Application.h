#pragma once

namespace platform {

class Engine;

// The application object the backend builds at launch (its constructor is the start-up) and then
// drives: create() once the GPU context exists, then the engine's frame loop.
class Application {
public:
    virtual ~Application() = default;
    virtual void create() = 0;
    virtual Engine& engine() = 0;
};

}  // namespace platform
