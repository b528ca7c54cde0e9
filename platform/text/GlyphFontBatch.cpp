/*
 * Splits the making of several fonts in two: glyphs are rendered in a task begun by the
 * constructor, and textures are made in build() on the thread that calls it. Results and requests
 * are matched by index, so their order must not change in between.
 */
#include "platform/text/GlyphFontBatch.h"

#include <stdexcept>
#include <utility>

namespace platform {

GlyphFontBatch::GlyphFontBatch(FontRasterizer& rasterizer, std::vector<Request> requests)
    : requests_(std::move(requests)) {
    // With both policies the library chooses: a new thread, or a deferred task that runs inside
    // build(). The task reads the requests through this, which holds because the batch cannot be
    // copied or moved.
    renderings_ = std::async(std::launch::async | std::launch::deferred, [&rasterizer, this] {
        std::vector<GlyphFont::Rendering> renderings;
        renderings.reserve(requests_.size());
        for (const Request& request : requests_) {
            renderings.push_back(
                GlyphFont::render(rasterizer, request.face, request.pixelSize, request.alphabet));
        }
        return renderings;
    });
}

std::vector<std::shared_ptr<GlyphFont>> GlyphFontBatch::build(Renderer& renderer) {
    if (!renderings_.valid()) {
        throw std::logic_error("the fonts of this batch were built already");
    }
    // Waits for the task and empties the future, which is how a second call is recognised.
    std::vector<GlyphFont::Rendering> renderings = renderings_.get();
    std::vector<std::shared_ptr<GlyphFont>> fonts;
    fonts.reserve(renderings.size());
    for (std::size_t i = 0; i < renderings.size(); ++i) {
        const Request& request = requests_[i];
        fonts.push_back(std::make_shared<GlyphFont>(renderer, std::move(renderings[i]), request.pixelSize,
                                                    request.lineSpacing, request.letterSpacing));
    }
    return fonts;
}

}  // namespace platform
