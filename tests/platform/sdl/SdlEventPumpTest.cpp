/*
 * Passes hand-built SDL events straight to the pump's handle(), without SDL's event queue, and
 * records what comes out on two sides: lifecycle events through handlers, and touches through a
 * callback. The tests then compare the recorded sequences, so both missing and surplus events are
 * noticed. The pump remembers state between events, such as whether the app is active and which
 * fingers are down, so the order of the events in a test is part of its meaning.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestFont.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextFieldHost.h"
#include "platform/testing/MemoryAssets.h"

namespace platform {
namespace {

using Event = Lifecycle::Event;
using Phase = TouchEvent::Phase;

SDL_Event windowEvent(SDL_WindowEventID id) {
    // The event is a union; zeroing it first gives the fields that are not set below a known
    // value.
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

SDL_Event plainEvent(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// x and y are fractions of the window from 0 to 1, as SDL reports fingers, not pixels.
SDL_Event finger(SDL_EventType type, SDL_TouchID device, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class SdlEventPumpTest : public ::testing::Test {
  protected:
    SdlEventPumpTest() {
        for (Event event : {Event::Deactivate, Event::Activate, Event::Exiting, Event::Resize}) {
            // The event is captured by value because the loop variable is gone by the time the
            // handler runs.
            lifecycle_.on(event, [this, event] { lifecycleEvents_.push_back(event); });
        }
    }

    SdlLibraries libraries_{true};
    // The size serves as the scale for touches: a finger at 0.25, 0.75 becomes 50, 75 in pixels.
    std::unique_ptr<SdlRenderer> renderer_ = SdlRenderer::offscreen(200, 100);
    testing::MemoryAssets assets_;
    Lifecycle lifecycle_;
    SdlTextFieldHost textFields_{*renderer_, assets_};
    std::vector<Event> lifecycleEvents_;
    std::vector<TouchEvent> touches_;
    // Declared last because it is built from the members above; it is also destroyed before them.
    SdlEventPump pump_{lifecycle_, textFields_, *renderer_,
                       [this](const TouchEvent& t) { touches_.push_back(t); }};
};

TEST_F(SdlEventPumpTest, MapsFocusSizeAndClosingToTheLifecycleInOrder) {
    // Eight events give five. The first gain is dropped since the pump starts out active, and so
    // is the repeated loss. Going to the background has already deactivated the app, so the focus
    // loss after it adds nothing, and returning to the foreground activates it again.
    for (const SDL_Event& event :
         {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
          windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
          windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), plainEvent(SDL_APP_WILLENTERBACKGROUND),
          windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), plainEvent(SDL_APP_DIDENTERFOREGROUND)}) {
        pump_.handle(event);
    }
    EXPECT_FALSE(pump_.quitRequested());
    // A window that is already focused is not activated again, nor a lost one deactivated twice.
    EXPECT_EQ(lifecycleEvents_, (std::vector<Event>{Event::Deactivate, Event::Activate, Event::Resize,
                                                    Event::Deactivate, Event::Activate}));

    lifecycleEvents_.clear();
    // Closing the window and SDL_QUIT both ask to exit, but Exiting is sent once, and a focus loss
    // afterwards no longer deactivates.
    pump_.handle(windowEvent(SDL_WINDOWEVENT_CLOSE));
    pump_.handle(plainEvent(SDL_QUIT));
    pump_.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(pump_.quitRequested());
    EXPECT_EQ(lifecycleEvents_, std::vector<Event>{Event::Exiting});
}

TEST_F(SdlEventPumpTest, QuitAloneExits) {
    pump_.handle(plainEvent(SDL_QUIT));
    EXPECT_TRUE(pump_.quitRequested());
    EXPECT_EQ(lifecycleEvents_, std::vector<Event>{Event::Exiting});
}

TEST_F(SdlEventPumpTest, FingersBecomeNumberedTouchesInScreenPixels) {
    constexpr SDL_TouchID kScreen = 7;
    // SDL_MOUSE_TOUCHID marks the fingers SDL makes up from the mouse. They are numbered like real
    // ones, which is how the mouse gets through although its own events are ignored.
    pump_.handle(finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f));
    pump_.handle(finger(SDL_FINGERDOWN, kScreen, 1234, 0.25f, 0.75f));
    pump_.handle(finger(SDL_FINGERMOTION, kScreen, 1234, 0.3f, 0.8f));
    // Lifting this finger frees number 0, while finger 1234 keeps number 1 until it is lifted
    // itself.
    pump_.handle(finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f));
    pump_.handle(finger(SDL_FINGERDOWN, kScreen, 99, 0.0f, 0.0f));  // takes the free number 0
    pump_.handle(finger(SDL_FINGERUP, kScreen, 1234, 1.0f, 1.0f));

    struct Expected {
        Phase phase;
        int finger;
        float x;
        float y;
    };
    std::vector<Expected> expected{{Phase::Down, 0, 100, 50}, {Phase::Down, 1, 50, 75},
                                   {Phase::Move, 1, 60, 80},  {Phase::Up, 0, 100, 50},
                                   {Phase::Down, 0, 0, 0},    {Phase::Up, 1, 200, 100}};
    // Stops on a different count, as the loop below indexes both lists.
    ASSERT_EQ(touches_.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(touches_[i].phase, expected[i].phase) << i;
        EXPECT_EQ(touches_[i].finger, expected[i].finger) << i;
        EXPECT_FLOAT_EQ(touches_[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(touches_[i].y, expected[i].y) << i;
    }
}

TEST_F(SdlEventPumpTest, IgnoresMouseEventsAndFingersNeverSeenDown) {
    SDL_Event click = plainEvent(SDL_MOUSEBUTTONDOWN);
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 10;
    click.button.y = 10;
    pump_.handle(click);
    pump_.handle(plainEvent(SDL_MOUSEMOTION));
    // Without a finger-down there is no number to report, so motion and lifting are dropped.
    pump_.handle(finger(SDL_FINGERMOTION, 3, 5, 0.5f, 0.5f));
    pump_.handle(finger(SDL_FINGERUP, 3, 5, 0.5f, 0.5f));
    EXPECT_TRUE(touches_.empty());
}

}  // namespace
}  // namespace platform
