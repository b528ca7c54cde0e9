/*
 * Paints the backgrounds, boxes, titles, buttons and pictures of the menus, and registers each
 * with its file name and pixel size. Shapes are laid from back to front, so moving a call changes
 * what covers what. Buttons are sheets of three equal frames side by side: the registered width is
 * three times that of a frame, the painter divides it again, and a callback paints each frame for
 * the state it is handed. Some painters scale with the picture, while others keep fixed pixel
 * measures that suit the registered size.
 */
#include "tools/artgen/screens/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artgen/screens/Figures.h"
#include "tools/artgen/screens/Ink.h"
#include "tools/artgen/screens/MenuKit.h"
#include "tools/artgen/style/Noise.h"
#include "tools/artgen/style/Text.h"

namespace artgen::screens {
namespace {

constexpr int kMenuButtonWidth = 297;
constexpr int kMenuButtonHeight = 71;
// The main menu draws its buttons at 0.65 to 1.95 of their size, most often at 0.9.
constexpr double kMenuButtonScale = 1.1;
constexpr Colour kLockedDisc = Colour::hex(0x6E6E78);

// Lays boards from the top down until the height is reached, so plank must be above zero or the
// loop would not end. A height of 480 with planks of 60 gives 8 boards.
void woodPlanks(const Ink& ink, double width, double height, double plank) {
    style::Noise noise(7);
    for (double y = 0; y < height; y += plank) {
        const Colour board = palette::wood.mix(palette::darkWood, noise.between(0, 0.4));
        ink.fill(style::rect(0, y, width, plank), board);
        ink.fill(style::rect(0, y, width, plank * 0.12), board.highlight());
        ink.line({{0, y + plank}, {width, y + plank}}, palette::outline, ink.outlineWidth());
        for (int k = 0; k < 3; ++k) {
            const double gx = noise.between(0, width), gy = y + noise.between(0.3, 0.8) * plank;
            // The grain is 40 to 160 units long on a plank of 60 and scales with the plank. It may
            // start anywhere across the width, so it can run past the right edge.
            ink.line({{gx, gy}, {gx + noise.between(40, 160) * plank / 60, gy + 1}}, board.shade(),
                     ink.outlineWidth() * 0.8);
        }
    }
}

void island(const Ink& ink, double cx, double cy, double r) {
    // The corners are shares of r around the centre, so one coast serves the radii 120, 55 and 40.
    const Path coast = style::blob({{cx - r, cy + r * 0.1},
                                    {cx - r * 0.7, cy - r * 0.45},
                                    {cx - r * 0.1, cy - r * 0.55},
                                    {cx + r * 0.45, cy - r * 0.7},
                                    {cx + r, cy - r * 0.2},
                                    {cx + r * 0.8, cy + r * 0.4},
                                    {cx + r * 0.2, cy + r * 0.5},
                                    {cx - r * 0.5, cy + r * 0.55}});
    // The pale water is stroked before the sand, which then hides its inner half: at r = 120 about
    // 7 units of it remain outside the coast.
    ink.stroke(coast, Colour::hex(0x6FA9B8, 0.6), r * 0.12);
    ink.shape(coast, palette::sand, r * 0.06);
    const Path hills = style::blob({{cx - r * 0.5, cy},
                                    {cx - r * 0.2, cy - r * 0.3},
                                    {cx + r * 0.4, cy - r * 0.35},
                                    {cx + r * 0.6, cy},
                                    {cx + r * 0.1, cy + r * 0.2}});
    ink.shape(hills, palette::palm, r * 0.05);
}

}  // namespace

void MenuArt::drawMapBackground(cairo_t* cr, int width, int height) {
    // The layout is 480 units high and its width follows the picture's shape: 800 x 512 gives 750
    // units, 1136 x 640 gives 852 and 2048 x 1536 gives 640. Places across the sheet are therefore
    // worked out from w.
    const double s = height / 480.0;
    const double w = width / s;
    cairo_save(cr);
    cairo_scale(cr, s, s);
    const Ink ink(cr, 1.5);
    woodPlanks(ink, w, 480, 60);
    const double mx = 24, my = 22, mw = w - 48, mh = 436;
    style::drawPlaque(cr, mx, my, mw, mh, style::Material::Parchment, 1.5);
    // Sea hatching around the islands.
    for (double y = my + 30; y < my + mh - 20; y += 26) {
        // Rows are 26 apart, so fmod(y, 52) alternates between 0 and 26 and shifts every second
        // row: y = 52 gives 0, y = 78 gives 26. A wave is 30 wide and starts before mx + mw - 60,
        // which keeps it at least 30 units from the edge.
        for (double x = mx + 30 + std::fmod(y, 52); x < mx + mw - 60; x += 104) {
            ink.line({{x, y}, {x + 10, y - 4}, {x + 20, y}, {x + 30, y - 4}}, Colour::hex(0x5E9AA8, 0.45),
                     1.5);
        }
    }
    // The land comes after the hatching to cover the waves. Its places move with the sheet's
    // width, but the radii stay the same.
    island(ink, mx + mw * 0.72, my + mh * 0.56, 120);
    island(ink, mx + mw * 0.2, my + mh * 0.3, 55);
    island(ink, mx + mw * 0.18, my + mh * 0.78, 40);
    // The town of Velmora on the big island, and the way to the treasure.
    const Figures figures(ink);
    figures.house(mx + mw * 0.66, my + mh * 0.52, 30, 22, palette::whitewash);
    figures.house(mx + mw * 0.66 + 34, my + mh * 0.52 + 4, 26, 20, palette::whitewash);
    std::vector<std::pair<double, double>> route;
    // Eleven points run from 0.3 to 0.78 of the sheet's width. The sine stops at 0.9 of a half
    // turn, so the way dips to about 0.64 of the height and climbs back to 0.43.
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        route.push_back({mx + mw * (0.3 + 0.48 * t), my + mh * (0.34 + 0.3 * std::sin(t * M_PI * 0.9))});
    }
    // Each of the ten gaps between points gets a dash from 20% to 70% of its length, so half of it
    // stays blank. Testing i + 1 keeps route[i + 1] inside the list.
    for (std::size_t i = 0; i + 1 < route.size(); i += 1) {
        const auto a = route[i], b = route[i + 1];
        ink.line({{a.first + (b.first - a.first) * 0.2, a.second + (b.second - a.second) * 0.2},
                  {a.first + (b.first - a.first) * 0.7, a.second + (b.second - a.second) * 0.7}},
                 palette::red, 3);
    }
    const auto end = route.back();
    ink.line({{end.first - 12, end.second - 12}, {end.first + 12, end.second + 12}}, palette::red, 6);
    ink.line({{end.first + 12, end.second - 12}, {end.first - 12, end.second + 12}}, palette::red, 6);
    figures.ship(mx + mw * 0.42, my + mh * 0.8, 70, true);
    figures.ship(mx + mw * 0.1, my + mh * 0.55, 50, false, true);
    MenuKit::compassRose(ink, mx + mw - 80, my + 82, 60);
    cairo_restore(cr);
}

