#pragma once

#include <cairo.h>

#include "tools/artgen/ArtRegistry.h"

namespace artgen::screens {

// The pictures of the end of a level: the win and loss pictures, the results screen with its museum
// view, the message box and the bag.
class ResultsArt {
  public:
    static void add(ArtRegistry& registry);

    static void drawEndPicture(cairo_t* cr, int width, int height, bool won);
    static void drawSpeechBubble(cairo_t* cr, int width, int height);
    static void drawTreasureBanner(cairo_t* cr, int width, int height);
    static void drawScoreTitle(cairo_t* cr, int width, int height);
    // The panel left of the counts; rowCentres are the heights of the coins, captures and boss rows.
    static void drawScorePanel(cairo_t* cr, int width, int height, const double rowCentres[3]);
    static void drawMessageBox(cairo_t* cr, int width, int height);
    static void drawBag(cairo_t* cr, int width, int height);
    static void drawBossMark(cairo_t* cr, int width, int height, bool silhouette);
};

}  // namespace artgen::screens
