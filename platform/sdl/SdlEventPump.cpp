/*
 * Drains SDL's event queue and passes the results on as touches and lifecycle events. The text
 * fields get the first chance at an event, and again at the touch made from it; what they do not
 * take goes to the touch sink or the lifecycle. The focus and quit flags filter repeats, since
 * several SDL events can report the same change.
 */
#include "platform/sdl/SdlEventPump.h"

#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextFieldHost.h"

namespace platform {

SdlEventPump::SdlEventPump(Lifecycle& lifecycle, SdlTextFieldHost& textFields, const SdlRenderer& renderer,
                           TouchSink touches)
    : lifecycle_(lifecycle), textFields_(textFields), renderer_(renderer), touches_(std::move(touches)) {}

void SdlEventPump::pollAll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handle(event);
    }
}

void SdlEventPump::handle(const SDL_Event& event) {
    // An event the text fields take stops here, so a finger event among them gets no slot and
    // makes no touch.
    if (textFields_.handleEvent(event)) {
        return;
    }
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger);
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setFocused(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setFocused(true);
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            exit();
            break;
        default:
            break;
    }
}

void SdlEventPump::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setFocused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setFocused(true);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            lifecycle_.emit(Lifecycle::Event::Resize);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            exit();
            break;
        default:
            break;
    }
}

void SdlEventPump::handleFinger(const SDL_TouchFingerEvent& event) {
    TouchEvent touch;
    if (event.type == SDL_FINGERDOWN) {
        touch.phase = TouchEvent::Phase::Down;
        // Only a press assigns a number; moves and the lift look it up, which keeps one number for
        // the whole gesture.
        touch.finger = fingers_.press(event.touchId, event.fingerId);
    } else {
        // A finger SDL never reported down (it went down before the window had the focus) is ignored.
        auto slot = fingers_.find(event.touchId, event.fingerId);
        if (!slot) {
            return;
        }
        touch.phase = event.type == SDL_FINGERUP ? TouchEvent::Phase::Up : TouchEvent::Phase::Move;
        touch.finger = *slot;
    }
    // The slot was read above, so the Up touch still carries its number, while the next finger to
    // go down can already reuse it.
    if (event.type == SDL_FINGERUP) {
        fingers_.release(event.touchId, event.fingerId);
    }
    // SDL gives finger positions as fractions of the window, normally 0 to 1, so they must be
    // converted before delivery.
    SDL_FPoint point = renderer_.windowToOutput(event.x, event.y);
    touch.x = point.x;
    touch.y = point.y;
    deliverTouch(touch);
}

void SdlEventPump::deliverTouch(const TouchEvent& touch) {
    if (!textFields_.handleTouch(touch)) {
        touches_(touch);
    }
}

void SdlEventPump::setFocused(bool focused) {
    // Losing the focus and then entering the background emits a single Deactivate, because the
    // second call finds the flag already false.
    if (focused == focused_ || quit_) {
        return;
    }
    focused_ = focused;
    lifecycle_.emit(focused ? Lifecycle::Event::Activate : Lifecycle::Event::Deactivate);
}

void SdlEventPump::exit() {
    // Closing the last window makes SDL send both a close event and SDL_QUIT; the flag keeps
    // Exiting to one emission.
    if (!quit_) {
        // Set before emitting, so a focus change arriving while listeners run is already ignored.
        quit_ = true;
        lifecycle_.emit(Lifecycle::Event::Exiting);
    }
}

}  // namespace platform
