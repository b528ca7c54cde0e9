#include "platform/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/sdl/OpaquePngReader.h"
#include "platform/sdl/ScreenshotFile.h"
#include "platform/sdl/SdlTexture.h"

namespace platform {

namespace {

Uint8 alphaByte(float alpha, std::uint8_t tintAlpha) {
    float clamped = std::clamp(alpha, 0.0f, 1.0f);
    return static_cast<Uint8>(std::lround(clamped * static_cast<float>(tintAlpha)));
}

SDL_BlendMode sdlBlend(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Rect pixelRect(const Rect& rect) {
    return {static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
            static_cast<int>(std::lround(rect.w)), static_cast<int>(std::lround(rect.h))};
}

std::runtime_error sdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window& window) {
    SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED));
    if (!renderer) {
        std::cerr << "ralvoria: no accelerated renderer (" << SDL_GetError() << "), drawing in software\n";
        renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        throw sdlFailure("cannot create a renderer for the window");
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    // The drawing keeps this size and is scaled to fit if the window is resized later.
    SDL_RenderSetLogicalSize(renderer.get(), width, height);
    return std::make_unique<SdlRenderer>(nullptr, std::move(renderer), &window, width, height);
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height) {
    SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        throw sdlFailure("cannot create the offscreen surface");
    }
    SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        throw sdlFailure("cannot create the software renderer");
    }
    return std::make_unique<SdlRenderer>(std::move(surface), std::move(renderer), nullptr, width, height);
}

SdlRenderer::SdlRenderer(SdlPtr<SDL_Surface> surface, SdlPtr<SDL_Renderer> renderer, SDL_Window* window,
                         int width, int height)
    : surface_(std::move(surface)),
      renderer_(std::move(renderer)),
      window_(window),
      width_(width),
      height_(height) {}

std::unique_ptr<Texture> SdlRenderer::decodeTexture(std::span<const std::uint8_t> encoded) {
    if (encoded.empty() || encoded.size() > static_cast<std::size_t>(INT_MAX)) {
        return nullptr;
    }
    if (std::optional<FlatPicture> flat = FlatPngReader::read(encoded);
        flat && (flat->width > kFlatTile || flat->height > kFlatTile)) {
        return flatTexture(*flat);
    }
    if (std::unique_ptr<Texture> opaque = OpaquePngReader::read(*renderer_, encoded)) {
        return opaque;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    SdlPtr<SDL_Surface> surface(IMG_Load_RW(stream, 1));
    return surface ? textureFromSurface(*surface) : nullptr;
}

std::unique_ptr<Texture> SdlRenderer::createTexture(std::span<const std::uint8_t> rgba, int width,
                                                    int height) {
    if (width <= 0 || height <= 0 ||
        rgba.size() / 4 / static_cast<std::size_t>(width) < static_cast<std::size_t>(height)) {
        return nullptr;
    }
    // SDL only reads the pixels here; the surface does not outlive this call.
    SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface ? textureFromSurface(*surface) : nullptr;
}

namespace {
bool opaque(SDL_Surface& surface);
}  // namespace

std::unique_ptr<Texture> SdlRenderer::textureFromSurface(SDL_Surface& surface) {
    if (surface.w > kFlatTile || surface.h > kFlatTile) {
        if (std::unique_ptr<Texture> flat = flatTexture(surface)) {
            return flat;
        }
    }
    SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_.get(), &surface));
    if (!texture) {
        return nullptr;
    }
    auto made = std::make_unique<SdlTexture>(std::move(texture));
    made->setOpaque(opaque(surface));
    return made;
}

namespace {

// Whether every pixel of the surface holds the same bytes as its first one.
bool flatColour(const SDL_Surface& surface) {
    const int bytes = surface.format->BytesPerPixel;
    const auto* first = static_cast<const std::uint8_t*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) {
        const std::uint8_t* row = first + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            if (std::memcmp(row + static_cast<std::ptrdiff_t>(x) * bytes, first,
                            static_cast<std::size_t>(bytes)) != 0) {
                return false;
            }
        }
    }
    return true;
}

