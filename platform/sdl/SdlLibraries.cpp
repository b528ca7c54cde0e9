/*
 * Starts SDL, then its audio and SDL_image's PNG support, and shuts them down again in the
 * destructor, treating a video failure as fatal and the other two as warnings.
 */
#include "platform/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>

#include <iostream>
#include <stdexcept>
#include <string>

namespace platform {

SdlLibraries::SdlLibraries(bool headless) : headless_(headless) {
    if (headless) {
        // SDL picks its drivers while it starts, so these come before SDL_Init. Override priority
        // beats a driver named in the environment, which a plain SDL_SetHint would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "ralvoria: no sound: " << SDL_GetError() << "\n";
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::cerr << "ralvoria: SDL_image has no PNG support: " << IMG_GetError() << "\n";
    }
}

SdlLibraries::~SdlLibraries() {
    IMG_Quit();
    SDL_Quit();
    if (headless_) {
        // A later run in the same process chooses its drivers afresh.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
}

}  // namespace platform
