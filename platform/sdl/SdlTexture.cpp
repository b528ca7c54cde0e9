/*
 * Reads the texture's size once, at construction, so width() and height() answer without asking
 * SDL again.
 */
#include "platform/sdl/SdlTexture.h"

namespace platform {

SdlTexture::SdlTexture(SdlPtr<SDL_Texture> texture) : texture_(std::move(texture)) {
    SDL_QueryTexture(texture_.get(), nullptr, nullptr, &width_, &height_);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
}

}  // namespace platform
