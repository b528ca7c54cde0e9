#pragma once

#include <SDL.h>

#include "platform/video/Renderer.h"
#include "platform/sdl/SdlDeleter.h"

namespace platform {

// A texture of one SDL renderer, alpha-blended and scaled nearest-neighbour.
class SdlTexture : public Texture {
  public:
    explicit SdlTexture(SdlPtr<SDL_Texture> texture);

    int width() const override { return width_; }
    int height() const override { return height_; }
    SDL_Texture* handle() const { return texture_.get(); }

  private:
    SdlPtr<SDL_Texture> texture_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform
