/*
 * Paints the menu, results and level-choice pictures with cairo and pairs them in add with a file
 * name and a size in pixels. Plain pictures and three-frame button sheets share the same pens and
 * figures, and later shapes cover earlier ones, so the order of the calls within a drawing
 * matters. The results chart is the involved one: add holds the boxes where text will be written,
 * drawMapBackground turns them from pixels into chart units, and openSeaCoast shapes the dark
 * water around them. A button sheet holds its frames side by side, so its registered width is
 * three times that of one frame.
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

// The size of one frame; add registers the sheet three times as wide, 891 by 71.
constexpr int kMenuButtonWidth = 297;
constexpr int kMenuButtonHeight = 71;
// The main menu draws its buttons at 0.65 to 1.95 of their size, most often at 0.9.
constexpr double kMenuButtonScale = 1.1;
// Takes the place of the wood on the inner disc of a locked level's button.
constexpr Colour kLockedDisc = Colour::hex(0x6E6E78);
// Partly transparent, so the parchment and hatching under the shallows still show through.
constexpr Colour kShallows = Colour::hex(0x6FA9B8, 0.6);
constexpr Colour kHatching = Colour::hex(0x5E9AA8, 0.45);
// How far the deep water's coast keeps from the counts, and how its coast runs, in the chart's units.
constexpr double kDeepMargin = 16;
// The width left to see outside the coast. The stroke is made twice as wide, because its inner
// half disappears under the deep water.
constexpr double kShallowsWidth = 5;
// Serves twice: as the least distance between points along a long edge of the coast, and as how
// far the sea runs past the chart's top and right edges so that its coast there is cut off by the
// clip.
constexpr double kCoastStep = 36;
// The greatest outward push on a coast point; the least is zero.
constexpr double kCoastBulge = 16;
// The chart's frame: its outline and rims, which the open sea runs under.
constexpr double kFrameRim = 6;

// Lays boards from the top until height is covered, so plank must be greater than zero or the loop
// never ends. A height of 480 with planks of 60 gives eight boards; a height that is no multiple
// of plank lets the last board run past the bottom.
void woodPlanks(const Ink& ink, double width, double height, double plank) {
    style::Noise noise(7);
    for (double y = 0; y < height; y += plank) {
        const Colour board = palette::wood.mix(palette::darkWood, noise.between(0, 0.4));
        ink.fill(style::rect(0, y, width, plank), board);
        ink.fill(style::rect(0, y, width, plank * 0.12), board.highlight());
        ink.line({{0, y + plank}, {width, y + plank}}, palette::outline, ink.outlineWidth());
        // The grain starts between 0.3 and 0.8 of the way down the board, clear of the highlight
        // in its top 0.12 and of the seam below. Its length follows the plank: 40 to 160 units for
        // a plank of 60.
        for (int k = 0; k < 3; ++k) {
            const double gx = noise.between(0, width), gy = y + noise.between(0.3, 0.8) * plank;
            ink.line({{gx, gy}, {gx + noise.between(40, 160) * plank / 60, gy + 1}}, board.shade(),
                     ink.outlineWidth() * 0.8);
        }
    }
}

// All measures are shares of r, so one outline serves every size. The coast's points reach r to
// either side of the centre but only 0.7 r up and 0.55 r down, which makes the island wider than
// tall.
void island(const Ink& ink, double cx, double cy, double r) {
    const Path coast = style::blob({{cx - r, cy + r * 0.1},
                                    {cx - r * 0.7, cy - r * 0.45},
                                    {cx - r * 0.1, cy - r * 0.55},
                                    {cx + r * 0.45, cy - r * 0.7},
                                    {cx + r, cy - r * 0.2},
                                    {cx + r * 0.8, cy + r * 0.4},
                                    {cx + r * 0.2, cy + r * 0.5},
                                    {cx - r * 0.5, cy + r * 0.55}});
    // Stroked before the sand, which then hides the inner half: with r at 100 the line is 12 wide
    // and about 6 of it shows as shallow water.
    ink.stroke(coast, kShallows, r * 0.12);
    ink.shape(coast, palette::sand, r * 0.06);
    const Path hills = style::blob({{cx - r * 0.5, cy},
                                    {cx - r * 0.2, cy - r * 0.3},
                                    {cx + r * 0.4, cy - r * 0.35},
                                    {cx + r * 0.6, cy},
                                    {cx + r * 0.1, cy + r * 0.2}});
    ink.shape(hills, palette::palm, r * 0.05);
}

// The chart's plaque on the wood, in the picture's units (480 high).
struct Chart {
    double x, y, w, h;
    // Turns a share of the chart into a position, 0 being the left edge and 1 the right. Placing
    // things by share lets one layout fit charts of different widths.
    double atX(double share) const { return x + w * share; }
    double atY(double share) const { return y + h * share; }
};

// Covers the whole chart with small wave marks. It has to run before the sea and the islands,
// which paint over the marks they do not need.
void seaHatching(const Ink& ink, const Chart& chart) {
    for (double y = chart.y + 30; y < chart.y + chart.h - 20; y += 26) {
        // The fmod term shifts every second row: with the chart's top at 22 the rows lie at 52,
        // 78, 104 and so on, giving shifts of 0, 26, 0. A mark is 30 wide, so stopping 60 short of
        // the right edge leaves at least 30 free.
        for (double x = chart.x + 30 + std::fmod(y, 52); x < chart.x + chart.w - 60; x += 104) {
            ink.line({{x, y}, {x + 10, y - 4}, {x + 20, y}, {x + 30, y - 4}}, kHatching, 1.5);
        }
    }
}

// The coast of the open sea that runs off the chart's top right corner and reaches over every box
// (in the chart's units), kept at least kDeepMargin clear of them: the hull of the boxes and the
// corner, its coast swelling out in a few wide bays.
Path openSeaCoast(const std::vector<MenuArt::Box>& boxes, const Chart& chart) {
    // These start at the chart's top right corner and are pushed left and down by the boxes. With
    // no boxes they stay there, and the three points added below form a small triangle that lies
    // outside the chart.
    double left = chart.x + chart.w, bottom = chart.y;
    std::vector<std::pair<double, double>> corners;
    for (const MenuArt::Box& box : boxes) {
        left = std::min(left, box.left - kDeepMargin);
        bottom = std::max(bottom, box.bottom + kDeepMargin);
        // All four corners of the widened box go in, and the hull later drops those that do not
        // shape the outline.
        for (double x : {box.left - kDeepMargin, box.right + kDeepMargin})
            for (double y : {box.top - kDeepMargin, box.bottom + kDeepMargin}) corners.push_back({x, y});
    }
    const double beyondRight = chart.x + chart.w + kCoastStep, beyondTop = chart.y - kCoastStep;
    // Ties the boxes to the corner of the chart. For the 800 by 512 picture the chart ends at x
    // 726 and the two boxes give a left of 355.25 and a bottom of about 272, so the points are
    // (355.25, -14), (762, -14) and (762, 272).
    corners.insert(corners.end(), {{left, beyondTop}, {beyondRight, beyondTop}, {beyondRight, bottom}});
    const auto hull = style::convexHull(std::move(corners));
    // The mean of the hull's corners lies inside the hull, so the distance from it to a point on
    // the edge is not zero and the division by away below is sound.
    double cx = 0, cy = 0;
    for (const auto& [x, y] : hull) {
        cx += x / static_cast<double>(hull.size());
        cy += y / static_cast<double>(hull.size());
    }
    std::vector<std::pair<double, double>> coast;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const auto [ax, ay] = hull[i];
        const auto [bx, by] = hull[(i + 1) % hull.size()];
        // Rounding down keeps the pieces at least kCoastStep long: an edge of 100 gives two pieces
        // of 50. The lower limit of one matters for edges shorter than 36, which would otherwise
        // give no steps and lose their starting corner.
        const int steps = std::max(1, static_cast<int>(std::hypot(bx - ax, by - ay) / kCoastStep));
        // The end of the edge is left out because the next edge starts with it; including it would
        // put the same point on the coast twice.
        for (int k = 0; k < steps; ++k) {
            const double px = ax + (bx - ax) * k / steps, py = ay + (by - ay) * k / steps;
            const double away = std::hypot(px - cx, py - cy);
            // The sine goes through five waves around the centre, which makes the bays. Moved into
            // the range 0 to 1 it gives a push of 0 to 16 units, always away from the centre; a
            // plain sine would also pull points inward and eat into the margin around the boxes.
            const double bulge = kCoastBulge * (0.5 + 0.5 * std::sin(std::atan2(py - cy, px - cx) * 5 + 0.7));
            coast.push_back({px + (px - cx) / away * bulge, py + (py - cy) / away * bulge});
        }
    }
    return style::blob(std::move(coast));
}

// The open sea on the chart, dark and calm, where the results screen writes its counts; it runs
// under the chart's frame.
void openSea(const Ink& ink, const std::vector<MenuArt::Box>& boxes, const Chart& chart) {
    // A cairo clip can only be narrowed, so the save and restore around it are what let the later
    // drawing reach the whole picture again.
    cairo_save(ink.cr());
    // Clears whatever path is still on the context, since cairo_clip uses the whole current path
    // and leftovers would become part of the clip.
    cairo_new_path(ink.cr());
    style::roundedRect(chart.x + kFrameRim, chart.y + kFrameRim, chart.w - 2 * kFrameRim,
                       chart.h - 2 * kFrameRim, kFrameRim)(ink.cr());
    cairo_clip(ink.cr());
    const Path coast = openSeaCoast(boxes, chart);
    // The shallows go under the deep water. In the other order their inner half would lie as a
    // pale band over the dark sea.
    ink.stroke(coast, kShallows, 2 * kShallowsWidth);
    ink.shape(coast, palette::deepSea, 5);
    cairo_restore(ink.cr());
}

}  // namespace

// Works in units where the picture is 480 high, so one layout serves every size: 800 by 512 has a
// scale of 1.067 and is 750 units wide, 2048 by 1536 has a scale of 3.2 and is 640 wide. The boxes
// arrive in the picture's pixels and must be divided by the same scale, or the water would miss
// the counts.
void MenuArt::drawMapBackground(cairo_t* cr, int width, int height, const std::vector<Box>& deepBoxes) {
    const double s = height / 480.0;
    const double w = width / s;
    std::vector<Box> deep;
    for (const Box& box : deepBoxes)
        deep.push_back({box.left / s, box.top / s, box.right / s, box.bottom / s});
    cairo_save(cr);
    cairo_scale(cr, s, s);
    const Ink ink(cr, 1.5);
    // The layers go from back to front: wood, parchment, hatching, deep water, then the islands
    // and what stands on them.
    woodPlanks(ink, w, 480, 60);
    const Chart chart{24, 22, w - 48, 436};
    style::drawPlaque(cr, chart.x, chart.y, chart.w, chart.h, style::Material::Parchment, 1.5);
    seaHatching(ink, chart);
    openSea(ink, deep, chart);
    // The town of Velmora on the big island below the deep water, two small islands and the
    // compass on the left, and the way from the ship to the treasure.
    const Figures figures(ink);
    island(ink, chart.atX(0.7), chart.atY(0.86), 100);
    island(ink, chart.atX(0.13), chart.atY(0.42), 44);
    island(ink, chart.atX(0.22), chart.atY(0.9), 34);
    figures.house(chart.atX(0.64), chart.atY(0.83), 30, 22, palette::whitewash);
    figures.house(chart.atX(0.64) + 34, chart.atY(0.83) + 4, 26, 20, palette::whitewash);
    std::vector<std::pair<double, double>> route;
    // Eleven points from 0.3 to 0.78 of the width. The half sine is zero at both ends and y grows
    // downward, so the way sags from 0.7 of the height to 0.82 in the middle and comes back up.
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        route.push_back({chart.atX(0.3 + 0.48 * t), chart.atY(0.7 + 0.12 * std::sin(t * M_PI))});
    }
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const auto a = route[i], b = route[i + 1];
        // Paints the stretch from 20 to 70 percent of each step, so dash and gap are equally long
        // and the line has ten dashes.
        ink.line({{a.first + (b.first - a.first) * 0.2, a.second + (b.second - a.second) * 0.2},
                  {a.first + (b.first - a.first) * 0.7, a.second + (b.second - a.second) * 0.7}},
                 palette::red, 3);
    }
    // The cross marks the last point of the route, so it follows when the route's formula changes.
    const auto end = route.back();
    ink.line({{end.first - 12, end.second - 12}, {end.first + 12, end.second + 12}}, palette::red, 6);
    ink.line({{end.first + 12, end.second - 12}, {end.first - 12, end.second + 12}}, palette::red, 6);
    // Comes after the route so that the ship covers its beginning.
    figures.ship(chart.atX(0.3), chart.atY(0.72), 60, true);
    figures.ship(chart.x + 56, chart.atY(0.61), 44, false, true);
    MenuKit::compassRose(ink, chart.x + 52, chart.y + 62, 38);
    cairo_restore(cr);
}

void MenuArt::drawBlackBox(cairo_t* cr, int width, int height) {
    const Ink ink(cr, 3);
    // The shadow reaches 4 pixels further right and 5 further down than the panel, and stays
    // inside the picture. The panel on top of it is slightly transparent, so both tint what lies
    // behind the box.
    ink.fill(style::roundedRect(6, 8, width - 8, height - 9, 22), palette::outline.withAlpha(0.4));
    ink.flat(style::roundedRect(2, 2, width - 8, height - 8, 22), Colour::hex(0x24160E, 0.86));
    ink.stroke(style::roundedRect(12, 12, width - 28, height - 28, 14), palette::brass.withAlpha(0.9), 2.5);
    for (double x : {24.0, width - 30.0})
        for (double y : {24.0, height - 30.0}) MenuKit::rivet(ink, x, y, 6);
}

void MenuArt::drawBanner(cairo_t* cr, int width, int /*height*/) {
    // Only the ribbon at the top is painted: the rest stays clear over the box and the buttons.
    const Ink ink(cr, 3);
    MenuKit::ribbon(ink, 40, 26, width - 80, 92, palette::ribbonRed);
    // The two gold lines lie 14 inside the ribbon, which runs from 26 to 118. Moving or resizing
    // the ribbon means moving these and the word's centre by hand.
    ink.line({{96, 40}, {width - 96.0, 40}}, palette::gold.withAlpha(0.8), 2.5);
    ink.line({{96, 104}, {width - 96.0, 104}}, palette::gold.withAlpha(0.8), 2.5);
    MenuKit::centredWord(cr, "Ralvoria", width / 2.0, 68,
                         {style::Face::Pieces, 66, palette::gold, palette::outline, 4}, width - 240);
    MenuKit::compassRose(ink, 74, 74, 26);
    MenuKit::compassRose(ink, width - 74, 74, 26);
}

