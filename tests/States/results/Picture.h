#pragma once

#include <SDL.h>

#include "platform/sdl/SdlDeleter.h"
#include "tests/e2e/Screenshot.h"

namespace platform {
class SceneObject;
}

namespace results_test {

using e2e::Area;
using e2e::Rgb;

// What the renderer has drawn, read back as RGBA32 pixels.
class Picture {
  public:
    // Throws std::invalid_argument when there are no pixels or they are not RGBA32.
    explicit Picture(platform::SdlPtr<SDL_Surface> pixels);

    int width() const { return pixels_->w; }
    int height() const { return pixels_->h; }
    // The pixel's colour; the point must lie in the picture.
    Rgb at(int x, int y) const;
    // The part of the area inside the picture.
    Area clipped(Area area) const;

  private:
    platform::SdlPtr<SDL_Surface> pixels_;
};

// Where an object is drawn on the screen, the camera standing at 0, 0 with zoom 1: its hit box at its
// scale about its origin.
Area drawnArea(const platform::SceneObject& object);

// The relative luminance of a colour, 0 for black to 1 for white, and the contrast ratio of two
// colours, from 1 (the same luminance) to 21 (black on white), as the web's legibility guidelines
// define them.
double relativeLuminance(Rgb colour);
double contrastRatio(Rgb a, Rgb b);

}  // namespace results_test
