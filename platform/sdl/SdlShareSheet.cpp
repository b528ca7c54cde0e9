/*
 * Puts the shared message on the clipboard and reports the outcome on the console; a clipboard
 * failure changes only the printed line, so the caller is not told.
 */
#include "platform/sdl/SdlShareSheet.h"

#include <SDL.h>

namespace platform {

SdlShareSheet::SdlShareSheet(std::ostream& console) : console_(console) {}

void SdlShareSheet::share(const std::string& title, const std::string& text) {
    std::string message = title + "\n" + text;
    if (SDL_SetClipboardText(message.c_str()) == 0) {
        console_ << "ralvoria: shared \"" << title << "\": the message is on the clipboard" << std::endl;
    } else {
        console_ << "ralvoria: shared \"" << title << "\" (no clipboard: " << SDL_GetError() << ")"
                 << std::endl;
    }
}

}  // namespace platform
