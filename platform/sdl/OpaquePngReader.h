#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>

#include "platform/sdl/SdlTexture.h"

namespace platform {

// Reads an opaque PNG (8-bit RGB, no transparency, not interlaced: the splash and the large
// backgrounds) row by row straight into a texture of the renderer, in the format and with the pixels
// that SDL_CreateTextureFromSurface gives the decoded picture, so no decoded copy of the picture is
// made on the way. Null when the picture is of another kind or cannot be read: the caller then takes
// the general path.
class OpaquePngReader {
  public:
    static std::unique_ptr<SdlTexture> read(SDL_Renderer& renderer, std::span<const std::uint8_t> encoded);
};

}  // namespace platform
