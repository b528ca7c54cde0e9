#pragma once

#include <cairo.h>

#include "tools/artgen/ArtRegistry.h"

namespace artgen::screens {

// The seven chapter pictures of the story, each at the three screen sizes, and the splash picture.
// Scenes are composed on a stage 480 units high whose width follows the picture's proportions; what
// matters stays in the middle 640 units, so every size shows the whole scene.
class StoryArt {
  public:
    static void add(ArtRegistry& registry);

    static void drawSplash(cairo_t* cr, int width, int height);
    static void drawChapter(cairo_t* cr, int width, int height, int chapter);
    // The museum of today with its curator, where the results screen shows the treasures found.
    static void drawMuseumInterior(cairo_t* cr, int width, int height);
};

}  // namespace artgen::screens