// Whether no pixel of the surface is see-through: no alpha channel, or every alpha at its full
// value. Pixels of four bytes are read in place; others (palettes) through an RGBA copy.
bool opaque(SDL_Surface& surface) {
    const SDL_PixelFormat& format = *surface.format;
    if (format.Amask == 0 && format.palette == nullptr) {
        return true;
    }
    SdlPtr<SDL_Surface> converted;
    SDL_Surface* pixels = &surface;
    if (format.BytesPerPixel != 4 || format.Amask == 0) {
        converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        pixels = converted.get();
    }
    if (pixels == nullptr || SDL_MUSTLOCK(pixels) || pixels->pixels == nullptr) {
        return false;
    }
    const Uint32 fullAlpha = pixels->format->Amask;
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch;
        for (int x = 0; x < pixels->w; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
            if ((pixel & fullAlpha) != fullAlpha) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<Texture> SdlRenderer::flatTexture(SDL_Surface& surface) {
    if (SDL_MUSTLOCK(&surface) || surface.pixels == nullptr || !flatColour(surface)) {
        return nullptr;
    }
    Uint32 first = 0;
    std::memcpy(&first, surface.pixels, surface.format->BytesPerPixel);
    FlatPicture flat{{}, surface.w, surface.h};
    SDL_GetRGBA(first, surface.format, &flat.color.r, &flat.color.g, &flat.color.b, &flat.color.a);
    // A colour key (a palette's see-through entry) makes that colour fully transparent.
    if (Uint32 key = 0; SDL_GetColorKey(&surface, &key) == 0 && key == first) {
        flat.color.a = 0;
    }
    return flatTexture(flat);
}

std::unique_ptr<Texture> SdlRenderer::flatTexture(const FlatPicture& flat) {
    const int tileWidth = std::min(flat.width, kFlatTile);
    const int tileHeight = std::min(flat.height, kFlatTile);
    std::vector<std::uint8_t> tile(static_cast<std::size_t>(tileWidth) * tileHeight * 4);
    for (std::size_t at = 0; at < tile.size(); at += 4) {
        tile[at] = flat.color.r;
        tile[at + 1] = flat.color.g;
        tile[at + 2] = flat.color.b;
        tile[at + 3] = flat.color.a;
    }
    SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(tile.data(), tileWidth, tileHeight, 32,
                                                                   tileWidth * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return nullptr;
    }
    SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_.get(), surface.get()));
    return texture ? std::make_unique<SdlTexture>(std::move(texture), flat.width, flat.height) : nullptr;
}

void SdlRenderer::clear(Color color) {
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
}

bool SdlRenderer::clipToOutput(const Rect& source, const Rect& target, SDL_Rect& from, SDL_FRect& to) const {
    if (source.w <= 0 || source.h <= 0 || target.w <= 0 || target.h <= 0) {
        return false;
    }
    // Along one axis: the whole source pixels that cover the visible span, and where they land.
    auto clipAxis = [](float sourceStart, float sourceSize, float targetStart, float targetSize, float output,
                       int& fromStart, int& fromSize, float& toStart, float& toSize) {
        const float visibleStart = std::max(targetStart, 0.0f);
        const float visibleEnd = std::min(targetStart + targetSize, output);
        if (visibleEnd <= visibleStart) {
            return false;
        }
        const float perSourcePixel = targetSize / sourceSize;
        const float first = std::max(std::floor(sourceStart + (visibleStart - targetStart) / perSourcePixel),
                                     std::floor(sourceStart));
        const float last = std::min(std::ceil(sourceStart + (visibleEnd - targetStart) / perSourcePixel),
                                    std::ceil(sourceStart + sourceSize));
        fromStart = static_cast<int>(first);
        fromSize = static_cast<int>(last - first);
        toStart = targetStart + (first - sourceStart) * perSourcePixel;
        toSize = (last - first) * perSourcePixel;
        return fromSize > 0;
    };
    return clipAxis(source.x, source.w, target.x, target.w, static_cast<float>(width_), from.x, from.w, to.x,
                    to.w) &&
           clipAxis(source.y, source.h, target.y, target.h, static_cast<float>(height_), from.y, from.h, to.y,
                    to.h);
}

