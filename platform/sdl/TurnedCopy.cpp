/*
 * Finds, for each output pixel a turned picture covers, the source pixel it shows, and stores it
 * in a given surface or in a scratch texture reused between calls. render() bounds the covered
 * area, gets the source pixels from pixelsOf() and leaves the loop to write(), which chains
 * scaledPixel() and sourcePixel(). The scratch holds only the latest picture, so it must be drawn
 * before the next call that uses it. endFrame() belongs at the end of each frame, as it decides
 * whether the scratch is kept.
 */
#include "platform/sdl/TurnedCopy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// SDL's nearest scaling from a run of `size` source pixels to `length` output pixels, in 16.16 fixed
// point: the source pixel under the middle of each output pixel, a tie going to the lower one.
struct Stretch {
    long long step;
    // The division rounds down, so the last output pixel still lands below `size`. For 3 source
    // pixels over 5, step is 39321 and the outputs 0 to 4 read 0, 0, 1, 2, 2. `length` must not be
    // zero.
    explicit Stretch(int size, int length) : step((static_cast<long long>(size) << 16) / length) {}
    int operator()(int at) const { return static_cast<int>((at * step + step / 2) >> 16); }
};

}  // namespace

SDL_Point TurnedCopy::scaledPixel(const Turn& turn, const SDL_Rect& to, int x, int y) {
    // The output pixel's centre turned back onto the scaled picture, whose pixel holding that point
    // (less half a pixel, as SDL's turning picks it) is the one shown.
    const double dx = x + 0.5 - turn.centreX;
    const double dy = y + 0.5 - turn.centreY;
    // At angle 0 this reduces to x - to.x and y - to.y. The floor matters just outside the
    // picture: -0.5 must become -1, which write() rejects, where a bare cast would give 0 and draw
    // an extra edge.
    return {static_cast<int>(std::floor(turn.cosine * dx + turn.sine * dy + to.w / 2.0 - 0.5)),
            static_cast<int>(std::floor(-turn.sine * dx + turn.cosine * dy + to.h / 2.0 - 0.5))};
}

SDL_Point TurnedCopy::sourcePixel(SDL_Point scaled, const SDL_Rect& from, const SDL_Rect& to,
                                  SDL_RendererFlip flip) {
    // Mirroring comes before the scaling, on the scaled picture: with 4 source pixels over 8 and a
    // horizontal flip, pixel 0 becomes 7, which reads source pixel 3.
    const int x = (flip & SDL_FLIP_HORIZONTAL) != 0 ? to.w - 1 - scaled.x : scaled.x;
    const int y = (flip & SDL_FLIP_VERTICAL) != 0 ? to.h - 1 - scaled.y : scaled.y;
    return {Stretch(from.w, to.w)(x), Stretch(from.h, to.h)(y)};
}

TurnedCopy::TurnedCopy(SDL_Renderer& renderer) : renderer_(renderer) {}

std::optional<SDL_Rect> TurnedCopy::render(const SdlTexture& texture, const SDL_Rect& from,
                                           const SDL_Rect& to, double angle, SDL_RendererFlip flip, int width,
                                           int height, SDL_Surface* target) {
    // Set ahead of the early returns, so even a copy that covers nothing keeps the scratch for
    // another frame.
    usedThisFrame_ = true;
    const double radians = angle * std::numbers::pi / 180.0;
    const Turn turn{std::cos(radians), std::sin(radians), to.x + to.w / 2.0, to.y + to.h / 2.0};
    // The turned rectangle's bounding box, cut to the output.
    const double halfWidth = (std::abs(turn.cosine) * to.w + std::abs(turn.sine) * to.h) / 2.0;
    // A 4x2 target turned by 90 degrees gets half extents of 1 and 2, a box 2 wide and 4 high.
    const double halfHeight = (std::abs(turn.sine) * to.w + std::abs(turn.cosine) * to.h) / 2.0;
    // Rounding outwards keeps partly covered edge pixels in the area; write() then decides each
    // one by its centre.
    const int left = std::max(0, static_cast<int>(std::floor(turn.centreX - halfWidth)));
    const int top = std::max(0, static_cast<int>(std::floor(turn.centreY - halfHeight)));
    const int right = std::min(width, static_cast<int>(std::ceil(turn.centreX + halfWidth)));
    const int bottom = std::min(height, static_cast<int>(std::ceil(turn.centreY + halfHeight)));
    const SDL_Rect area{left, top, right - left, bottom - top};
    if (area.w <= 0 || area.h <= 0) {
        return SDL_Rect{};
    }
    // Fetched before the target is locked, because a first read draws with the renderer and
    // switches its render target.
    const std::vector<Uint32>* source = pixelsOf(texture);
    if (source == nullptr) {
        return std::nullopt;
    }
    if (target != nullptr) {
        // The copies queued before this one land first.
        if (SDL_RenderFlush(&renderer_) != 0 || SDL_LockSurface(target) != 0) {
            return std::nullopt;
        }
        auto* first = static_cast<std::uint8_t*>(target->pixels) +
                      static_cast<std::ptrdiff_t>(area.y) * target->pitch +
                      static_cast<std::ptrdiff_t>(area.x) * 4;
        write(area, from, to, turn, flip, *source, texture.width(), reinterpret_cast<Uint32*>(first),
              target->pitch, false);
        SDL_UnlockSurface(target);
        return area;
    }
    if (!ensure(scratch_, SDL_TEXTUREACCESS_STREAMING, area.w, area.h)) {
        return std::nullopt;
    }
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect corner{0, 0, area.w, area.h};
    if (SDL_LockTexture(scratch_->handle(), &corner, &pixels, &pitch) != 0) {
        return std::nullopt;
    }
    // The scratch may still hold an earlier picture, so pixels outside this one have to be zeroed.
    write(area, from, to, turn, flip, *source, texture.width(), static_cast<Uint32*>(pixels), pitch, true);
    SDL_UnlockTexture(scratch_->handle());
    return area;
}

