#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "tools/artgen/ArtRegistry.h"

namespace artgen {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Turns pictures into pixels and PNG files.
class PictureRenderer {
  public:
    // Draws one picture on a cleared ARGB surface of its size; throws naming the picture on a cairo error.
    static Surface render(const Picture& picture);
    // Draws every picture on parallel threads and writes each to outDir/<file>. Throws after all
    // threads have ended when any picture failed, naming the first failure.
    static void renderAll(const std::vector<Picture>& pictures, const std::filesystem::path& outDir);
};

}  // namespace artgen
