#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/sdl/SdlDeleter.h"
#include "platform/video/Renderer.h"

namespace platform {

// A texture of one SDL renderer, alpha-blended and scaled nearest-neighbour. A large picture may be
// kept in cells instead (tiled() is then true, and its width and height stay the picture's): a
// picture of one flat colour as one tile of it that stands for every cell, a mostly transparent one
// as its cells that have a visible pixel, each its own texture. The renderer draws such a picture
// cell by cell.
class SdlTexture : public Texture {
  public:
    explicit SdlTexture(SdlPtr<SDL_Texture> texture);
    // The tile of a flat picture of width x height pixels.
    SdlTexture(SdlPtr<SDL_Texture> tile, int width, int height);
    // A picture of width x height pixels in cells of side x side pixels (smaller at the right and
    // bottom edges), row by row; a null cell has no visible pixel.
    SdlTexture(std::vector<std::unique_ptr<SdlTexture>> cells, int side, int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }
    // The texture itself; for a picture in cells, the flat tile, else null.
    SDL_Texture* handle() const { return texture_.get(); }
    // No pixel of it is see-through.
    bool opaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }

    bool tiled() const { return cellWidth_ < width_ || cellHeight_ < height_; }
    // A flat picture's one tile stands for every cell.
    bool flat() const { return tiled() && cells_.empty(); }
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }
    int columns() const { return (width_ + cellWidth_ - 1) / cellWidth_; }
    int rows() const { return (height_ + cellHeight_ - 1) / cellHeight_; }
    // The cell at that column and row of a picture kept in cells; null where it has nothing to show.
    const SdlTexture* cell(int column, int row) const;

    // Its pixels as ARGB8888, row after row, once they have been read back for drawing it turned on
    // the software renderer (empty before): a picture never changes once made, so they are read once
    // and go with it.
    const std::vector<Uint32>& pixelsRead() const { return pixelsRead_; }
    void keepPixelsRead(std::vector<Uint32> pixels) const { pixelsRead_ = std::move(pixels); }

  private:
    SdlPtr<SDL_Texture> texture_;
    std::vector<std::unique_ptr<SdlTexture>> cells_;
    int width_ = 0;
    int height_ = 0;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    bool opaque_ = false;
    mutable std::vector<Uint32> pixelsRead_;
};

}  // namespace platform
