/*
 * Settles once, in the constructor, where a surface's alpha can be read, then scans the asked area
 * row by row. When the pixels cannot be read, the answer is Partial, which promises neither an
 * empty nor an opaque area.
 */
#include "platform/sdl/SurfaceAlpha.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform {

SurfaceAlpha::SurfaceAlpha(SDL_Surface& surface) {
    const SDL_PixelFormat& format = *surface.format;
    Uint32 key = 0;
    const bool keyed = SDL_GetColorKey(&surface, &key) == 0;
    if (format.Amask == 0 && format.palette == nullptr && !keyed) {
        withoutAlpha_ = true;
        pixels_ = &surface;
        return;
    }
    SDL_Surface* pixels = &surface;
    if (format.BytesPerPixel != 4 || format.Amask == 0 || keyed) {
        converted_.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        pixels = converted_.get();
    }
    // A failed conversion arrives here as null. The scan never locks, so a surface that needs
    // locking is left unreadable too.
    if (pixels != nullptr && !SDL_MUSTLOCK(pixels) && pixels->pixels != nullptr) {
        pixels_ = pixels;
    }
}

Coverage SurfaceAlpha::coverage(const SDL_Rect& area) const {
    if (withoutAlpha_) {
        return Coverage::Opaque;
    }
    if (pixels_ == nullptr) {
        return Coverage::Partial;
    }
    const Uint32 alphaMask = pixels_->format->Amask;
    bool seen = false;
    bool seeThrough = false;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(pixels_->pixels) +
                          static_cast<std::ptrdiff_t>(y) * pixels_->pitch +
                          static_cast<std::ptrdiff_t>(area.x) * 4;
        for (int x = 0; x < area.w; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
            // Compared without shifting: with a mask of 0xff000000, the pixel 0x80ffffff gives
            // 0x80000000, neither zero nor the mask, so it sets both flags.
            const Uint32 alpha = pixel & alphaMask;
            seen = seen || alpha != 0;
            seeThrough = seeThrough || alpha != alphaMask;
        }
        if (seen && seeThrough) {
            return Coverage::Partial;
        }
    }
    // An area without pixels sets neither flag and counts as Empty.
    return seen ? (seeThrough ? Coverage::Partial : Coverage::Opaque) : Coverage::Empty;
}

}  // namespace platform