// The frame width is a whole-number division while the plaque's is not, so width should be a
// multiple of three; otherwise the plaque is a little wider than its frame.
void MenuArt::drawWordButtons(cairo_t* cr, int width, int height, std::string_view word, double scale) {
    style::drawButtonFrames(cr, width / 3, height, 3, [&](cairo_t* frame, ButtonState state) {
        style::drawWordButton(frame, 0, 0, width / 3.0, height, word, style::Material::Wood, scale, state);
    });
}

void MenuArt::drawShareButton(cairo_t* cr, int width, int height) {
    MenuKit::buttonSheet(cr, width / 3, height, [](const Ink& ink, double w, double h, ButtonState state) {
        style::drawPlaque(ink.cr(), 2, 4, w - 4, h - 8, style::Material::Wood, 1.2, state);
        // The offset for the button's state is added to the icon's centre, so all its parts move
        // together.
        const double dy = MenuKit::sink(state, h);
        const double cx = w / 2 - 2, cy = h / 2 + dy - 2;
        const std::pair<double, double> a{cx + 14, cy - 13}, b{cx - 14, cy}, c{cx + 14, cy + 13};
        // The dark line goes first and the cream one, half as wide, on top, which leaves an edge
        // of 1.75 on each side. The discs follow to cover the corner and ends of the line.
        ink.line({a, b, c}, palette::outline, 7);
        ink.line({a, b, c}, palette::cream, 3.5);
        for (const auto& p : {a, b, c}) ink.shape(Ink::circle(p.first, p.second, 7.5), palette::cream, 2.5);
    });
}

