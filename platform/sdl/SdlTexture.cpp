#include "platform/sdl/SdlTexture.h"

namespace platform {

SdlTexture::SdlTexture(SdlPtr<SDL_Texture> texture) : texture_(std::move(texture)) {
    SDL_QueryTexture(texture_.get(), nullptr, nullptr, &tileWidth_, &tileHeight_);
    width_ = tileWidth_;
    height_ = tileHeight_;
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
}

SdlTexture::SdlTexture(SdlPtr<SDL_Texture> tile, int width, int height) : SdlTexture(std::move(tile)) {
    width_ = width;
    height_ = height;
}

}  // namespace platform
