/*
 * Draws the story chapters, the museum view and the splash picture as scenes on a stage 480 units
 * high, whatever the size in pixels. The public functions pass a scene to onStage, which scales
 * the context, builds the Ink and the Figures and hands them over in a Stage. Scenes paint from
 * back to front: sky or hall, sea or ground, then figures, those standing lower on the stage
 * usually later. The smaller helpers draw backdrops and props that several scenes share.
 * Registration gives each chapter three files from one draw function.
 */
#include "tools/artgen/screens/StoryArt.h"

#include <array>
#include <cmath>
#include <string>

#include "tools/artgen/screens/Figures.h"
#include "tools/artgen/screens/Ink.h"
#include "tools/artgen/screens/MenuKit.h"

namespace artgen::screens {
namespace {

// Scene coordinates count in this height, so only the width varies: 800 x 480 gives 800 units,
// 1136 x 640 gives 852 and 2048 x 1536 only 640. In that narrowest case whatever lies more than
// 320 from the middle is outside the picture.
constexpr double kStageHeight = 480;

// Borrows the Ink and the Figures that onStage keeps as locals, so a Stage must not be stored
// beyond the scene call. Most scenes place things from mid(), which keeps a group together when
// the width changes.
struct Stage {
    const Ink& ink;
    const Figures& fig;
    double width;  // in stage units
    double mid() const { return width / 2; }
};

// Reaches one unit past both sides, so that scaling leaves no thin unpainted edge there. Callers
// use 481 as the lowest bottom for the same reason.
void band(const Stage& s, double top, double bottom, Colour colour) {
    s.ink.fill(style::rect(-1, top, s.width + 2, bottom - top), colour);
}

void sky(const Stage& s, double horizon, Colour top, Colour bottom) {
    const int bands = 4;
    // The mix runs 0, 1/3, 2/3, 1 over the four bands. Each band overlaps the next by one unit to
    // hide the seam, so the last ends one below the horizon and the ground has to be painted
    // afterwards.
    for (int i = 0; i < bands; ++i) {
        band(s, horizon * i / bands, horizon * (i + 1) / bands + 1, top.mix(bottom, i / (bands - 1.0)));
    }
}

void sea(const Stage& s, double horizon, double shore) {
    const Colour colours[] = {palette::deepSea, palette::sea, Colour::hex(0x1E9FB8), palette::turquoise};
    for (int i = 0; i < 4; ++i) {
        // The bands grow wider towards the viewer. The tops lie at 0, 0.125, 0.333 and 0.625 of
        // the way to the shore: from 220 to 480 that is 220, 252.5, 306.7 and 382.5. Each fills
        // down to the shore and the next paints over it, so no gaps can open.
        const double top = horizon + (shore - horizon) * (i / 4.0) * (i / 4.0 + 0.5) / 1.5;
        band(s, top, shore + 1, colours[i]);
    }
    for (int i = 0; i < 14; ++i) {
        const double y = horizon + 10 + (shore - horizon - 16) * ((i * 7) % 14) / 14.0;
        // Steps of 173 wrap round the stage, which scatters the dashes without a random source: on
        // 800 units the sixth falls at 865 - 800 = 65.
        const double x = std::fmod(i * 173.0, s.width);
        s.ink.line({{x, y}, {x + 24, y}}, palette::white.withAlpha(0.5), 2);
    }
}

void sun(const Stage& s, double x, double y, double r, Colour colour) {
    // The pale halo, 1.3 times the radius, goes first so that the disc covers its middle.
    s.ink.fill(Ink::circle(x, y, r * 1.3), colour.withAlpha(0.3));
    s.ink.shape(Ink::circle(x, y, r), colour, r * 0.15);
}

// The crest waves up to 12 above and below y. The outline runs 10 past both sides, so its upright
// ends stay out of the picture.
void hillside(const Stage& s, double y, Colour colour) {
    std::vector<std::pair<double, double>> points{{-10, 480}, {-10, y}};
    for (int i = 0; i <= 8; ++i) points.push_back({s.width * i / 8, y + 12 * std::sin(i * 1.7)});
    points.push_back({s.width + 10, y});
    points.push_back({s.width + 10, 480});
    s.ink.shape(Ink::polygon(points), colour, 6);
}

void townRow(const Stage& s, double groundY, double scale) {
    const Colour walls[] = {palette::whitewash, Colour::hex(0xF2D49B), palette::whitewash,
                            Colour::hex(0xE9B98A), palette::whitewash};
    const double w = 90 * scale;
    // Starts one house before the left edge and runs past the right one, so the row has no visible
    // end on stages of different widths.
    for (int i = -1; i * w < s.width + w; ++i) {
        // The remainder cycles through 2, 1, 0, giving heights of 114, 92 and 70 at scale 1. For i
        // = -1 the sum is still 2, so the remainder cannot turn negative.
        const double h = (70 + 22 * ((i * 5 + 7) % 3)) * scale;
        // Adding 5 keeps the index in range: in C++ -1 % 5 is -1, while (-1 + 5) % 5 picks the
        // last colour.
        s.fig.house(i * w + 6 * scale, groundY, w - 12 * scale, h, walls[(i + 5) % 5], i % 2 == 0);
    }
}

// Here x is the left wall of the tower, not its middle, and groundY is its foot. With the cross it
// stands 212 high at scale 1.
void church(const Stage& s, double x, double groundY, double scale) {
    const Ink& in = s.ink;
    in.shape(style::rect(x, groundY - 150 * scale, 60 * scale, 150 * scale), Colour::hex(0xF2D49B),
             6 * scale);
    in.shape(style::polygon({{x - 6 * scale, groundY - 150 * scale},
                             {x + 30 * scale, groundY - 190 * scale},
                             {x + 66 * scale, groundY - 150 * scale}}),
             palette::terracotta, 6 * scale);
    in.shape(
        [=](cairo_t* cr) {
            cairo_move_to(cr, x + 18 * scale, groundY - 100 * scale);
            // From pi to 2 pi the arc passes over the top, because y grows downwards, which gives
            // the opening a round head. The brass disc that follows hangs inside it.
            cairo_arc(cr, x + 30 * scale, groundY - 110 * scale, 12 * scale, M_PI, 2 * M_PI);
            cairo_line_to(cr, x + 42 * scale, groundY - 100 * scale);
            cairo_close_path(cr);
        },
        palette::darkWood, 2 * scale);
    in.shape(Ink::circle(x + 30 * scale, groundY - 110 * scale, 5 * scale), palette::brass, 1.5 * scale);
    in.line({{x + 30 * scale, groundY - 190 * scale}, {x + 30 * scale, groundY - 212 * scale}},
            palette::outline, 3 * scale);
    in.line({{x + 22 * scale, groundY - 204 * scale}, {x + 38 * scale, groundY - 204 * scale}},
            palette::outline, 3 * scale);
}

// Each ray fills half of its step and leaves the other half open, so the scene behind shows
// between them. With 28 rays a step is about 12.9 degrees and a ray 6.4.
void rays(const Stage& s, double cx, double cy, int count, double radius, Colour a, Colour b) {
    for (int i = 0; i < count; ++i) {
        const double a0 = 2 * M_PI * i / count, a1 = 2 * M_PI * (i + 0.5) / count;
        s.ink.fill(style::polygon({{cx, cy},
                                   {cx + std::cos(a0) * radius, cy + std::sin(a0) * radius},
                                   {cx + std::cos(a1) * radius, cy + std::sin(a1) * radius}}),
                   i % 2 ? a : b);
    }
}

// The town museum of today: a panelled hall with a ship's painting, an old cannon and a glass case.
void museumHall(const Stage& s, bool dim) {
    const Ink& in = s.ink;
    const double m = s.mid();
    // Wall, panelling and floor meet at 300 and 370, and the props below rely on those heights.
    // The dim flag changes colours and the strength of the light beams but moves nothing, so both
    // variants match in position.
    band(s, 0, 300, Colour::hex(dim ? 0xB8A888 : 0xEFE3C8));
    band(s, 300, 370, Colour::hex(dim ? 0x5E3E22 : 0x8A5A2B));
    in.line({{-1, 300}, {s.width + 1, 300}}, palette::outline, 3);
    for (double x = 20; x < s.width; x += 70) in.stroke(style::rect(x, 312, 50, 46), palette::darkWood, 2);
    band(s, 370, 481, Colour::hex(dim ? 0x9C7442 : 0xC99A5B));
    in.line({{-1, 370}, {s.width + 1, 370}}, palette::outline, 3);
    for (double x = -40; x < s.width + 40; x += 64)
        in.line({{x, 370}, {x - 60, 480}}, palette::darkWood, 1.5);
    // The pillars have to come before the wall pieces: the painting and the chart each hang across
    // one, at m - 220 and m + 220.
    for (double x = m - 440; x < m + 440; x += 220) {
        in.shape(style::rect(x, -2, 28, 302), Colour::hex(dim ? 0xA89878 : 0xE2D2AE), 6);
    }
    // The painting of a galleon at sea.
    in.shape(style::rect(m - 300, 60, 200, 140), palette::brass, 6);
    // The canvas leaves 12 units of frame on each side, with sky above 142 and sea below.
    in.fill(style::rect(m - 288, 72, 176, 70), palette::sky);
    in.fill(style::rect(m - 288, 142, 176, 46), palette::sea);
    s.fig.ship(m - 200, 160, 110, false);
    // The edge is stroked last, so that it lies over the sky, the sea and the ship.
    in.stroke(style::rect(m - 288, 72, 176, 116), palette::outline, 2);
    // The old cannon on its plinth.
    in.shape(style::rect(m + 170, 330, 170, 40), Colour::hex(0x9A9AA2), 4);
    // Stands 2 below the plinth's upper edge at 330, so the two overlap slightly and no gap shows.
    s.fig.cannon(m + 250, 332, 150, true);
    // The rope barrier posts.
    for (double x : {m + 150, m + 360}) {
        in.shape(style::rect(x - 4, 300, 8, 80), palette::brass, 2);
        in.shape(Ink::circle(x, 298, 7), palette::brass, 2);
    }
    // The rope sags 24 at m + 255, the middle of the plinth as well as halfway between the posts.
    in.line({{m + 150, 306}, {m + 255, 330}, {m + 360, 306}}, palette::red, 4);
    // An old chart of the island on the right wall.
    in.shape(style::rect(m + 180, 70, 150, 110), palette::darkWood, 5);
    in.fill(style::rect(m + 190, 80, 130, 90), palette::parchment);
    in.shape(style::blob({{m + 215, 140}, {m + 235, 100}, {m + 290, 96}, {m + 305, 130}, {m + 260, 155}}),
             palette::sand, 3);
    in.line({{m + 250, 118}, {m + 258, 126}}, palette::red, 2.5);
    in.line({{m + 258, 118}, {m + 250, 126}}, palette::red, 2.5);
    // Today's lighting: a rail of spotlights under the ceiling.
    band(s, 0, 14, Colour::hex(dim ? 0x4A4A50 : 0x6E6E76));
    // The lamps hang near the painting, over the glass case of the chapters at m - 40, and over
    // the cannon and the chart, which share the centre m + 255. The beams are painted after these,
    // so they tint what they fall on, but a case or a figure added by the scene stays in front.
    for (double x : {m - 230, m - 40, m + 255}) {
        in.fill(style::polygon({{x - 8, 24}, {x + 8, 24}, {x + 60, 230}, {x - 60, 230}}),
                palette::white.withAlpha(dim ? 0.08 : 0.22));
        in.shape(style::roundedRect(x - 10, 10, 20, 18, 5), Colour::hex(0x3A3A40), 2);
    }
}

// x is the centre and floorY the foot. The wooden base is 110 high and the glass 90 above it, 200
// in all; the glass is 6 wider than the base on each side.
void glassCase(const Stage& s, double x, double floorY, bool glowing) {
    const Ink& in = s.ink;
    in.shape(style::rect(x - 50, floorY - 110, 100, 110), palette::wood, 6);
    in.stroke(style::rect(x - 40, floorY - 100, 80, 90), palette::darkWood, 2);
    // The glass is tinted before the objects are drawn, so they keep their full colours inside it.
    in.fill(style::rect(x - 56, floorY - 200, 112, 90), Colour::hex(glowing ? 0xFFF6B0 : 0xBFE8F0, 0.55));
    in.stroke(style::rect(x - 56, floorY - 200, 112, 90), palette::outline, 2.5);
    in.line({{x - 40, floorY - 190}, {x - 10, floorY - 160}}, palette::white.withAlpha(0.8), 3);
    // An old brass compass and a sabre on the cushion.
    in.flat(style::rect(x - 48, floorY - 124, 96, 14), palette::redCoat);
    in.shape(Ink::circle(x - 16, floorY - 136, 14), palette::brass, 3);
    in.fill(Ink::circle(x - 16, floorY - 136, 9), palette::cream);
    in.line({{x - 16, floorY - 144}, {x - 16, floorY - 128}}, palette::red, 2);
    in.line({{x + 4, floorY - 128}, {x + 46, floorY - 176}}, Colour::hex(0xB8B8C0), 4);
    in.line({{x + 2, floorY - 124}, {x + 10, floorY - 132}}, palette::brass, 5);
}

void chapterMuseum(const Stage& s) {
    museumHall(s, false);
    const double m = s.mid();
    // The case stands at 380 and the figures from 440 down, so they are painted after it and
    // appear nearer.
    glassCase(s, m - 40, 380, false);
    s.fig.boy(m - 150, 440, 170, BoyPose::Standing);
    s.fig.dog(m - 250, 452, 96, DogPose::Sitting);
    s.fig.curator(m + 290, 446, 150, true);
}

void chapterFlash(const Stage& s) {
    museumHall(s, true);
    const double m = s.mid();
    // The flash centres on 244, the height of the compass in the case: 380 - 136. A move of the
    // case needs the same move here and in the discs and sparks. A radius of 900 reaches past the
    // corners on each registered chapter size.
    rays(s, m - 40, 244, 28, 900, Colour::hex(0xFFF3B0, 0.85), Colour::hex(0xFFD54A, 0.55));
    s.ink.fill(Ink::circle(m - 40, 244, 130), Colour::hex(0xFFFBE0, 0.7));
    glassCase(s, m - 40, 380, true);
    // One glow lies behind the case and this smaller one in front, so the light seems to come from
    // inside. The figures follow, which keeps the glare from washing them out.
    s.ink.fill(Ink::circle(m - 40, 244, 60), Colour::hex(0xFFFFFF, 0.9));
    s.fig.boy(m - 130, 440, 170, BoyPose::Reaching);
    s.fig.dog(m - 250, 452, 100, DogPose::Barking);
    for (int i = 0; i < 8; ++i) {
        // Eight sparks 45 degrees apart on an oval of 170 by 150. The extra 0.3 radians turns the
        // ring, so that none sits exactly above or beside the case.
        const double a = i * M_PI / 4 + 0.3;
        const double x = m - 40 + std::cos(a) * 170, y = 244 + std::sin(a) * 150;
        s.ink.shape(style::polygon({{x, y - 14},
                                    {x + 4, y - 4},
                                    {x + 14, y},
                                    {x + 4, y + 4},
                                    {x, y + 14},
                                    {x - 4, y + 4},
                                    {x - 14, y},
                                    {x - 4, y - 4}}),
                    palette::white, 2);
    }
}

// The background of two chapters: sky, town and ground, without people, so the scenes must call it
// first.
void oldStreet(const Stage& s) {
    sky(s, 301, Colour::hex(0x5BB8E8), Colour::hex(0xB8E6F6));
    s.fig.cloud(s.mid() - 220, 70, 150);
    s.fig.cloud(s.mid() + 260, 50, 110);
    // Its foot at 270 is higher than the street at 300, and the houses drawn next overlap the
    // lower part, which sets the church behind them.
    church(s, s.mid() + 120, 270, 1);
    townRow(s, 300, 1.1);
    band(s, 300, 481, palette::sand);
    s.ink.line({{-1, 300}, {s.width + 1, 300}}, palette::outline, 2.5);
    for (int i = 0; i < 30; ++i) {
        // Two unrelated steps scatter the spots evenly over the sand, between 320 and 470: for i =
        // 3 the height is 320 + 159 - 150 = 329.
        const double x = std::fmod(i * 97.0, s.width), y = 320 + std::fmod(i * 53.0, 150);
        s.ink.fill(style::ellipse(x, y, 8, 3), palette::ochre.withAlpha(0.6));
    }
}

void chapterAwake(const Stage& s) {
    oldStreet(s);
    const double m = s.mid();
    s.fig.palm(m - 330, 330, 260, 0.5);
    s.fig.palm(m + 300, 320, 240, -0.6);
    s.fig.townswoman(m + 190, 380, 130, palette::terracotta, true, Mood::Worried);
    s.fig.townsman(m + 260, 372, 134, Colour::hex(0xEDE3C8), true, false, Mood::Normal);
    // The dust patch is painted before the boy, so that he lies on it.
    s.ink.fill(style::ellipse(m - 40, 440, 120, 16), palette::ochre.withAlpha(0.7));
    s.fig.boy(m - 60, 446, 170, BoyPose::Waking);
    s.fig.dog(m + 70, 450, 104, DogPose::Standing, true);
}

void chapterFleet(const Stage& s) {
    sky(s, 220, Colour::hex(0x4AA8DC), Colour::hex(0xC8EEF8));
    s.fig.cloud(s.mid() + 200, 60, 160);
    sea(s, 220, 480);
    const double m = s.mid();
    // Offset from the middle, height on the stage and size. The lower a ship lies, the larger it
    // is, from 70 at 232 to 160 at 250, which gives the fleet depth; a new ship should fit that
    // order.
    const double ships[][3] = {
        {-250, 236, 90}, {-120, 242, 120}, {30, 232, 70}, {150, 250, 160}, {300, 238, 100}};
    for (const auto& ship : ships) s.fig.ship(m + ship[0], ship[1], ship[2], true, ship[0] > 0);
    // The town's sea wall in the foreground.
    s.ink.shape(style::rect(-2, 360, s.width + 4, 130), Colour::hex(0xC9B79A), 6);
    // Blocks 48 wide every 80 leave gaps of 32 through which the sea shows. They reach down to
    // 362, 2 into the wall, which hides the joint.
    for (double x = -2; x < s.width; x += 80) {
        s.ink.shape(style::rect(x, 330, 48, 32), Colour::hex(0xC9B79A), 4);
        for (int row = 0; row < 3; ++row) {
            // Each course is 30 high, and the middle one moves its upright joint by 40, half a
            // stone, as in laid masonry.
            const double y = 390 + row * 30, shift = row % 2 ? 40 : 0;
            s.ink.line({{x, y}, {x + 80, y}}, Colour::hex(0xA8957A), 2);
            s.ink.line({{x + shift, y}, {x + shift, y + 30}}, Colour::hex(0xA8957A), 2);
        }
    }
    // The figures stand at 364 to 380, just below the wall's upper edge at 360, and come after the
    // blocks so that they are on the near side.
    s.fig.cannon(m + 110, 364, 110);
    s.fig.spanishSoldier(m - 80, 372, 150, true);
    s.fig.boy(m - 180, 376, 140, BoyPose::Reaching, false);
    s.fig.dog(m - 270, 380, 80, DogPose::Barking);
    s.fig.palm(m + 270, 400, 260, -0.4);
}

void chapterReady(const Stage& s) {
    oldStreet(s);
    const double m = s.mid();
    // The Spanish colours over the plaza: white with the red saltire.
    s.ink.line({{m - 10, 330}, {m - 10, 120}}, palette::outline, 5);
    s.ink.flat(style::rect(m - 8, 124, 70, 46), palette::whitewash);
    s.ink.line({{m - 4, 128}, {m + 58, 166}}, palette::red, 5);
    s.ink.line({{m + 58, 128}, {m - 4, 166}}, palette::red, 5);
    // The soldiers stand 58 apart and every second one 6 lower, so the rank looks less stiff.
    for (int i = 0; i < 4; ++i) s.fig.spanishSoldier(m - 280 + i * 58, 400 + (i % 2) * 6, 150);
    s.fig.cannon(m + 10, 420, 130);
    s.fig.barrel(m + 110, 430, 46);
    s.fig.barrel(m + 150, 434, 46);
    s.fig.townsman(m + 186, 440, 140, Colour::hex(0xEDE3C8), true, true);
    s.fig.townsman(m + 236, 430, 136, Colour::hex(0x7FB8A0), false);
    s.fig.townswoman(m + 284, 424, 126, palette::navy, true);
    // The boy and the dog stand lowest, at 470 and 474, so they are painted after the people
    // further back.
    s.fig.boy(m - 40, 470, 120, BoyPose::Standing);
    s.fig.dog(m - 100, 474, 66, DogPose::Sitting);
}

void chapterLanding(const Stage& s) {
    sky(s, 200, Colour::hex(0x7A8FA8), Colour::hex(0xE8C9A0));
    sea(s, 200, 340);
    const double m = s.mid();
    s.fig.ship(m - 220, 214, 140, true);
    s.fig.ship(m + 40, 208, 100, true, true);
    s.fig.smoke(m - 150, 150, 30, Colour::hex(0xD8D4CC));
    s.fig.rowingBoat(m - 110, 300, 130, 3);
    s.fig.rowingBoat(m + 120, 318, 120, 2);
    // The beach covers the last unit of the sea, which runs on to 341. The boats must be painted
    // before it and the people after it.
    band(s, 340, 481, palette::sand);
    s.ink.line({{-1, 340}, {s.width + 1, 340}}, palette::outline, 2.5);
    s.ink.line({{-1, 344}, {s.width + 1, 344}}, palette::white.withAlpha(0.7), 3);
    // A house on the shore is burning.
    s.fig.house(m + 175, 350, 130, 110, palette::whitewash);
    s.fig.smoke(m + 245, 170, 56, Colour::hex(0x7A7672));
    s.fig.smoke(m + 285, 100, 40, Colour::hex(0x9A9590));
    // The flames start at about the top of the walls: the house stands at 350 and is 110 high,
    // which gives 240. They come after the smoke so that it stays behind them.
    s.fig.flame(m + 215, 240, 70);
    s.fig.flame(m + 265, 246, 50);
    s.fig.redcoat(m - 280, 440, 150, false, true);
    s.fig.redcoat(m - 180, 452, 156, false);
    s.fig.redcoat(m - 60, 436, 140, false, true);
    s.fig.townswoman(m + 140, 462, 130, palette::terracotta, false, Mood::Worried);
    s.fig.townsman(m + 250, 470, 136, Colour::hex(0xEDE3C8), false, false, Mood::Worried);
}

void chapterStick(const Stage& s) {
    sky(s, 340, Colour::hex(0xE86A3A), Colour::hex(0xFFD08A));
    const double m = s.mid();
    // Painted before the town, so that the houses can stand in front of the disc.
    sun(s, m + 200, 230, 60, Colour::hex(0xFFE7A0));
    // The town against the evening sky, with the smoke of the fighting.
    townRow(s, 310, 0.9);
    // A translucent red wash ties sky, sun and houses to the evening light. The smoke, the hill
    // and the figures follow it and keep their own colours.
    s.ink.fill(style::rect(-1, 0, s.width + 2, 310), Colour::hex(0x8A2E1A, 0.25));
    s.fig.smoke(m - 170, 170, 44, Colour::hex(0x9A8A88));
    s.fig.smoke(m - 130, 105, 32, Colour::hex(0xB0A09C));
    hillside(s, 330, Colour::hex(0xC9A266));
    s.fig.palm(m - 300, 380, 280, 0.4);
    s.ink.fill(style::ellipse(m, 454, 150, 18), Colour::hex(0x8A6A3A, 0.6));
    s.fig.boy(m - 20, 456, 230, BoyPose::Stick);
    s.fig.dog(m + 130, 460, 120, DogPose::Barking);
}

// Sets up the stage for a picture of width x height and draws the scene on it.
template <typename Scene>
void onStage(cairo_t* cr, int width, int height, Scene scene) {
    // Only the height sets the scale, so nothing is distorted; a different aspect ratio shows a
    // wider or narrower stage. The pen of 1.5 scales too: at 1536 high the factor is 3.2 and the
    // pen 4.8 pixels. The caller's matrix comes back at the end.
    const double scale = height / kStageHeight;
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    const Ink ink(cr, 1.5);
    const Figures figures(ink);
    scene(Stage{ink, figures, width / scale});
    cairo_restore(cr);
}

// The order is the numbering of the story: entry 0 is chapter 1. The file names and the pictures
// both depend on it.
constexpr std::array<void (*)(const Stage&), 7> kChapters{
    chapterMuseum, chapterFlash, chapterAwake, chapterFleet, chapterReady, chapterLanding, chapterStick};

// Spreads wider than the chapters, up to 380 from the middle. That works because its only
// registered size, 2048 x 1152, gives about 853 units, 426 on each side.
void splashScene(const Stage& s) {
    const double m = s.mid();
    sky(s, 250, Colour::hex(0x3FA2D8), Colour::hex(0xBFEAF8));
    sun(s, m + 380, 66, 34, Colour::hex(0xFFE27A));
    s.fig.cloud(m - 300, 80, 150);
    s.fig.cloud(m + 120, 50, 110);
    sea(s, 250, 480);
    s.fig.ship(m + 210, 266, 120, true, true);
    s.fig.ship(m + 60, 258, 70, true, true);
    hillside(s, 380, palette::sand);
    s.fig.palm(m - 340, 420, 300, 0.5);
    s.fig.palm(m + 360, 430, 260, -0.5);
    s.fig.boy(m - 60, 460, 200, BoyPose::Stick);
    s.fig.dog(m + 70, 466, 110, DogPose::Sitting, true);
    // The title on a parchment scroll, in front of everything.
    s.ink.shape(style::roundedRect(m - 250, 36, 500, 120, 20), palette::parchment, 10);
    // The two rollers overlap the ends of the sheet and mirror each other around the middle. They
    // leave 472 units between them, of which the title may take 440.
    s.ink.shape(style::roundedRect(m - 270, 26, 34, 140, 14), palette::parchmentDark, 6);
    s.ink.shape(style::roundedRect(m + 236, 26, 34, 140, 14), palette::parchmentDark, 6);
    MenuKit::centredWord(s.ink.cr(), "Ralvoria", m, 94,
                         {style::Face::Pieces, 104, palette::terracotta, palette::outline, 4}, 440);
}

}  // namespace

void StoryArt::drawChapter(cairo_t* cr, int width, int height, int chapter) {
    // Chapters count from 1. The checked access throws std::out_of_range for 0 or 8, since 0 - 1
    // turns into a huge unsigned index.
    onStage(cr, width, height, kChapters.at(chapter - 1));
}

void StoryArt::drawMuseumInterior(cairo_t* cr, int width, int height) {
    onStage(cr, width, height, [](const Stage& s) {
        museumHall(s, false);
        // Stands left of its place in the chapters and under the first lamp. On the narrowest
        // stage of 640 the glass still fits, from 14 to 126.
        glassCase(s, s.mid() - 250, 380, false);
        // Placed by a share of the width instead of from the middle: 280 on a stage of 800, 232 on
        // one of 640.
        s.fig.curator(s.width * 0.3 + 40, 420, 190);
    });
}

void StoryArt::drawSplash(cairo_t* cr, int width, int height) {
    onStage(cr, width, height, splashScene);
}

void StoryArt::add(ArtRegistry& registry) {
    registry.add({"img/splash.png", 2048, 1152, drawSplash});
    // The stems keep the order of the story from the last layer down: chapter 1 is layer 6.
    for (int chapter = 1; chapter <= 7; ++chapter) {
        // Chapter 1 becomes historia__0006 and chapter 7 historia__0000. The fixed zeros rely on a
        // single digit, so ten or more layers would need real padding.
        const std::string layer = "historia__000" + std::to_string(7 - chapter);
        const std::string cap = layer + "_Cap" + std::to_string(chapter) + ".png";
        // Takes the chapter by value, because the loop variable is gone or changed by the time the
        // registry runs the function.
        auto draw = [chapter](cairo_t* cr, int w, int h) { drawChapter(cr, w, h, chapter); };
        registry.add({"img/cap_small/" + cap, 800, 480, draw});
        registry.add({"img/cap_mid/" + cap, 1136, 640, draw});
        // The large files follow another pattern, with _Capa_ and no size folder, so the name is
        // built from the layer again instead of from cap.
        registry.add({"img/" + layer + "_Capa_" + std::to_string(chapter) + ".png", 2048, 1536, draw});
    }
}

}  // namespace artgen::screens
