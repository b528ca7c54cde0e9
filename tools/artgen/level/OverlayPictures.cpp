#include "tools/artgen/level/LevelPictures.h"
#include "tools/artgen/style/Palette.h"

namespace artgen::level {

// The veil behind the help picture: drawn unscaled and centred, so it is as large as the largest screen,
// a deep sea-blue dusk that dims the frozen level while the controls are explained.
void addOverlayPictures(ArtRegistry& registry) {
    registry.add({"img/fade.png", 2732, 2048, [](cairo_t* cr, int, int) {
                      style::palette::deepSea.shade(0.6).withAlpha(0.72).use(cr);
                      cairo_paint(cr);
                  }});
}

}  // namespace artgen::level
