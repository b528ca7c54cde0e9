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
    explicit Stretch(int size, int length) : step((static_cast<long long>(size) << 16) / length) {}
    int operator()(int at) const { return static_cast<int>((at * step + step / 2) >> 16); }
};

}  // namespace

TurnedCopy::TurnedCopy(SDL_Renderer& renderer) : renderer_(renderer) {}

SDL_Rect TurnedCopy::render(SDL_Texture& texture, const SDL_Rect& from, const SDL_Rect& to, double angle,
                            SDL_RendererFlip flip, int width, int height) {
    usedThisFrame_ = true;
    const double radians = angle * std::numbers::pi / 180.0;
    const Turn turn{std::cos(radians), std::sin(radians), to.x + to.w / 2.0, to.y + to.h / 2.0};
    // The turned rectangle's bounding box, cut to the output.
    const double halfWidth = (std::abs(turn.cosine) * to.w + std::abs(turn.sine) * to.h) / 2.0;
    const double halfHeight = (std::abs(turn.sine) * to.w + std::abs(turn.cosine) * to.h) / 2.0;
    const int left = std::max(0, static_cast<int>(std::floor(turn.centreX - halfWidth)));
    const int top = std::max(0, static_cast<int>(std::floor(turn.centreY - halfHeight)));
    const int right = std::min(width, static_cast<int>(std::ceil(turn.centreX + halfWidth)));
    const int bottom = std::min(height, static_cast<int>(std::ceil(turn.centreY + halfHeight)));
    const SDL_Rect area{left, top, right - left, bottom - top};
    if (area.w <= 0 || area.h <= 0 || !readSource(texture, from) ||
        !ensure(scratch_, SDL_TEXTUREACCESS_STREAMING, area.w, area.h)) {
        return {};
    }
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect corner{0, 0, area.w, area.h};
    if (SDL_LockTexture(scratch_->handle(), &corner, &pixels, &pitch) != 0) {
        return {};
    }
    writeScratch(area, from, to, turn, flip, static_cast<Uint32*>(pixels), pitch);
    SDL_UnlockTexture(scratch_->handle());
    return area;
}

void TurnedCopy::writeScratch(const SDL_Rect& area, const SDL_Rect& from, const SDL_Rect& to,
                              const Turn& turn, SDL_RendererFlip flip, Uint32* pixels, int pitch) const {
    const Stretch across(from.w, to.w);
    const Stretch down(from.h, to.h);
    const bool mirrorX = (flip & SDL_FLIP_HORIZONTAL) != 0;
    const bool mirrorY = (flip & SDL_FLIP_VERTICAL) != 0;
    for (int row = 0; row < area.h; ++row) {
        auto* line = reinterpret_cast<Uint32*>(reinterpret_cast<std::uint8_t*>(pixels) +
                                               static_cast<std::ptrdiff_t>(row) * pitch);
        const double dy = area.y + row + 0.5 - turn.centreY;
        for (int column = 0; column < area.w; ++column) {
            // The output pixel's centre turned back onto the scaled picture, whose pixel holding
            // that point (less half a pixel, as SDL's turning picks it) is the one shown.
            const double dx = area.x + column + 0.5 - turn.centreX;
            const int x = static_cast<int>(std::floor(turn.cosine * dx + turn.sine * dy + to.w / 2.0 - 0.5));
            const int y = static_cast<int>(std::floor(-turn.sine * dx + turn.cosine * dy + to.h / 2.0 - 0.5));
            if (x < 0 || x >= to.w || y < 0 || y >= to.h) {
                line[column] = 0;
                continue;
            }
            const int sourceX = across(mirrorX ? to.w - 1 - x : x);
            const int sourceY = down(mirrorY ? to.h - 1 - y : y);
            line[column] = source_[static_cast<std::size_t>(sourceY) * static_cast<std::size_t>(from.w) +
                                   static_cast<std::size_t>(sourceX)];
        }
    }
}

bool TurnedCopy::readSource(SDL_Texture& texture, const SDL_Rect& from) {
    if (!ensure(staging_, SDL_TEXTUREACCESS_TARGET, from.w, from.h)) {
        return false;
    }
    source_.resize(static_cast<std::size_t>(from.w) * static_cast<std::size_t>(from.h));
    const SDL_Rect place{0, 0, from.w, from.h};
    SDL_SetRenderTarget(&renderer_, staging_->handle());
    SDL_SetTextureColorMod(&texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(&texture, 255);
    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_NONE);
    const bool read =
        SDL_RenderCopy(&renderer_, &texture, &from, &place) == 0 &&
        SDL_RenderReadPixels(&renderer_, &place, SDL_PIXELFORMAT_ARGB8888, source_.data(), from.w * 4) == 0;
    SDL_SetRenderTarget(&renderer_, nullptr);
    return read;
}

bool TurnedCopy::ensure(std::unique_ptr<SdlTexture>& kept, int access, int width, int height) {
    if (kept && kept->width() >= width && kept->height() >= height) {
        return true;
    }
    const int keptWidth = kept ? std::max(kept->width(), width) : width;
    const int keptHeight = kept ? std::max(kept->height(), height) : height;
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
        staging_.reset();
        scratch_.reset();
        source_ = {};
    }
    usedThisFrame_ = false;
}

}  // namespace platform
