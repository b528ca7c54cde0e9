#pragma once

#include <SDL.h>

#include <functional>

#include "platform/app/Lifecycle.h"
#include "platform/scene/TouchEvent.h"
#include "platform/sdl/FingerSlots.h"

namespace platform {

class SdlRenderer;
class SdlTextFieldHost;

// Turns SDL's events into the runtime's: finger events (the mouse among them, as finger 0) into
// touches in screen pixels, focus into deactivate and activate, the window's size into resize, and
// closing into exiting. Mouse events are not read, so no touch reaches the game twice.
class SdlEventPump {
  public:
    using TouchSink = std::function<void(const TouchEvent&)>;

    SdlEventPump(Lifecycle& lifecycle, SdlTextFieldHost& textFields, const SdlRenderer& renderer,
                 TouchSink touches);

    // Handles every waiting event.
    void pollAll();
    void handle(const SDL_Event& event);
    // A touch in screen pixels: the text fields first, then the game.
    void deliverTouch(const TouchEvent& touch);
    // The window losing or gaining the focus: deactivate or activate, once per change and never
    // after exiting.
    void setFocused(bool focused);

    bool quitRequested() const { return quit_; }

  private:
    void handleWindow(const SDL_WindowEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void exit();

    Lifecycle& lifecycle_;
    SdlTextFieldHost& textFields_;
    const SdlRenderer& renderer_;
    TouchSink touches_;
    FingerSlots fingers_;
    bool focused_ = true;
    bool quit_ = false;
};

}  // namespace platform
