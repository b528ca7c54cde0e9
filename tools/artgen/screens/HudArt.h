#pragma once

#include <cairo.h>

#include "tools/artgen/ArtRegistry.h"

namespace artgen::screens {

// The level's Hud: the icons, the boy's head and his energy bar, the on-screen controls, and the
// help picture that explains them. Each control fills the width and height it is given.
class HudArt {
  public:
    static void add(ArtRegistry& registry);

    static void drawEnemyIcon(cairo_t* cr, int width, int height);
    static void drawCoinIcon(cairo_t* cr, int width, int height);
    static void drawHeads(cairo_t* cr, int width, int height);
    static void drawEnergyBar(cairo_t* cr, int width, int height);
    static void drawJoystickBase(cairo_t* cr, int width, int height);
    static void drawKnob(cairo_t* cr, int width, int height);
    static void drawStickButton(cairo_t* cr, int width, int height);
    static void drawBagButton(cairo_t* cr, int width, int height);
    static void drawMapButton(cairo_t* cr, int width, int height);
    static void drawHelp(cairo_t* cr, int width, int height);
};

}  // namespace artgen::screens
