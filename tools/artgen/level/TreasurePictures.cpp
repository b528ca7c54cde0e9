/*
 * Registers the pictures of the treasures lying on the map and of their buttons, which hold three
 * states side by side. Both kinds leave the object itself to drawTreasure() and add what surrounds
 * it: a shadow and glint on the ground, or a card, a hover ring and a sinking movement on a
 * button. The two tables in addTreasurePictures() decide which treasure gets which files. Each
 * entry becomes a lambda holding its own copies of treasure and size, since the painting happens
 * after the tables are gone.
 */
#include <string>
#include <vector>

#include "tools/artgen/level/LevelPictures.h"
#include "tools/artgen/level/Treasures.h"
#include "tools/artgen/style/Palette.h"
#include "tools/artgen/style/Plaque.h"
#include "tools/artgen/style/Shapes.h"

namespace artgen::level {
namespace {

using namespace style;

// A four-pointed glint, the mark of a thing worth picking up.
void glint(cairo_t* cr, double cx, double cy, double r) {
    // Points alternate between distance r on the axes and a quarter of r on both axes, which pulls
    // the sides in to make a star. With r 5 the inner corners lie 1.25 from the centre lines.
    fillFlat(cr,
             polygon({{cx, cy - r},
                      {cx + r * 0.25, cy - r * 0.25},
                      {cx + r, cy},
                      {cx + r * 0.25, cy + r * 0.25},
                      {cx, cy + r},
                      {cx - r * 0.25, cy + r * 0.25},
                      {cx - r, cy},
                      {cx - r * 0.25, cy - r * 0.25}}),
             palette::white);
}

void drawOnTheGround(cairo_t* cr, Treasure treasure, int width, int height) {
    // The shadow goes first so that the treasure lies on it. The glint comes last, in the top
    // right corner, and the stick goes without one.
    groundShadow(cr, width / 2.0, height - 7, width * 0.36, 5);
    drawTreasure(cr, treasure, 3, 2, width - 6, height - 6, 1);
    if (treasure != Treasure::Palo) glint(cr, width - 9, 8, 5);
}

// The button: a parchment card in a brass rim carrying the object; hover glows, pressed sinks.
void drawButton(cairo_t* cr, Treasure treasure, int frameWidth, int frameHeight, ButtonState state) {
    // Gives 0.5 for the 42 high button and about 1.14 for the 96 high one.
    const double scale = frameHeight / 84.0;
    drawPlaque(cr, 0, 0, frameWidth, frameHeight, Material::Parchment, scale * 1.4, state);
    // The object sinks by at least one whole pixel: 1 on the small button, about 2.3 on the large
    // one.
    const double press = state == ButtonState::Down ? std::max(1.0, scale * 2) : 0;
    if (state == ButtonState::Hover) {
        strokePath(
            cr,
            roundedRect(2.5 * scale, 2.5 * scale, frameWidth - 5 * scale, frameHeight - 5 * scale, 8 * scale),
            2.5 * scale, palette::gold.withAlpha(0.9));
    }
    const double inset = frameHeight * 0.12;
    // Pressing moves the box down without resizing it, so the object keeps its size in all three
    // states.
    drawTreasure(cr, treasure, inset, inset + press, frameWidth - 2 * inset, frameHeight - 2 * inset,
                 std::max(1.0, 2 * scale));
}

struct ButtonFiles {
    Treasure treasure;
    const char* small;
    const char* large;
};

}  // namespace

void addTreasurePictures(ArtRegistry& registry) {
    const std::vector<std::pair<Treasure, const char*>> onTheMap{
        {Treasure::Palo, "palo"},         {Treasure::Hacha, "hacha"},         {Treasure::Espadin, "espadin"},
        {Treasure::Pistolon, "pistolon"}, {Treasure::Reloj, "relojbolsillo"}, {Treasure::Sable, "sable"},
        {Treasure::Botella, "botella"},   {Treasure::Jarron, "jarron"},
    };
    for (const auto& [mapTreasure, stem] : onTheMap) {
        // A plain local that the lambda copies; a reference into onTheMap would dangle once this
        // function returns.
        const Treasure treasure = mapTreasure;
        registry.add({std::string("img/") + stem + ".png", 55, 42,
                      [treasure](cairo_t* cr, int w, int h) { drawOnTheGround(cr, treasure, w, h); }});
    }

    // The file stems are not uniform: the last two small ones end in _x1. Palo has no button,
    // while Llave, Movil and Plano have buttons but no map picture.
    const std::vector<ButtonFiles> buttons{
        {Treasure::Hacha, "hacha_btn", "hacha_btn_x2"},
        {Treasure::Espadin, "espadin_btn", "espadin_btn_x2"},
        {Treasure::Llave, "llave_btn", "llave_btn_x2"},
        {Treasure::Movil, "movil_btn", "movil_btn_x2"},
        {Treasure::Pistolon, "pistolon_btn", "pistolon_btn_x2"},
        {Treasure::Plano, "plano_btn", "plano_btn_x2"},
        {Treasure::Reloj, "relojbolsillo_btn", "relojbolsillo_btn_x2"},
        {Treasure::Sable, "sable_btn", "sable_btn_x2"},
        {Treasure::Botella, "botella_btn_x1", "botella_btn_x2"},
        {Treasure::Jarron, "jarron_btn_x1", "jarron_btn_x2"},
    };
    for (const auto& button : buttons) {
        for (const auto& [stem, frameWidth, frameHeight] :
             {std::tuple{button.small, 55, 42}, std::tuple{button.large, 126, 96}}) {
            const Treasure treasure = button.treasure;
            const int fw = frameWidth, fh = frameHeight;
            // The picture is three frames wide, 165 x 42 or 378 x 96, and the 3 passed to
            // drawButtonFrames() has to agree with that width.
            registry.add(
                {std::string("img/") + stem + ".png", fw * 3, fh, [treasure, fw, fh](cairo_t* cr, int, int) {
                     drawButtonFrames(cr, fw, fh, 3, [&](cairo_t* frame, ButtonState state) {
                         drawButton(frame, treasure, fw, fh, state);
                     });
                 }});
        }
    }
}

}  // namespace artgen::level