void MenuArt::drawBlackBox(cairo_t* cr, int width, int height) {
    const Ink ink(cr, 3);
    // The box stops 6 pixels short of the right and lower edges to leave room for this shadow,
    // which reaches 4 pixels past it on the right and 5 below.
    ink.fill(style::roundedRect(6, 8, width - 8, height - 9, 22), palette::outline.withAlpha(0.4));
    ink.flat(style::roundedRect(2, 2, width - 8, height - 8, 22), Colour::hex(0x24160E, 0.86));
    ink.stroke(style::roundedRect(12, 12, width - 28, height - 28, 14), palette::brass.withAlpha(0.9), 2.5);
    // The two loops visit the four corners. The far sides use 30 where the near ones use 24,
    // because the box ends 6 pixels before those edges.
    for (double x : {24.0, width - 30.0})
        for (double y : {24.0, height - 30.0}) MenuKit::rivet(ink, x, y, 6);
}

void MenuArt::drawBanner(cairo_t* cr, int width, int /*height*/) {
    // Only the ribbon at the top is painted: the rest stays clear over the box and the buttons.
    const Ink ink(cr, 3);
    // The ribbon spans y = 26 to 118, and the gold lines at 40 and 104 each keep 14 pixels from
    // its edges. These heights are fixed; only the width follows the picture.
    MenuKit::ribbon(ink, 40, 26, width - 80, 92, palette::ribbonRed);
    ink.line({{96, 40}, {width - 96.0, 40}}, palette::gold.withAlpha(0.8), 2.5);
    ink.line({{96, 104}, {width - 96.0, 104}}, palette::gold.withAlpha(0.8), 2.5);
    MenuKit::centredWord(cr, "Ralvoria", width / 2.0, 68,
                         {style::Face::Pieces, 66, palette::gold, palette::outline, 4}, width - 240);
    MenuKit::compassRose(ink, 74, 74, 26);
    MenuKit::compassRose(ink, width - 74, 74, 26);
}

