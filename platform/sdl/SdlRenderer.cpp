#include "platform/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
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
#include "platform/sdl/SurfaceAlpha.h"

namespace platform {

namespace {

Uint8 alphaByte(float alpha, std::uint8_t tintAlpha) {
    float clamped = std::clamp(alpha, 0.0f, 1.0f);
    // Alpha is clamped to 0..1 first, so the product stays within a byte: 0.5 with a tint alpha of
    // 255 gives 127.5, rounded to 128.
    return static_cast<Uint8>(std::lround(clamped * static_cast<float>(tintAlpha)));
}

SDL_BlendMode sdlBlend(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Rect pixelRect(const Rect& rect) {
    // Position and size are rounded separately, halves away from zero, so x 10.5 becomes 11.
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
        // An accelerated renderer can be missing on a working machine, so its failure is only
        // reported; the factory throws when software drawing fails too.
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
      height_(height) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        turnedCopy_ = std::make_unique<TurnedCopy>(*renderer_);
    }
}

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
    // Dividing the byte count avoids the overflow that width * height * 4 could have. For 2 x 2
    // pixels, 16 bytes give 16 / 4 / 2 = 2 rows, which is enough; 15 bytes give 1 row and are
    // refused.
    if (width <= 0 || height <= 0 ||
        rgba.size() / 4 / static_cast<std::size_t>(width) < static_cast<std::size_t>(height)) {
        return nullptr;
    }
    // SDL only reads the pixels here; the surface does not outlive this call.
    SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface ? textureFromSurface(*surface) : nullptr;
}

std::unique_ptr<Texture> SdlRenderer::textureFromSurface(SDL_Surface& surface) {
    const bool large = surface.w > kFlatTile || surface.h > kFlatTile;
    if (large) {
        if (std::unique_ptr<Texture> flat = flatTexture(surface)) {
            return flat;
        }
    }
    const SurfaceAlpha alpha(surface);
    if (large) {
        if (std::unique_ptr<Texture> cells = cellTexture(surface, alpha)) {
            return cells;
        }
    }
    SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_.get(), &surface));
    if (!texture) {
        return nullptr;
    }
    auto made = std::make_unique<SdlTexture>(std::move(texture));
    made->setOpaque(alpha.coverage({0, 0, surface.w, surface.h}) == Coverage::Opaque);
    return made;
}

std::unique_ptr<Texture> SdlRenderer::cellTexture(const SDL_Surface& surface, const SurfaceAlpha& alpha) {
    SDL_Surface* pixels = alpha.pixels();
    if (pixels == nullptr) {
        return nullptr;
    }
    const int columns = (surface.w + kCell - 1) / kCell;
    const int rows = (surface.h + kCell - 1) / kCell;
    std::vector<Coverage> coverage;
    coverage.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            coverage.push_back(alpha.coverage(cellArea(surface, column, row)));
        }
    }
    // Cut only where it pays: the cells left must hold at most half the picture.
    if (std::count(coverage.begin(), coverage.end(), Coverage::Empty) * 2 < std::ssize(coverage)) {
        return nullptr;
    }
    std::vector<std::unique_ptr<SdlTexture>> cells(coverage.size());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::size_t at = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                                   static_cast<std::size_t>(column);
            if (coverage[at] == Coverage::Empty) {
                continue;
            }
            const SDL_Rect area = cellArea(surface, column, row);
            auto* first = static_cast<std::uint8_t*>(pixels->pixels) +
                          static_cast<std::ptrdiff_t>(area.y) * pixels->pitch +
                          static_cast<std::ptrdiff_t>(area.x) * 4;
            // SDL only reads the pixels here; the surface does not outlive this loop.
            SdlPtr<SDL_Surface> part(SDL_CreateRGBSurfaceWithFormatFrom(
                first, area.w, area.h, 32, pixels->pitch, pixels->format->format));
            SdlPtr<SDL_Texture> texture(part ? SDL_CreateTextureFromSurface(renderer_.get(), part.get())
                                             : nullptr);
            if (!texture) {
                return nullptr;
            }
            cells[at] = std::make_unique<SdlTexture>(std::move(texture));
            cells[at]->setOpaque(coverage[at] == Coverage::Opaque);
        }
    }
    return std::make_unique<SdlTexture>(std::move(cells), kCell, surface.w, surface.h);
}

