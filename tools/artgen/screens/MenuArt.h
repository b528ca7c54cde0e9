#pragma once

#include <cairo.h>

#include <string_view>
#include <vector>

#include "tools/artgen/ArtRegistry.h"

namespace artgen::screens {

// The pictures of the main menu and the pages around it: the map background, the black box and the
// banner, the plaques of the buttons, the ranking, the book page and the level select.
class MenuArt {
  public:
    static void add(ArtRegistry& registry);

    // A box of a picture, in its pixels.
    struct Box {
        double left, top, right, bottom;
    };

    // The sea chart on wood behind the menus and the results screen, with deep water under the boxes.
    static void drawMapBackground(cairo_t* cr, int width, int height, const std::vector<Box>& deepBoxes);
    static void drawBlackBox(cairo_t* cr, int width, int height);
    static void drawBanner(cairo_t* cr, int width, int height);
    // A sheet of three plaques carrying the word; scale is the line weight against the middle size.
    static void drawWordButtons(cairo_t* cr, int width, int height, std::string_view word, double scale);
    static void drawShareButton(cairo_t* cr, int width, int height);
    static void drawCloseButton(cairo_t* cr, int width, int height);
    static void drawChestIcon(cairo_t* cr, int width, int height);
    static void drawTopTenTitle(cairo_t* cr, int width, int height);
    static void drawStoreLogo(cairo_t* cr, int width, int height);
    static void drawBookPicture(cairo_t* cr, int width, int height);
    static void drawLevelsBackground(cairo_t* cr, int width, int height);
    static void drawLevelsCharacters(cairo_t* cr, int width, int height);
    static void drawLevelButton(cairo_t* cr, int width, int height, int level, bool locked);
};

}  // namespace artgen::screens