// Paints the word once for each state of the button. The sheet's width should be a multiple of 3,
// since the frames are measured in whole pixels but the button is painted at width / 3.0. The
// lambda refers to the parameters, so it may run only while this call lasts.
void MenuArt::drawWordButtons(cairo_t* cr, int width, int height, std::string_view word, double scale) {
    style::drawButtonFrames(cr, width / 3, height, 3, [&](cairo_t* frame, ButtonState state) {
        style::drawWordButton(frame, 0, 0, width / 3.0, height, word, style::Material::Wood, scale, state);
    });
}

void MenuArt::drawShareButton(cairo_t* cr, int width, int height) {
    MenuKit::buttonSheet(cr, width / 3, height, [](const Ink& ink, double w, double h, ButtonState state) {
        style::drawPlaque(ink.cr(), 2, 4, w - 4, h - 8, style::Material::Wood, 1.2, state);
        const double dy = MenuKit::sink(state, h);
        const double cx = w / 2 - 2, cy = h / 2 + dy - 2;
        const std::pair<double, double> a{cx + 14, cy - 13}, b{cx - 14, cy}, c{cx + 14, cy + 13};
        // A dark line of 7 under a cream one of 3.5 leaves an edge of 1.75 on either side. The
        // discs come last and cover the ends and the bend.
        ink.line({a, b, c}, palette::outline, 7);
        ink.line({a, b, c}, palette::cream, 3.5);
        for (const auto& p : {a, b, c}) ink.shape(Ink::circle(p.first, p.second, 7.5), palette::cream, 2.5);
    });
}

void MenuArt::drawCloseButton(cairo_t* cr, int width, int height) {
    MenuKit::buttonSheet(cr, width / 3, height, [](const Ink& ink, double w, double h, ButtonState state) {
        const double dy = MenuKit::sink(state, h);
        const double r = w / 2 - 4, cx = w / 2, cy = h / 2 - 2 + dy;
        // A pressed button casts no shadow, so it looks pushed flat against the page.
        if (state != ButtonState::Down)
            ink.fill(Ink::circle(cx + 2, cy + 5, r), palette::outline.withAlpha(0.45));
        ink.shape(Ink::circle(cx, cy, r), style::stateColour(palette::redCoat, state), r * 0.22);
        ink.stroke(Ink::circle(cx, cy, r * 0.78), style::stateColour(palette::redCoat, state).shade(), 2);
        const double k = r * 0.4;
        for (int side : {-1, 1}) {
            ink.line({{cx - k, cy - side * k}, {cx + k, cy + side * k}}, palette::outline, 10);
            ink.line({{cx - k, cy - side * k}, {cx + k, cy + side * k}}, palette::cream, 5.5);
        }
    });
}

void MenuArt::drawChestIcon(cairo_t* cr, int width, int height) {
    const Ink ink(cr, 2);
    const double w = width, h = height;
    // Coins spilling over the open lid.
    ink.shape(style::roundedRect(w * 0.16, h * 0.06, w * 0.68, h * 0.36, 8), palette::darkWood, 3);
    // Seven coins run from 0.24 to 0.75 of the width, every second one lifted by 0.06 h. They are
    // painted between the lid and the front, so the front hides their lower parts.
    for (int i = 0; i < 7; ++i) {
        ink.shape(style::ellipse(w * (0.24 + i * 0.085), h * (0.42 - (i % 2) * 0.06), 8, 5), palette::gold,
                  2);
    }
    ink.shape(style::rect(w * 0.12, h * 0.42, w * 0.76, h * 0.52), palette::wood, 5);
    for (double x : {0.2, 0.74}) ink.flat(style::rect(w * x, h * 0.42, w * 0.06, h * 0.52), palette::brass);
    ink.flat(style::rect(w * 0.12, h * 0.42, w * 0.76, h * 0.08), palette::brass);
    ink.shape(style::roundedRect(w * 0.44, h * 0.52, w * 0.12, h * 0.18, 3), palette::gold, 2);
    ink.fill(Ink::circle(w * 0.5, h * 0.6, 2.5), palette::outline);
    ink.shape(style::polygon({{w * 0.86, h * 0.1},
                              {w * 0.89, h * 0.18},
                              {w * 0.97, h * 0.2},
                              {w * 0.89, h * 0.23},
                              {w * 0.86, h * 0.31},
                              {w * 0.83, h * 0.23},
                              {w * 0.75, h * 0.2},
                              {w * 0.83, h * 0.18}}),
              palette::white, 1);
}

