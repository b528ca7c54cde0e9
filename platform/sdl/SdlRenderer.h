#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/FlatPngReader.h"
#include "platform/sdl/SdlDeleter.h"
#include "platform/sdl/SdlTexture.h"
#include "platform/sdl/SurfaceAlpha.h"
#include "platform/sdl/TurnedCopy.h"
#include "platform/video/Renderer.h"

namespace platform {

// The Renderer over SDL's 2D renderer: the window's (accelerated, else software) or, for headless
// runs, a software renderer drawing on an offscreen surface. Textures scale nearest-neighbour; the
// tint is the colour modulation and the alpha (times the tint's alpha) the alpha modulation.
class SdlRenderer : public Renderer {
  public:
    // Throw std::runtime_error when SDL cannot make the renderer.
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window& window);
    static std::unique_ptr<SdlRenderer> offscreen(int width, int height);
    // Draws width x height pixels through the renderer, on the surface when there is one (the
    // surface outlives the renderer), else on the window, which is not owned.
    SdlRenderer(SdlPtr<SDL_Surface> surface, SdlPtr<SDL_Renderer> renderer, SDL_Window* window, int width,
                int height);

    std::unique_ptr<Texture> decodeTexture(std::span<const std::uint8_t> encoded) override;
    // Null when the size is not positive or the pixels are fewer than width x height.
    std::unique_ptr<Texture> createTexture(std::span<const std::uint8_t> rgba, int width,
                                           int height) override;
    std::unique_ptr<Texture> textureFromSurface(SDL_Surface& surface);

    int outputWidth() const override { return width_; }
    int outputHeight() const override { return height_; }

    void clear(Color color) override;
    void drawTexture(const Texture& texture, const Rect& source, const Rect& target,
                     const DrawStyle& style) override;
    void fillRect(const Rect& target, Color color, BlendMode blend = BlendMode::Alpha) override;
    void present() override;

    // What has been drawn since the last present, as RGBA32 pixels; null (and SDL's reason in
    // lastError()) when it cannot be read.
    SdlPtr<SDL_Surface> readPixels();
    // Writes what has been drawn since the last present as a PNG; false (and the reason in
    // lastError()) when it cannot, leaving a file already at the path as it was.
    bool saveScreenshot(const std::string& path);
    std::string lastError() const { return lastError_; }

    // A point of the window (0..1 across each side, as SDL's touch events give it) in the
    // renderer's pixels; the drawing keeps its size when the window is resized.
    SDL_FPoint windowToOutput(float normalizedX, float normalizedY) const;

  private:
    // The part of a copy that lands on the output, in whole source pixels; false when none does.
    bool clipToOutput(const Rect& source, const Rect& target, SDL_Rect& from, SDL_FRect& to) const;
    // A picture of one flat colour larger than a tile, kept as one tile of it; null otherwise.
    std::unique_ptr<Texture> flatTexture(SDL_Surface& surface);
    // The tile of a picture of one colour: a flat PNG known from its rows, without decoding it whole,
    // or a flat surface.
    std::unique_ptr<Texture> flatTexture(const FlatPicture& flat);
    // A large picture that is mostly see-through, kept as its cells that show something; null when
    // the cells left would hold more than half of it.
    std::unique_ptr<Texture> cellTexture(const SDL_Surface& surface, const SurfaceAlpha& alpha);
    static SDL_Rect cellArea(const SDL_Surface& surface, int column, int row);
    // Sets the texture's colour and alpha modulation and its blending for the style.
    static void applyStyle(const SdlTexture& texture, const DrawStyle& style);
    void copy(const SdlTexture& texture, const SDL_Rect& from, const SDL_FRect& to, const DrawStyle& style);
    // Fills the covered output pixels with a flat picture's colour.
    void drawFlat(const SdlTexture& texture, const SDL_Rect& from, const SDL_Rect& covered,
                  const DrawStyle& style);
    void drawCells(const SdlTexture& texture, const SDL_Rect& from, const SDL_Rect& to,
                   const DrawStyle& style);
    void drawCellsThroughScratch(const SdlTexture& texture, const SDL_Rect& from, const SDL_Rect& to,
                                 const DrawStyle& style);
    // A large turned copy on the software renderer, drawn through turnedCopy_; false when it is not
    // one, or cannot be drawn so.
    bool drawTurnedInSoftware(const SdlTexture& texture, const SDL_Rect& from, const Rect& target,
                              const DrawStyle& style, SDL_RendererFlip flip);
    void drawTurnedCells(const SdlTexture& texture, const SDL_Rect& from, const SDL_FRect& to,
                         const DrawStyle& style, SDL_RendererFlip flip);

    // The side of the tile a flat picture keeps.
    static constexpr int kFlatTile = 256;
    // The side of the cells a mostly see-through picture is cut into.
    static constexpr int kCell = 64;

    SdlPtr<SDL_Surface> surface_;  // the offscreen target; null for the window
    SdlPtr<SDL_Renderer> renderer_;
    SDL_Window* window_;  // not owned; null offscreen
    int width_;
    int height_;
    std::string lastError_;
    // Where a picture kept in cells is put together when it is scaled by an uneven factor.
    std::unique_ptr<SdlTexture> scratch_;
    // Large turned copies on SDL's software renderer; null on any other renderer, whose own turned
    // copy is kept.
    std::unique_ptr<TurnedCopy> turnedCopy_;
};

}  // namespace platform