void MenuArt::drawCloseButton(cairo_t* cr, int width, int height) {
    MenuKit::buttonSheet(cr, width / 3, height, [](const Ink& ink, double w, double h, ButtonState state) {
        const double dy = MenuKit::sink(state, h);
        // The radius comes from the frame's width alone, so the frame must not be lower than it is
        // wide. A frame of 59 by 66 gives 25.5, which leaves room for the shadow's offset of 2 and
        // 5.
        const double r = w / 2 - 4, cx = w / 2, cy = h / 2 - 2 + dy;
        // A pressed button has no shadow, so it looks pushed onto the surface.
        if (state != ButtonState::Down)
            ink.fill(Ink::circle(cx + 2, cy + 5, r), palette::outline.withAlpha(0.45));
        ink.shape(Ink::circle(cx, cy, r), style::stateColour(palette::redCoat, state), r * 0.22);
        ink.stroke(Ink::circle(cx, cy, r * 0.78), style::stateColour(palette::redCoat, state).shade(), 2);
        const double k = r * 0.4;
        // The sign turns the line over, giving the two diagonals. One arm is finished before the
        // next begins, so the second lies across the first.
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
    // Seven coins between 0.24 and 0.75 of the width, every second one raised by 0.06 of the
    // height. They are painted before the chest's front, which hides their lower parts and makes
    // them seem to lie inside.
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
    // The centre at 6 plus 0.31 of the height is the middle of the ribbon, which starts at 6 and
    // is 0.62 of the height tall.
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
    // Covers the lower 60 of the sky's 140, so the horizon is where this rectangle begins.
    ink.fill(style::rect(bx + 14, by + 200, bw - 28, 60), palette::sea);
    figures.ship(bx + 90, by + 214, 90, true);
    figures.palm(bx + 220, by + 262, 120, -0.3);
    figures.boy(bx + 170, by + bh - 30, 110, BoyPose::Stick);
    figures.dog(bx + 80, by + bh - 26, 58, DogPose::Sitting);
    // The frame ends 30 above the cover's bottom, the same line the boy's feet stand on, so bh -
    // 150 and the boy's position belong together.
    ink.stroke(style::rect(bx + 14, by + 120, bw - 28, bh - 150), palette::gold, 3);
    MenuKit::centredWord(cr, "Ralvoria", bx + bw / 2, by + 56,
                         {style::Face::Pieces, 58, palette::gold, palette::outline, 3}, bw - 40);
    MenuKit::centredWord(cr, "LA DEFENSA DE VELMORA", bx + bw / 2, by + 100,
                         {style::Face::Main, 20, palette::cream, palette::outline, 0}, bw - 40);
    // The same book on a tablet.
    const double tx = 340, ty = 60, tw = 240, th = h - 110;
    ink.shape(style::roundedRect(tx, ty, tw, th, 22), Colour::hex(0x2B2B30), 8);
    ink.fill(style::rect(tx + 16, ty + 26, tw - 32, th - 52), Colour::hex(0x1F4E7A));
    ink.fill(style::rect(tx + 26, ty + 110, tw - 52, th - 160), palette::sky);
    // Sky and sea both end 50 above the tablet's bottom; their heights differ by 70 because their
    // tops do.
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
    // The number has to be even: the colours alternate, and an odd count would put two rays of the
    // same colour side by side where the circle closes.
    const int rays = 24;
    for (int i = 0; i < rays; ++i) {
        const double a0 = 2 * M_PI * i / rays, a1 = 2 * M_PI * (i + 1) / rays;
        ink.fill(style::polygon({{cx, cy},
                                 {cx + std::cos(a0) * r, cy + std::sin(a0) * r},
                                 {cx + std::cos(a1) * r, cy + std::sin(a1) * r}}),
                 Colour::hex(i % 2 ? 0x037997 : 0x0A8FAF));
    }
    for (int ring = 1; ring <= 3; ++ring) {
        // The rings have radii of 0.16, 0.32 and 0.48 of the width, so the largest still fits in
        // the picture and the rose, at 0.14, fits in the smallest.
        ink.stroke(Ink::circle(cx, cy, width * 0.16 * ring), Colour::hex(0x7FD6E0, 0.35), 3);
    }
    MenuKit::compassRose(ink, cx, cy, width * 0.14);
}

void MenuArt::drawLevelsCharacters(cairo_t* cr, int width, int height) {
    // The figures are laid out for a picture 200 wide and scaled from there.
    const double k = width / 200.0;
    const Ink ink(cr, 2 * k);
    const Figures figures(ink);
    const double cx = width / 2.0, cy = height / 2.0;
    ink.shape(Ink::circle(cx, cy, width * 0.47), palette::parchment, 8);
    ink.stroke(Ink::circle(cx, cy, width * 0.42), palette::brass, 3);
    cairo_save(cr);
    cairo_new_path(cr);
    Ink::circle(cx, cy, width * 0.42)(cr);
    // Cuts the figures off at the brass ring. At 200 pixels the circle ends at y 184 while the
    // dog's feet are at 192, so without the clip they would stand out over the rim.
    cairo_clip(cr);
    // Painted from back to front: the redcoat, mirrored to face the boy, then the boy, then the
    // dog.
    figures.redcoat(cx + 50 * k, cy + 72 * k, 116 * k, true);
    figures.boy(cx - 30 * k, cy + 84 * k, 140 * k, BoyPose::Stick);
    figures.dog(cx + 12 * k, cy + 92 * k, 54 * k, DogPose::Barking);
    cairo_restore(cr);
}

// The locked state changes the inner disc's colour and adds the padlock; the number stays readable
// either way.
void MenuArt::drawLevelButton(cairo_t* cr, int width, int height, int level, bool locked) {
    MenuKit::buttonSheet(
        cr, width / 3, height, [level, locked](const Ink& ink, double w, double h, ButtonState state) {
            const double dy = MenuKit::sink(state, h);
            // The smaller side decides the radius, so the disc fits frames of any shape: 110 by
            // 101 gives 45.5.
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
                const double lx = cx + r * 0.62, ly = cy - r * 0.42;
                // The shackle is a full rounded rectangle from 20 above to 2 below ly. The body,
                // painted afterwards from 8 above, hides its lower part and leaves an arch 12
                // high.
                ink.stroke(style::roundedRect(lx - 9, ly - 20, 18, 22, 8), palette::outline, 7);
                ink.stroke(style::roundedRect(lx - 9, ly - 20, 18, 22, 8), Colour::hex(0xB0B0B8), 3.5);
                ink.shape(style::roundedRect(lx - 15, ly - 8, 30, 24, 4), palette::gold, 3);
                ink.fill(Ink::circle(lx, ly + 2, 3), palette::outline);
            }
        });
}

void MenuArt::add(ArtRegistry& registry) {
    // Where the results screen writes its two counts and sets its boss marks on each size of the
    // chart, with the ground around them read for contrast, in the picture's pixels: one box for each
    // screen size that shows that picture, which is scaled to the screen's width.
    static const std::vector<Box> kSmallCounts{
        {418, 140, 652, 273},  // 800x480
        {396, 131, 616, 256},  // 854x480
    };
    // The values are left, top, right and bottom, the order in which drawMapBackground reads them.
    static const std::vector<Box> kMiddleCounts{
        {593, 149, 849, 362},  // 1136x640, the iPhone 5
    };
    static const std::vector<Box> kLargeCounts{
        {1228, 318, 1773, 773},  // 960x640
        {1159, 211, 1704, 666},  // 960x540
        {1139, 258, 1649, 684},  // 1024x600
        {1251, 426, 1761, 852},  // 1024x768
        {1069, 269, 1530, 653},  // 1136x640
        {1013, 302, 1422, 644},  // 1280x720
        {1060, 366, 1469, 708},  // 1280x800
        {1186, 191, 1661, 661},  // 1334x750
        {1172, 200, 1636, 659},  // 1366x768
        {1181, 284, 1620, 719},  // 1440x900
        {1000, 309, 1330, 635},  // 1920x1080
        {1045, 373, 1375, 699},  // 1920x1200
        {1113, 518, 1422, 823},  // 2048x1536
        {1086, 537, 1371, 819},  // 2224x1668
        {845, 253, 1116, 521},   // 2340x1080
        {827, 247, 1091, 508},   // 2400x1080
        {894, 376, 1142, 620},   // 2560x1440
        {944, 440, 1192, 684},   // 2560x1600
        {1026, 580, 1258, 809},  // 2732x2048
    };
    // The inner function keeps a reference to the list, not a copy, so the lists must be static: a
    // plain local would be gone if the picture were drawn after add returns.
    auto chart = [](const std::vector<Box>& counts) {
        return [&counts](cairo_t* cr, int w, int h) { drawMapBackground(cr, w, h, counts); };
    };
    // One picture serves several screens, so its water surrounds all the boxes of its list
    // together. A new screen size needs its box in the list of the picture it shows.
    registry.add({"img/final_back_x1.png", 800, 512, chart(kSmallCounts)});
    registry.add({"img/final_back.png", 1136, 640, chart(kMiddleCounts)});
    registry.add({"img/final_back_x2.png", 2048, 1536, chart(kLargeCounts)});
    registry.add({"img/backBox.png", 311, 417, drawBlackBox});
    registry.add({"img/banner.png", 629, 619, drawBanner});
    const std::pair<const char*, const char*> buttons[] = {{"img/jugar_btn.png", "JUGAR"},
                                                           {"img/clasificacion_btn.png", "CLASIFICACIÓN"},
                                                           {"img/historia_btn.png", "HISTORIA"},
                                                           {"img/creditos_btn.png", "CRÉDITOS"},
                                                           {"img/ellibro_btn.png", "EL LIBRO"}};
    for (const auto& [file, buttonWord] : buttons) {
        // A structured binding cannot be captured by a lambda before C++20, hence the plain
        // pointer. It points to a string literal, so it stays valid for as long as the stored
        // function does.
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
    // Only level 1 is drawn open; levels 2 and 3 get the padlock.
    for (int level = 1; level <= 3; ++level) {
        registry.add({"img/lv" + std::to_string(level) + ".png", 110 * 3, 101,
                      [level](cairo_t* cr, int w, int h) { drawLevelButton(cr, w, h, level, level > 1); }});
    }
}

}  // namespace artgen::screens