void MenuArt::drawTopTenTitle(cairo_t* cr, int width, int height) {
    const Ink ink(cr, 2.5);
    MenuKit::ribbon(ink, 10, 6, width - 20, height * 0.62, palette::ribbonRed);
    MenuKit::centredWord(cr, "LAS 10 MEJORES", width / 2.0, 6 + height * 0.31,
                         {style::Face::Main, height * 0.52, palette::gold, palette::outline, 3}, width - 130);
}

void MenuArt::drawStoreLogo(cairo_t* cr, int width, int height) {
    const Ink ink(cr, 3);
    const double w = width, h = height;
    ink.fill(style::roundedRect(8, 10, w - 12, h - 12, 28), palette::outline.withAlpha(0.4));
    ink.shape(style::roundedRect(4, 4, w - 12, h - 12, 28), Colour::hex(0x1F5E7A), 8);
    ink.stroke(style::roundedRect(14, 14, w - 32, h - 32, 20), palette::gold, 3);
    // A small open book as the store's mark.
    const double bx = 80, by = h / 2 - 4;
    // The two pages mirror each other about bx and share the spine from by - 22 to by + 34. Their
    // outer edges stand 8 higher, which makes the book look open.
    ink.shape(style::polygon({{bx - 44, by - 30}, {bx, by - 22}, {bx, by + 34}, {bx - 44, by + 26}}),
              palette::cream, 3);
    ink.shape(style::polygon({{bx + 44, by - 30}, {bx, by - 22}, {bx, by + 34}, {bx + 44, by + 26}}),
              palette::cream, 3);
    for (int i = 0; i < 3; ++i) {
        ink.line({{bx - 36, by - 14 + i * 14}, {bx - 8, by - 8 + i * 14}}, palette::darkWood, 2);
        ink.line({{bx + 36, by - 14 + i * 14}, {bx + 8, by - 8 + i * 14}}, palette::darkWood, 2);
    }
    MenuKit::centredWord(cr, "DISPONIBLE EN", w / 2 + 60, h * 0.34,
                         {style::Face::Main, 30, palette::cream, palette::outline, 2}, 300);
    MenuKit::centredWord(cr, "LA TIENDA DE LIBROS", w / 2 + 60, h * 0.64,
                         {style::Face::Main, 44, palette::gold, palette::outline, 3}, 330);
}

void MenuArt::drawBookPicture(cairo_t* cr, int width, int height) {
    const Ink ink(cr, 3);
    const Figures figures(ink);
    const double w = width, h = height;
    ink.fill(style::ellipse(w * 0.5, h - 24, w * 0.44, 18), palette::outline.withAlpha(0.35));
    // The printed book, standing, with the sea and Velmora on its cover.
    const double bx = 40, by = 24, bw = 270, bh = h - 60;
    ink.shape(style::rect(bx + bw, by + 10, 22, bh - 6), palette::cream, 3);
    ink.shape(style::rect(bx, by, bw, bh), Colour::hex(0x1F4E7A), 8);
    ink.fill(style::rect(bx + 14, by + 120, bw - 28, 140), palette::sky);
    // The sea is painted over the lowest 60 of the sky's 140 units, so both end at by + 260.
    ink.fill(style::rect(bx + 14, by + 200, bw - 28, 60), palette::sea);
    figures.ship(bx + 90, by + 214, 90, true);
    figures.palm(bx + 220, by + 262, 120, -0.3);
    figures.boy(bx + 170, by + bh - 30, 110, BoyPose::Stick);
    figures.dog(bx + 80, by + bh - 26, 58, DogPose::Sitting);
    ink.stroke(style::rect(bx + 14, by + 120, bw - 28, bh - 150), palette::gold, 3);
    MenuKit::centredWord(cr, "Ralvoria", bx + bw / 2, by + 56,
                         {style::Face::Pieces, 58, palette::gold, palette::outline, 3}, bw - 40);
    MenuKit::centredWord(cr, "LA DEFENSA DE VELMORA", bx + bw / 2, by + 100,
                         {style::Face::Main, 20, palette::cream, palette::outline, 0}, bw - 40);
    // The same book on a tablet.
    const double tx = 340, ty = 60, tw = 240, th = h - 110;
    ink.shape(style::roundedRect(tx, ty, tw, th, 22), Colour::hex(0x2B2B30), 8);
    ink.fill(style::rect(tx + 16, ty + 26, tw - 32, th - 52), Colour::hex(0x1F4E7A));
    // The sky and the sea below it both end at ty + th - 50: 110 + th - 160 and 180 + th - 230
    // come to the same. If a top moves, its height has to change with it.
    ink.fill(style::rect(tx + 26, ty + 110, tw - 52, th - 160), palette::sky);
    ink.fill(style::rect(tx + 26, ty + 180, tw - 52, th - 230), palette::sea);
    figures.ship(tx + 90, ty + 196, 70, true);
    figures.boy(tx + 150, ty + th - 44, 90, BoyPose::Stick);
    MenuKit::centredWord(cr, "Ralvoria", tx + tw / 2, ty + 66,
                         {style::Face::Pieces, 44, palette::gold, palette::outline, 2.5}, tw - 60);
    ink.fill(Ink::circle(tx + tw / 2, ty + th - 13, 6), Colour::hex(0x55555C));
}

