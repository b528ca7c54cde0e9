/*
 * Turns the engine's runtime requests into SDL hints, which are plain strings where "1" is on and
 * "0" off.
 */
#include "platform/sdl/SdlRuntimeHints.h"

#include <SDL.h>

namespace platform {

void SdlRuntimeHints::keepRunningInBackground() {
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
}

void SdlRuntimeHints::useTouchPointInput() {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

}  // namespace platform
