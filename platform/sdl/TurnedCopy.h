#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/sdl/SdlDeleter.h"
#include "platform/sdl/SdlTexture.h"

namespace platform {

// A turned copy for SDL's software renderer, made over the output pixels it covers only. SDL's own
// turned copy scales the whole source into a surface of the target's size and turns that into its
// bounding square, both made afresh on every copy: for a large picture turning every frame that is
// tens of megabytes mapped and dropped each frame. Here each covered output pixel is mapped back to
// the source pixel SDL's two steps pick for it (scaled nearest, then turned nearest) and written into
// a scratch texture kept between frames, which the renderer then blends unscaled.
class TurnedCopy {
  public:
    explicit TurnedCopy(SDL_Renderer& renderer);

    // Puts the source area of the texture, scaled to the target's size, mirrored as flip says and
    // turned by angle degrees clockwise about the target's centre, on the scratch texture: the output
    // pixels it covers inside width x height, from the scratch's top-left corner, see-through where the
    // picture does not reach. Or, given the renderer's own ARGB8888 target, straight onto it, leaving
    // what the picture does not reach: for a plain copy of an opaque picture, whose pixels are what
    // blending them would leave there. Returns that area of the output (empty when nothing is
    // covered), none when SDL fails.
    std::optional<SDL_Rect> render(SDL_Texture& texture, const SDL_Rect& from, const SDL_Rect& to,
                                   double angle, SDL_RendererFlip flip, int width, int height,
                                   SDL_Surface* target);
    // What render() made on the scratch texture.
    const SdlTexture& scratch() const { return *scratch_; }
    // Lets the kept textures and pixels go once a whole frame has passed without a turned copy.
    void endFrame();

  private:
    // The turn about the target's centre.
    struct Turn {
        double cosine;
        double sine;
        double centreX;
        double centreY;
    };
    // The scaled picture's pixel an output pixel shows, outside it when none.
    static SDL_Point scaledPixel(const Turn& turn, const SDL_Rect& to, int x, int y);
    // The source pixel (from the source area's corner) a pixel of the scaled picture shows.
    static SDL_Point sourcePixel(SDL_Point scaled, const SDL_Rect& from, const SDL_Rect& to,
                                 SDL_RendererFlip flip);
    // The part of the source area (from its corner) the output area shows: only that is read.
    static SDL_Rect sourcePart(const SDL_Rect& area, const SDL_Rect& from, const SDL_Rect& to,
                               const Turn& turn, SDL_RendererFlip flip);
    // Reads the source area's pixels (ARGB8888, row after row) into source_.
    bool readSource(SDL_Texture& texture, const SDL_Rect& from);
    // A texture of that access at least width x height, kept; grown (and its pixels lost) when smaller.
    bool ensure(std::unique_ptr<SdlTexture>& kept, int access, int width, int height);
    // Writes the covered pixels of the area from the first pixel on; the others see-through when
    // clearing, else left as they are.
    void write(const SDL_Rect& area, const SDL_Rect& from, const SDL_Rect& to, const SDL_Rect& part,
               const Turn& turn, SDL_RendererFlip flip, Uint32* pixels, int pitch, bool clearing) const;

    SDL_Renderer& renderer_;
    std::unique_ptr<SdlTexture> staging_;  // the source copied unscaled, to be read back
    std::vector<Uint32> source_;
    std::unique_ptr<SdlTexture> scratch_;
    bool usedThisFrame_ = false;
};

}  // namespace platform