void MenuArt::drawLevelsBackground(cairo_t* cr, int width, int height) {
    // Rays around a compass rose: the picture turns all the time, so it is round in spirit and
    // covers the whole square.
    const double cx = width / 2.0, cy = height / 2.0, r = width * 0.75;
    const Ink ink(cr, 3);
    // An even number keeps the two colours alternating all the way round, as ray 23 lies beside
    // ray 0.
    const int rays = 24;
    for (int i = 0; i < rays; ++i) {
        const double a0 = 2 * M_PI * i / rays, a1 = 2 * M_PI * (i + 1) / rays;
        ink.fill(style::polygon({{cx, cy},
                                 {cx + std::cos(a0) * r, cy + std::sin(a0) * r},
                                 {cx + std::cos(a1) * r, cy + std::sin(a1) * r}}),
                 Colour::hex(i % 2 ? 0x037997 : 0x0A8FAF));
    }
    for (int ring = 1; ring <= 3; ++ring) {
        ink.stroke(Ink::circle(cx, cy, width * 0.16 * ring), Colour::hex(0x7FD6E0, 0.35), 3);
    }
    MenuKit::compassRose(ink, cx, cy, width * 0.14);
}

void MenuArt::drawLevelsCharacters(cairo_t* cr, int width, int height) {
    const double k = width / 200.0;
    const Ink ink(cr, 2 * k);
    const Figures figures(ink);
    const double cx = width / 2.0, cy = height / 2.0;
    ink.shape(Ink::circle(cx, cy, width * 0.47), palette::parchment, 8);
    ink.stroke(Ink::circle(cx, cy, width * 0.42), palette::brass, 3);
    cairo_save(cr);
    // The clip follows the middle of the brass ring painted above, so the figures can overlap the
    // inner half of its line but not pass it. The path is cleared first because cairo_clip() uses
    // all of it.
    cairo_new_path(cr);
    Ink::circle(cx, cy, width * 0.42)(cr);
    cairo_clip(cr);
    // The figures overlap, so they go from back to front: the redcoat, the boy, then the dog.
    figures.redcoat(cx + 50 * k, cy + 72 * k, 116 * k, true);
    figures.boy(cx - 30 * k, cy + 84 * k, 140 * k, BoyPose::Stick);
    figures.dog(cx + 12 * k, cy + 92 * k, 54 * k, DogPose::Barking);
    cairo_restore(cr);
}

