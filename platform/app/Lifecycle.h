#pragma once

#include <functional>
#include <vector>

namespace platform {

// The runtime's application events. Handlers run in the order they were registered, so the game's
// handlers (registered at start-up) run before the engine's own focus handlers.
class Lifecycle {
public:
    enum class Event { Deactivate, Activate, Exiting, Resize };
    using Handler = std::function<void()>;

    void on(Event event, Handler handler);
    void emit(Event event);

private:
    struct Registration {
        Event event;
        Handler handler;
    };
    std::vector<Registration> registrations_;
};

}  // namespace platform
