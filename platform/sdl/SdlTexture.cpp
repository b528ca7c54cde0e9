/*
 * Sets up a picture in one of three forms, a whole texture, one repeated flat tile or a grid of
 * cells, which are later told apart by comparing picture size with cell size.
 */
#include "platform/sdl/SdlTexture.h"

#include <cstddef>

namespace platform {

SdlTexture::SdlTexture(SdlPtr<SDL_Texture> texture) : texture_(std::move(texture)) {
    SDL_QueryTexture(texture_.get(), nullptr, nullptr, &cellWidth_, &cellHeight_);
    width_ = cellWidth_;
    height_ = cellHeight_;
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
}

// The cell size stays the tile's and only the picture's size is replaced: a 256 x 256 tile for
// 1000 x 300 pixels gives 4 columns and 2 rows.
SdlTexture::SdlTexture(SdlPtr<SDL_Texture> tile, int width, int height) : SdlTexture(std::move(tile)) {
    width_ = width;
    height_ = height;
}

SdlTexture::SdlTexture(std::vector<std::unique_ptr<SdlTexture>> cells, int side, int width, int height)
    : cells_(std::move(cells)), width_(width), height_(height), cellWidth_(side), cellHeight_(side) {}

const SdlTexture* SdlTexture::cell(int column, int row) const {
    if (cells_.empty()) {
        return this;
    }
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns()) +
                  static_cast<std::size_t>(column)]
        .get();
}

}  // namespace platform