void MenuArt::drawLevelButton(cairo_t* cr, int width, int height, int level, bool locked) {
    MenuKit::buttonSheet(
        cr, width / 3, height, [level, locked](const Ink& ink, double w, double h, ButtonState state) {
            const double dy = MenuKit::sink(state, h);
            // The shorter side sets the radius: 110 x 101 gives 45.5. With the centre raised by 2,
            // the shadow ends at 48.5 + 5 + 45.5 = 99 when dy is 0, just inside the frame.
            const double cx = w / 2, cy = h / 2 - 2 + dy, r = std::min(w, h) / 2 - 5;
            if (state != ButtonState::Down)
                ink.fill(Ink::circle(cx + 2, cy + 5, r), palette::outline.withAlpha(0.45));
            ink.shape(Ink::circle(cx, cy, r), style::stateColour(palette::brass, state), r * 0.15);
            ink.shape(Ink::circle(cx, cy, r * 0.78),
                      style::stateColour(locked ? kLockedDisc : palette::wood, state), r * 0.12);
            MenuKit::centredWord(ink.cr(), std::to_string(level), cx, cy - r * 0.08,
                                 {style::Face::Pieces, r * 1.05, palette::cream, palette::outline, 2.5});
            MenuKit::centredWord(ink.cr(), "NIVEL", cx, cy + r * 0.55,
                                 {style::Face::Main, r * 0.3, palette::cream, palette::outline, 1.5});
            if (locked) {
                // The padlock sits at the upper right of the disc. Its place follows r but its
                // size is in fixed pixels. The body comes after the shackle and hides its lower
                // part from ly - 8 down.
                const double lx = cx + r * 0.62, ly = cy - r * 0.42;
                ink.stroke(style::roundedRect(lx - 9, ly - 20, 18, 22, 8), palette::outline, 7);
                ink.stroke(style::roundedRect(lx - 9, ly - 20, 18, 22, 8), Colour::hex(0xB0B0B8), 3.5);
                ink.shape(style::roundedRect(lx - 15, ly - 8, 30, 24, 4), palette::gold, 3);
                ink.fill(Ink::circle(lx, ly + 2, 3), palette::outline);
            }
        });
}

void MenuArt::add(ArtRegistry& registry) {
    registry.add({"img/final_back_x1.png", 800, 512, drawMapBackground});
    registry.add({"img/final_back.png", 1136, 640, drawMapBackground});
    registry.add({"img/final_back_x2.png", 2048, 1536, drawMapBackground});
    registry.add({"img/backBox.png", 311, 417, drawBlackBox});
    registry.add({"img/banner.png", 629, 619, drawBanner});
    const std::pair<const char*, const char*> buttons[] = {{"img/jugar_btn.png", "JUGAR"},
                                                           {"img/clasificacion_btn.png", "CLASIFICACIÓN"},
                                                           {"img/historia_btn.png", "HISTORIA"},
                                                           {"img/creditos_btn.png", "CRÉDITOS"},
                                                           {"img/ellibro_btn.png", "EL LIBRO"}};
    for (const auto& [file, buttonWord] : buttons) {
        // Before C++20 a lambda could not capture a structured binding, and a plain copy works
        // either way. It points to a string literal, so it stays valid after the table is gone.
        const char* word = buttonWord;
        registry.add({file, kMenuButtonWidth * 3, kMenuButtonHeight, [word](cairo_t* cr, int w, int h) {
                          drawWordButtons(cr, w, h, word, kMenuButtonScale);
                      }});
    }
    // The exit plaque is drawn at the middle size's line weight at 38 pixels high.
    auto exitSheet = [](cairo_t* cr, int w, int h) { drawWordButtons(cr, w, h, "SALIR", h / 38.0); };
    registry.add({"img/salir_btn_x1.png", 133 * 3, 38, exitSheet});
    registry.add({"img/salir_btn_x2.png", 309 * 3, 88, exitSheet});
    registry.add({"img/share_btn.png", 85 * 3, 71, drawShareButton});
    registry.add({"img/x_btn.png", 59 * 3, 66, drawCloseButton});
    registry.add({"img/cofre_icon.png", 103, 73, drawChestIcon});
    registry.add({"img/las10mejores.png", 483, 70, drawTopTenTitle});
    registry.add({"img/tienda_logo.png", 485, 154, drawStoreLogo});
    registry.add({"img/grafico_libro.png", 611, 427, drawBookPicture});
    registry.add({"img/nivBG_0001.png", 880, 880, drawLevelsBackground});
    registry.add({"img/char_0026.png", 200, 200, drawLevelsCharacters});
    // Level 1 gets the open button, levels 2 and 3 the locked one. The level is captured by value
    // because the loop variable changes and then goes away.
    for (int level = 1; level <= 3; ++level) {
        registry.add({"img/lv" + std::to_string(level) + ".png", 110 * 3, 101,
                      [level](cairo_t* cr, int w, int h) { drawLevelButton(cr, w, h, level, level > 1); }});
    }
}

}  // namespace artgen::screens