void TurnedCopy::write(const SDL_Rect& area, const SDL_Rect& from, const SDL_Rect& to, const Turn& turn,
                       SDL_RendererFlip flip, const std::vector<Uint32>& source, int sourceWidth,
                       Uint32* pixels, int pitch, bool clearing) {
    for (int row = 0; row < area.h; ++row) {
        // The pitch counts bytes and may exceed the row's pixels, hence the step through a byte
        // pointer.
        auto* line = reinterpret_cast<Uint32*>(reinterpret_cast<std::uint8_t*>(pixels) +
                                               static_cast<std::ptrdiff_t>(row) * pitch);
        for (int column = 0; column < area.w; ++column) {
            const SDL_Point scaled = scaledPixel(turn, to, area.x + column, area.y + row);
            if (scaled.x < 0 || scaled.x >= to.w || scaled.y < 0 || scaled.y >= to.h) {
                if (clearing) {
                    line[column] = 0;
                }
                continue;
            }
            const SDL_Point shown = sourcePixel(scaled, from, to, flip);
            // The source rows are packed without padding, so the index uses the texture's width;
            // `from` has to lie within the texture.
            line[column] =
                source[static_cast<std::size_t>(from.y + shown.y) * static_cast<std::size_t>(sourceWidth) +
                       static_cast<std::size_t>(from.x + shown.x)];
        }
    }
}

const std::vector<Uint32>* TurnedCopy::pixelsOf(const SdlTexture& texture) {
    if (!texture.pixelsRead().empty()) {
        return &texture.pixelsRead();
    }
    std::unique_ptr<SdlTexture> staging;
    if (!ensure(staging, SDL_TEXTUREACCESS_TARGET, texture.width(), texture.height())) {
        return nullptr;
    }
    std::vector<Uint32> pixels(static_cast<std::size_t>(texture.width()) *
                               static_cast<std::size_t>(texture.height()));
    const SDL_Rect whole{0, 0, texture.width(), texture.height()};
    SDL_SetRenderTarget(&renderer_, staging->handle());
    // Neutral modulation and no blending make the copy exact, alpha included. These settings stay
    // on the texture afterwards.
    SDL_SetTextureColorMod(texture.handle(), 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.handle(), 255);
    SDL_SetTextureBlendMode(texture.handle(), SDL_BLENDMODE_NONE);
    const bool read = SDL_RenderCopy(&renderer_, texture.handle(), &whole, &whole) == 0 &&
                      SDL_RenderReadPixels(&renderer_, &whole, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                           texture.width() * 4) == 0;
    // Runs after a failed read too, so later drawing goes to the default target again.
    SDL_SetRenderTarget(&renderer_, nullptr);
    if (!read) {
        return nullptr;
    }
    texture.keepPixelsRead(std::move(pixels));
    return &texture.pixelsRead();
}

bool TurnedCopy::ensure(std::unique_ptr<SdlTexture>& kept, int access, int width, int height) {
    if (kept && kept->width() >= width && kept->height() >= height) {
        return true;
    }
    // Neither side ever shrinks: a kept 100x50 asked for 60x80 becomes 100x80, so alternating
    // shapes soon stop causing new textures.
    const int keptWidth = kept ? std::max(kept->width(), width) : width;
    const int keptHeight = kept ? std::max(kept->height(), height) : height;
    // The old texture goes before the new one is made, so the two never take memory together; if
    // creation fails, `kept` stays null.
    kept.reset();
    SdlPtr<SDL_Texture> made(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, access, keptWidth, keptHeight));
    if (!made) {
        return false;
    }
    kept = std::make_unique<SdlTexture>(std::move(made));
    return true;
}

void TurnedCopy::endFrame() {
    if (!usedThisFrame_) {
        scratch_.reset();
    }
    usedThisFrame_ = false;
}

}  // namespace platform
