/*
 * Pins how platform::Lifecycle dispatches events: by kind, in registration order, and with a
 * handler list that may grow while an emit is under way.
 */
#include "platform/app/Lifecycle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Lifecycle, HandlersRunInRegistrationOrderForTheirEventOnly) {
    platform::Lifecycle lifecycle;
    std::string log;
    using Event = platform::Lifecycle::Event;
    lifecycle.on(Event::Deactivate, [&] { log += "game-deactivate "; });
    lifecycle.on(Event::Activate, [&] { log += "game-activate "; });
    lifecycle.on(Event::Exiting, [&] { log += "game-exiting "; });
    lifecycle.on(Event::Deactivate, [&] { log += "engine-deactivate "; });

    lifecycle.emit(Event::Deactivate);
    lifecycle.emit(Event::Activate);
    // No handler is registered for Resize, so this emit must add nothing to the log.
    lifecycle.emit(Event::Resize);

    EXPECT_EQ(log, "game-deactivate engine-deactivate game-activate ");
}

TEST(Lifecycle, HandlerAddedDuringDispatchRunsOnTheSameEvent) {
    platform::Lifecycle lifecycle;
    int late = 0;
    using Event = platform::Lifecycle::Event;
    // The outer handler registers the inner one while emit is still running, and that same emit
    // must reach it.
    lifecycle.on(Event::Resize, [&] { lifecycle.on(Event::Resize, [&] { ++late; }); });
    lifecycle.emit(Event::Resize);
    EXPECT_EQ(late, 1);
}

}  // namespace
