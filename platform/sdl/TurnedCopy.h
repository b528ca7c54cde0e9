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
// a scratch texture kept between frames, which the renderer then blends unscaled. The source's pixels
// are read back once and kept with its texture.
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
    std::optional<SDL_Rect> render(const SdlTexture& texture, const SDL_Rect& from, const SDL_Rect& to,
                                   double angle, SDL_RendererFlip flip, int width, int height,
                                   SDL_Surface* target);
    // What render() made on the scratch texture.
    const SdlTexture& scratch() const { return *scratch_; }
    // Lets the scratch go once a whole frame has passed without a turned copy.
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
    // The texture's pixels, read back through a target texture the first time they are needed; null
    // when SDL fails.
    const std::vector<Uint32>* pixelsOf(const SdlTexture& texture);
    // A texture of that access at least width x height, kept; grown (and its pixels lost) when smaller.
    bool ensure(std::unique_ptr<SdlTexture>& kept, int access, int width, int height);
    // Writes the covered pixels of the area from the first pixel on; the others see-through when
    // clearing, else left as they are.
    static void write(const SDL_Rect& area, const SDL_Rect& from, const SDL_Rect& to, const Turn& turn,
                      SDL_RendererFlip flip, const std::vector<Uint32>& source, int sourceWidth,
                      Uint32* pixels, int pitch, bool clearing);

    SDL_Renderer& renderer_;
    std::unique_ptr<SdlTexture> scratch_;
    bool usedThisFrame_ = false;
};

}  // namespace platform