SDL_Rect SdlRenderer::cellArea(const SDL_Surface& surface, int column, int row) {
    const int x = column * kCell;
    const int y = row * kCell;
    return {x, y, std::min(kCell, surface.w - x), std::min(kCell, surface.h - y)};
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
    // The colour's own alpha is ignored: a clear is opaque.
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
}

// Both axes go through the same calculation. The outputs are meaningful only when this returns
// true, since a failure on the second axis leaves the first already written.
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
        // Widening to whole source pixels keeps the scale exact. With a source of 0..100 drawn at
        // -50 with size 400 on an output of 200, the scale is 4 and the visible source span
        // 12.5..62.5 becomes 12..63. It lands at -2 with size 204, overhanging the output by less
        // than one source pixel at each end. The outer max and min keep rounding errors from
        // reaching beyond the source.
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

namespace {

// A run of whole source pixels along one axis and the output pixels it covers.
struct Span {
    int from = 0;
    int size = 0;
    int to = 0;
    int length = 0;
};

// The runs one copy is cut into along an axis, at most three.
struct Spans {
    std::array<Span, 3> runs;
    int count = 0;

    void add(const Span& run) {
        if (run.size > 0 && run.length > 0) {
            runs[static_cast<std::size_t>(count++)] = run;
        }
    }
    std::span<const Span> all() const { return std::span(runs).first(static_cast<std::size_t>(count)); }
};

// Cuts a copy's run of source pixels so that no part lands off the output: a source pixel an edge of
// the output crosses becomes a run of its own, stretched over its visible part only, all of which
// shows that pixel. The software renderer would otherwise scale the whole copy into a scratch
// surface first. Only a run scaled a whole number of times is cut: then every source pixel covers
// the same output pixels whether the run is copied whole or in parts.
Spans splitAtEdges(int from, int size, int to, int length, int output) {
    Spans spans;
    if (length % size != 0) {
        spans.add({from, size, to, length});
        return spans;
    }
    const int perPixel = length / size;
    int first = from;
    int last = from + size;
    if (to < 0) {
        spans.add({first, 1, 0, std::min(to + perPixel, output)});
        ++first;
    }
    const bool cutAtEnd = first < last && to + length > output;
    if (cutAtEnd) {
        --last;
    }
    spans.add({first, last - first, to + (first - from) * perPixel, (last - first) * perPixel});
    if (cutAtEnd) {
        const int start = to + (last - from) * perPixel;
        spans.add({last, 1, start, output - start});
    }
    return spans;
}

// The output pixels the software renderer fills for a copy to the area: it cuts each of the four
// numbers to a whole one, towards zero.
SDL_Rect coveredPixels(const SDL_FRect& area) {
    return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w),
            static_cast<int>(area.h)};
}

SDL_FRect asArea(const SDL_Rect& pixels) {
    return {static_cast<float>(pixels.x), static_cast<float>(pixels.y), static_cast<float>(pixels.w),
            static_cast<float>(pixels.h)};
}

// Calls visit(cell, piece, offsetX, offsetY) for each cell of a picture kept in cells that has
// something to show in the source area: the piece of the cell's own pixels inside the area, and
// where that piece starts in the area.
template <typename Visit>
void forEachCell(const SdlTexture& texture, const SDL_Rect& area, Visit visit) {
    const int width = texture.cellWidth();
    const int height = texture.cellHeight();
    for (int row = area.y / height; row * height < area.y + area.h; ++row) {
        const int top = std::max(area.y, row * height);
        const int bottom = std::min(area.y + area.h, (row + 1) * height);
        for (int column = area.x / width; column * width < area.x + area.w; ++column) {
            const SdlTexture* cell = texture.cell(column, row);
            if (cell == nullptr) {
                continue;
            }
            const int left = std::max(area.x, column * width);
            const int right = std::min(area.x + area.w, (column + 1) * width);
            const SDL_Rect piece{left - column * width, top - row * height, right - left, bottom - top};
            visit(*cell, piece, left - area.x, top - area.y);
        }
    }
}

}  // namespace

