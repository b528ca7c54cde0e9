#pragma once

#include <SDL.h>

#include "platform/sdl/SdlDeleter.h"

namespace platform {

// How much of an area of a picture can be seen through.
enum class Coverage {
    Empty,    // every pixel fully transparent
    Partial,  // some pixels visible, some see-through
    Opaque    // no see-through pixel
};

// The alpha of a surface's pixels, area by area. Pixels of four bytes with an alpha channel are
// read in place; others (palettes, colour keys) through an RGBA copy, where a colour key's pixels
// are transparent. A surface without alpha is opaque throughout.
class SurfaceAlpha {
  public:
    explicit SurfaceAlpha(SDL_Surface& surface);

    Coverage coverage(const SDL_Rect& area) const;
    // The pixels the coverage is read from, with their alpha: the surface or its RGBA copy; null
    // when they cannot be read.
    SDL_Surface* pixels() const { return pixels_; }

  private:
    bool withoutAlpha_ = false;
    SdlPtr<SDL_Surface> converted_;
    SDL_Surface* pixels_ = nullptr;
};

}  // namespace platform
