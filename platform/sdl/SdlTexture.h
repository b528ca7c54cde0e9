#pragma once

#include <SDL.h>

#include "platform/sdl/SdlDeleter.h"
#include "platform/video/Renderer.h"

namespace platform {

// A texture of one SDL renderer, alpha-blended and scaled nearest-neighbour. A picture of one flat
// colour keeps only a tile of it: its width and height stay the picture's, and the renderer draws
// it tile by tile (tiled() is then true).
class SdlTexture : public Texture {
  public:
    explicit SdlTexture(SdlPtr<SDL_Texture> texture);
    // The tile of a flat picture of width x height pixels.
    SdlTexture(SdlPtr<SDL_Texture> tile, int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }
    SDL_Texture* handle() const { return texture_.get(); }
    // No pixel of it is see-through.
    bool opaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    bool tiled() const { return tileWidth_ < width_ || tileHeight_ < height_; }
    int tileWidth() const { return tileWidth_; }
    int tileHeight() const { return tileHeight_; }

  private:
    SdlPtr<SDL_Texture> texture_;
    int width_ = 0;
    int height_ = 0;
    int tileWidth_ = 0;
    int tileHeight_ = 0;
    bool opaque_ = false;
};

}  // namespace platform