void SdlRenderer::drawTexture(const Texture& texture, const Rect& source, const Rect& target,
                              const DrawStyle& style) {
    const auto* sdlTexture = dynamic_cast<const SdlTexture*>(&texture);
    if (!sdlTexture) {
        return;
    }
    const int flip = (style.flipX ? SDL_FLIP_HORIZONTAL : 0) | (style.flipY ? SDL_FLIP_VERTICAL : 0);
    if (style.angle == 0.0f && flip == SDL_FLIP_NONE) {
        // Only the part on the output is copied: the software renderer otherwise works through the
        // whole source of a large zoomed picture (the level's town) every frame.
        SDL_Rect from;
        SDL_FRect to;
        if (!clipToOutput(source, target, from, to)) {
            return;
        }
        const SDL_Rect covered = coveredPixels(to);
        if (covered.w <= 0 || covered.h <= 0) {
            return;
        }
        if (sdlTexture->flat()) {
            drawFlat(*sdlTexture, from, covered, style);
            return;
        }
        const Spans across = splitAtEdges(from.x, from.w, covered.x, covered.w, width_);
        const Spans down = splitAtEdges(from.y, from.h, covered.y, covered.h, height_);
        for (const Span& column : across.all()) {
            for (const Span& row : down.all()) {
                const SDL_Rect part{column.from, row.from, column.size, row.size};
                const SDL_Rect place{column.to, row.to, column.length, row.length};
                if (sdlTexture->tiled()) {
                    drawCells(*sdlTexture, part, place, style);
                } else {
                    copy(*sdlTexture, part, asArea(place), style);
                }
            }
        }
        return;
    }
    const SDL_Rect from = pixelRect(source);
    const SDL_FRect to{target.x, target.y, target.w, target.h};
    if (sdlTexture->tiled() && !sdlTexture->flat()) {
        drawTurnedCells(*sdlTexture, from, to, style, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    if (!sdlTexture->flat() &&
        drawTurnedInSoftware(*sdlTexture, from, target, style, static_cast<SDL_RendererFlip>(flip))) {
        return;
    }
    // Turned or mirrored, a flat picture is its colour over the same area.
    const SDL_Rect piece = sdlTexture->flat() ? SDL_Rect{0, 0, std::min(from.w, sdlTexture->cellWidth()),
                                                         std::min(from.h, sdlTexture->cellHeight())}
                                              : from;
    applyStyle(*sdlTexture, style);
    SDL_RenderCopyExF(renderer_.get(), sdlTexture->handle(), &piece, &to, style.angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::applyStyle(const SdlTexture& texture, const DrawStyle& style) {
    SDL_Texture* handle = texture.handle();
    SDL_SetTextureColorMod(handle, style.tint.r, style.tint.g, style.tint.b);
    const Uint8 alpha = alphaByte(style.alpha, style.tint.a);
    SDL_SetTextureAlphaMod(handle, alpha);
    // Blending a picture without a see-through pixel at full alpha gives its own pixels: a plain
    // copy, which the software renderer scales far faster.
    const bool copies = texture.opaque() && style.blend == BlendMode::Alpha && alpha == 255;
    SDL_SetTextureBlendMode(handle, copies ? SDL_BLENDMODE_NONE : sdlBlend(style.blend));
}

void SdlRenderer::copy(const SdlTexture& texture, const SDL_Rect& from, const SDL_FRect& to,
                       const DrawStyle& style) {
    applyStyle(texture, style);
    SDL_RenderCopyF(renderer_.get(), texture.handle(), &from, &to);
}

void SdlRenderer::drawFlat(const SdlTexture& texture, const SDL_Rect& from, const SDL_Rect& covered,
                           const DrawStyle& style) {
    // Every covered pixel on the output shows the one colour, so the tile is copied over them piece by
    // piece, none off the output. A piece is scaled as the whole copy is, from as many tile pixels as
    // its part of the source: the renderer rounds blended pixels of a scaled copy apart from those of
    // an unscaled one.
    const int right = std::min(covered.x + covered.w, width_);
    const int bottom = std::min(covered.y + covered.h, height_);
    // The output pixels of a piece whose source fills the tile, and the source of a placed piece.
    auto step = [](int fromSize, int coveredSize, int tileSize) {
        return std::clamp(static_cast<int>(static_cast<long long>(tileSize) * coveredSize / fromSize), 1,
                          tileSize);
    };
    auto sourceSize = [](int placed, int fromSize, int coveredSize, int tileSize) {
        return std::clamp(static_cast<int>(static_cast<long long>(placed) * fromSize / coveredSize), 1,
                          tileSize);
    };
    const int down = step(from.h, covered.h, texture.cellHeight());
    const int across = step(from.w, covered.w, texture.cellWidth());
    for (int y = std::max(covered.y, 0); y < bottom; y += down) {
        const int rows = std::min(down, bottom - y);
        for (int x = std::max(covered.x, 0); x < right; x += across) {
            const int columns = std::min(across, right - x);
            const SDL_Rect piece{0, 0, sourceSize(columns, from.w, covered.w, texture.cellWidth()),
                                 sourceSize(rows, from.h, covered.h, texture.cellHeight())};
            copy(texture, piece, asArea({x, y, columns, rows}), style);
        }
    }
}

void SdlRenderer::drawCells(const SdlTexture& texture, const SDL_Rect& from, const SDL_Rect& to,
                            const DrawStyle& style) {
    // Each cell's piece of the area lands where that part of the picture would: the same pixels as
    // one copy of the whole picture, as long as each source pixel covers a whole number of output
    // pixels. Otherwise the pieces, scaled apart, would pick other source pixels than one copy.
    if (to.w % from.w != 0 || to.h % from.h != 0) {
        drawCellsThroughScratch(texture, from, to, style);
        return;
    }
    const int across = to.w / from.w;
    const int down = to.h / from.h;
    forEachCell(texture, from, [&](const SdlTexture& cell, const SDL_Rect& piece, int offsetX, int offsetY) {
        copy(cell, piece,
             asArea({to.x + offsetX * across, to.y + offsetY * down, piece.w * across, piece.h * down}),
             style);
    });
}

void SdlRenderer::drawCellsThroughScratch(const SdlTexture& texture, const SDL_Rect& from, const SDL_Rect& to,
                                          const DrawStyle& style) {
    // The area is put together unscaled, pixel for pixel, on a scratch texture kept for the next such
    // copy, which is then copied as the whole picture would be.
    if (!scratch_ || scratch_->width() < from.w || scratch_->height() < from.h) {
        const int width = scratch_ ? std::max(scratch_->width(), from.w) : from.w;
        const int height = scratch_ ? std::max(scratch_->height(), from.h) : from.h;
        scratch_.reset();
        SdlPtr<SDL_Texture> made(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                   SDL_TEXTUREACCESS_TARGET, width, height));
        if (!made) {
            return;
        }
        scratch_ = std::make_unique<SdlTexture>(std::move(made));
    }
    SDL_SetRenderTarget(renderer_.get(), scratch_->handle());
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    const SDL_Rect area{0, 0, from.w, from.h};
    SDL_RenderFillRect(renderer_.get(), &area);
    forEachCell(texture, from, [&](const SdlTexture& cell, const SDL_Rect& piece, int offsetX, int offsetY) {
        SDL_SetTextureColorMod(cell.handle(), 255, 255, 255);
        SDL_SetTextureAlphaMod(cell.handle(), 255);
        SDL_SetTextureBlendMode(cell.handle(), SDL_BLENDMODE_NONE);
        const SDL_Rect place{offsetX, offsetY, piece.w, piece.h};
        SDL_RenderCopy(renderer_.get(), cell.handle(), &piece, &place);
    });
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    copy(*scratch_, area, asArea(to), style);
}

bool SdlRenderer::drawTurnedInSoftware(const SdlTexture& texture, const SDL_Rect& from, const Rect& target,
                                       const DrawStyle& style, SDL_RendererFlip flip) {
    // Only a copy turned onto whole output pixels and larger than the output: there the turned copy
    // of our own picks the same pixels as SDL's but at a few of the edges, while SDL's scratch
    // surfaces would be larger than the allocator keeps for reuse. Smaller copies stay SDL's own.
    const SDL_Rect to = pixelRect(target);
    const bool whole = static_cast<float>(to.x) == target.x && static_cast<float>(to.y) == target.y &&
                       static_cast<float>(to.w) == target.w && static_cast<float>(to.h) == target.h;
    const bool inside = from.x >= 0 && from.y >= 0 && from.w > 0 && from.h > 0 &&
                        from.x + from.w <= texture.width() && from.y + from.h <= texture.height();
    const long long area = static_cast<long long>(to.w) * to.h;
    if (!turnedCopy_ || style.angle == 0.0f || !whole || !inside ||
        area < static_cast<long long>(width_) * height_) {
        return false;
    }
    // A plain copy of an opaque picture goes straight onto the offscreen target: no scratch to blend.
    const bool plain = texture.opaque() && style.blend == BlendMode::Alpha && style.tint.r == 255 &&
                       style.tint.g == 255 && style.tint.b == 255 &&
                       alphaByte(style.alpha, style.tint.a) == 255;
    SDL_Surface* onto =
        plain && surface_ && surface_->format->format == SDL_PIXELFORMAT_ARGB8888 ? surface_.get() : nullptr;
    const std::optional<SDL_Rect> covered =
        turnedCopy_->render(texture, from, to, style.angle, flip, width_, height_, onto);
    if (!covered) {
        return false;
    }
    if (onto == nullptr && covered->w > 0 && covered->h > 0) {
        copy(turnedCopy_->scratch(), {0, 0, covered->w, covered->h}, asArea(*covered), style);
    }
    return true;
}

void SdlRenderer::drawTurnedCells(const SdlTexture& texture, const SDL_Rect& from, const SDL_FRect& to,
                                  const DrawStyle& style, SDL_RendererFlip flip) {
    // Each cell lands where the mirror puts its part of the picture, mirrored itself, and turns about
    // the centre of the whole picture.
    const float across = to.w / static_cast<float>(from.w);
    const float down = to.h / static_cast<float>(from.h);
    forEachCell(texture, from, [&](const SdlTexture& cell, const SDL_Rect& piece, int offsetX, int offsetY) {
        const float width = static_cast<float>(piece.w) * across;
        const float height = static_cast<float>(piece.h) * down;
        float x = static_cast<float>(offsetX) * across;
        float y = static_cast<float>(offsetY) * down;
        if ((flip & SDL_FLIP_HORIZONTAL) != 0) {
            x = to.w - x - width;
        }
        if ((flip & SDL_FLIP_VERTICAL) != 0) {
            y = to.h - y - height;
        }
        const SDL_FRect place{to.x + x, to.y + y, width, height};
        const SDL_FPoint centre{to.w / 2.0f - x, to.h / 2.0f - y};
        applyStyle(cell, style);
        SDL_RenderCopyExF(renderer_.get(), cell.handle(), &piece, &place, style.angle, &centre, flip);
    });
}

void SdlRenderer::fillRect(const Rect& target, Color color, BlendMode blend) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), sdlBlend(blend));
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_FRect area{target.x, target.y, target.w, target.h};
    SDL_RenderFillRectF(renderer_.get(), &area);
}

void SdlRenderer::present() {
    SDL_RenderPresent(renderer_.get());
    if (turnedCopy_) {
        turnedCopy_->endFrame();
    }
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
    // Offscreen there is no window scaling: 0.5 across an 800 pixel output is 400.
    if (!window_) {
        return {normalizedX * static_cast<float>(width_), normalizedY * static_cast<float>(height_)};
    }
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_FPoint point{};
    // The window's current size turns the fraction into window pixels, and SDL then undoes the
    // scaling and centring of the logical size. A point on the bars beside the picture can fall
    // outside the output.
    SDL_RenderWindowToLogical(
        renderer_.get(), static_cast<int>(normalizedX * static_cast<float>(windowWidth)),
        static_cast<int>(normalizedY * static_cast<float>(windowHeight)), &point.x, &point.y);
    return point;
}

}  // namespace platform