void SdlRenderer::drawTexture(const Texture& texture, const Rect& source, const Rect& target,
                              const DrawStyle& style) {
    const auto* sdlTexture = dynamic_cast<const SdlTexture*>(&texture);
    if (!sdlTexture) {
        return;
    }
    SDL_Texture* handle = sdlTexture->handle();
    SDL_SetTextureColorMod(handle, style.tint.r, style.tint.g, style.tint.b);
    const Uint8 alpha = alphaByte(style.alpha, style.tint.a);
    SDL_SetTextureAlphaMod(handle, alpha);
    // Blending a picture without a see-through pixel at full alpha gives its own pixels: a plain
    // copy, which the software renderer scales far faster.
    const bool copies = sdlTexture->opaque() && style.blend == BlendMode::Alpha && alpha == 255;
    SDL_SetTextureBlendMode(handle, copies ? SDL_BLENDMODE_NONE : sdlBlend(style.blend));
    int flip = (style.flipX ? SDL_FLIP_HORIZONTAL : 0) | (style.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_Rect from = pixelRect(source);
    SDL_FRect to{target.x, target.y, target.w, target.h};
    if (style.angle == 0.0f && flip == SDL_FLIP_NONE) {
        // Only the part on the output is copied: the software renderer otherwise works through the
        // whole source of a large zoomed picture (the level's town) every frame.
        if (!clipToOutput(source, target, from, to)) {
            return;
        }
        if (sdlTexture->tiled()) {
            drawTiles(*sdlTexture, from, to);
            return;
        }
        SDL_RenderCopyF(renderer_.get(), handle, &from, &to);
        return;
    }
    if (sdlTexture->tiled()) {
        // Turned or mirrored, a flat picture is its colour over the same area.
        from = {0, 0, std::min(from.w, sdlTexture->tileWidth()), std::min(from.h, sdlTexture->tileHeight())};
    }
    SDL_RenderCopyExF(renderer_.get(), handle, &from, &to, style.angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::drawTiles(const SdlTexture& texture, const SDL_Rect& from, const SDL_FRect& to) {
    // The source area of the flat picture in whole tiles and a remainder, each landing where that
    // part of the picture would: the same pixels as one copy of the whole picture.
    const float across = to.w / static_cast<float>(from.w);
    const float down = to.h / static_cast<float>(from.h);
    for (int y = 0; y < from.h; y += texture.tileHeight()) {
        const int rows = std::min(texture.tileHeight(), from.h - y);
        for (int x = 0; x < from.w; x += texture.tileWidth()) {
            const int columns = std::min(texture.tileWidth(), from.w - x);
            SDL_Rect piece{0, 0, columns, rows};
            SDL_FRect place{to.x + static_cast<float>(x) * across, to.y + static_cast<float>(y) * down,
                            static_cast<float>(columns) * across, static_cast<float>(rows) * down};
            SDL_RenderCopyF(renderer_.get(), texture.handle(), &piece, &place);
        }
    }
}

void SdlRenderer::fillRect(const Rect& target, Color color, BlendMode blend) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), sdlBlend(blend));
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_FRect area{target.x, target.y, target.w, target.h};
    SDL_RenderFillRectF(renderer_.get(), &area);
}

void SdlRenderer::present() {
    SDL_RenderPresent(renderer_.get());
}

SdlPtr<SDL_Surface> SdlRenderer::readPixels() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    SdlPtr<SDL_Surface> pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!pixels || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels,
                                        pixels->pitch) != 0) {
        lastError_ = SDL_GetError();
        return nullptr;
    }
    return pixels;
}

bool SdlRenderer::saveScreenshot(const std::string& path) {
    const SdlPtr<SDL_Surface> shot = readPixels();
    if (!shot) {
        return false;
    }
    lastError_ = ScreenshotFile::write(*shot, path);
    return lastError_.empty();
}

SDL_FPoint SdlRenderer::windowToOutput(float normalizedX, float normalizedY) const {
    if (!window_) {
        return {normalizedX * static_cast<float>(width_), normalizedY * static_cast<float>(height_)};
    }
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_FPoint point{};
    SDL_RenderWindowToLogical(
        renderer_.get(), static_cast<int>(normalizedX * static_cast<float>(windowWidth)),
        static_cast<int>(normalizedY * static_cast<float>(windowHeight)), &point.x, &point.y);
    return point;
}

}  // namespace platform
