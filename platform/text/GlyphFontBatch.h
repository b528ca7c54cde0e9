#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/text/GlyphFont.h"

namespace platform {

// Renders the glyphs of several fonts, and packs them into their atlases' pixels, on a worker thread
// while the caller goes on with other work (the title screen reads its splash meanwhile); build()
// waits for them and makes the fonts, whose atlases are textures of the caller's renderer. Until build()
// returns (or the batch is destroyed) the rasterizer belongs to the worker: nothing else may use it, nor the
// font library under it.
class GlyphFontBatch {
  public:
    struct Request {
        std::span<const std::uint8_t> face;  // must outlive the batch
        int pixelSize = 0;
        std::u32string alphabet;
        int lineSpacing = 0;
        int letterSpacing = 0;
    };

    // Renders on the calling thread instead when no thread can be started.
    GlyphFontBatch(FontRasterizer& rasterizer, std::vector<Request> requests);
    GlyphFontBatch(const GlyphFontBatch&) = delete;
    GlyphFontBatch& operator=(const GlyphFontBatch&) = delete;

    // The fonts in the order of the requests; once only.
    std::vector<std::shared_ptr<GlyphFont>> build(Renderer& renderer);

  private:
    std::vector<Request> requests_;
    // Declared after what the worker reads: its destruction waits for the worker.
    std::future<std::vector<GlyphFont::Rendering>> renderings_;
};

}  // namespace platform
