#pragma once

#include <SDL.h>

#include <string>

namespace platform {

// A screenshot written as a PNG in place of a path. The picture goes to a temporary file of a
// unique name made in the path's own folder (created afresh, so nothing planted there is written
// through) and is renamed over the path once it is whole: a write that fails midway (a full disk,
// a size limit) leaves whatever was there before, and two runs writing one path each leave a whole
// picture. A path that exists and is not a regular file (a link, a device, a FIFO, a folder) is
// refused and left alone.
class ScreenshotFile {
  public:
    // Empty when the picture was written, else the reason it was not.
    static std::string write(SDL_Surface& picture, const std::string& path);
};

}  // namespace platform
