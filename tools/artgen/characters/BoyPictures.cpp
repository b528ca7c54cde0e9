#include <cmath>

#include "tools/artgen/characters/CharacterPictures.h"
#include "tools/artgen/characters/Person.h"
#include "tools/artgen/style/Noise.h"
#include "tools/artgen/style/Palette.h"
#include "tools/artgen/style/Shapes.h"
#include "tools/artgen/style/Sheet.h"

namespace artgen::characters {
namespace {

using namespace style;
namespace pal = style::palette;

constexpr int kFrameWidth = 32, kFrameHeight = 44;
constexpr double kFeetX = 16, kFeet = 44;  // the middle of his feet over the hitbox's two rows

// The boy from today: an orange t-shirt, jeans and white trainers.
Outfit boy() {
    Outfit o;
    o.shirt = Colour::hex(0xF08A24);
    o.trousers = Colour::hex(0x3B5EA8);
    o.shoes = pal::white.shade(0.06);
    o.shoeTrim = Colour::hex(0xD32F2F);
    o.shortSleeves = true;
    o.spikyHair = true;
    return o;
}

// The standing and walking poses both sheets share, by what they show.
enum class Look {
    StandDown,
    StandDownLeft,
    StandLeft,
    StandUp,
    StandUpLeft,
    WalkDown,
    WalkDownLeft,
    WalkLeft,
    WalkUp,
    WalkUpLeft,
    Staggering,  // struck down: knees giving way, arms flung up
    Collapsing,  // on his knees
    Lying,       // knocked out flat on the ground
};

struct Step {
    Look look;
    int phase = 0;  // which step of a walk
};

Facing facingOf(Look look) {
    switch (look) {
        case Look::StandDownLeft:
        case Look::WalkDownLeft:
            return Facing::DownLeft;
        case Look::StandLeft:
        case Look::WalkLeft:
            return Facing::Left;
        case Look::StandUp:
        case Look::WalkUp:
            return Facing::Up;
        case Look::StandUpLeft:
        case Look::WalkUpLeft:
            return Facing::UpLeft;
        default:
            return Facing::Down;
    }
}

// A two-step walk toward or away from the viewer: one foot lifted, the arms swinging against the legs.
void frontStep(Pose& pose, int phase) {
    const int s = phase == 0 ? 1 : -1;
    pose.nearFootLift = s > 0 ? 2.5 : 0;
    pose.farFootLift = s > 0 ? 0 : 2.5;
    pose.nearArm = s > 0 ? 4 : 16;
    pose.farArm = s > 0 ? 16 : 4;
}

// A two-step walk on the diagonal: the feet apart along the way he goes.
void diagonalStep(Pose& pose, int phase) {
    const int s = phase == 0 ? 1 : -1;
    pose.nearFootReach = 3 * s;
    pose.farFootReach = -3 * s;
    pose.nearFootLift = s > 0 ? 0 : 1.2;
    pose.farFootLift = s > 0 ? 1.2 : 0;
    pose.nearArm = -20 * s;
    pose.farArm = 20 * s;
}

// The four-step walk in profile, in sheet order: contact, passing, contact, passing.
void sideStep(Pose& pose, int phase) {
    const double reach[] = {4.2, 0.6, -4.2, -0.6};
    const double arm[] = {-32, -4, 32, 4};
    pose.nearFootReach = reach[phase];
    pose.farFootReach = -reach[phase];
    pose.nearFootLift = phase == 1 ? 2 : 0;
    pose.farFootLift = phase == 3 ? 2 : 0;
    pose.bob = phase % 2 == 1 ? 1 : 0;
    pose.nearArm = arm[phase];
    pose.farArm = -arm[phase];
}

Pose poseOf(const Step& step) {
    Pose pose;
    pose.facing = facingOf(step.look);
    switch (step.look) {
        case Look::WalkDown:
        case Look::WalkUp:
            frontStep(pose, step.phase);
            break;
        case Look::WalkDownLeft:
        case Look::WalkUpLeft:
            diagonalStep(pose, step.phase);
            break;
        case Look::WalkLeft:
            sideStep(pose, step.phase);
            break;
        case Look::Staggering:
            pose.lean = -7;
            pose.bob = -1;
            pose.nearArm = 150;
            pose.farArm = 140;
            pose.nearFootLift = 1.5;
            pose.expression = Expression::Shut;
            break;
        case Look::Collapsing:
            pose.bob = -5;
            pose.lean = 5;
            pose.nearArm = 40;
            pose.farArm = 35;
            pose.expression = Expression::Dazed;
            break;
        default:
            pose.nearArm = 6;
            pose.farArm = 6;
            break;
    }
    return pose;
}

// Little stars circling over a dazed head.
void dazeStars(cairo_t* cr, double cx, double cy, double turn) {
    for (int i = 0; i < 3; ++i) {
        const double a = turn + i * 2 * M_PI / 3;
        const double x = cx + std::cos(a) * 6, y = cy + std::sin(a) * 1.8;
        fillFlat(cr,
                 polygon({{x, y - 1.8},
                          {x + 0.6, y - 0.6},
                          {x + 1.8, y},
                          {x + 0.6, y + 0.6},
                          {x, y + 1.8},
                          {x - 0.6, y + 0.6},
                          {x - 1.8, y},
                          {x - 0.6, y - 0.6}}),
                 pal::flame);
    }
}

// Flat on his back across the frame, seen from above, his head to the left.
void drawLyingBoy(cairo_t* cr, bool withNearArm) {
    Pose pose;
    pose.nearArm = 70;
    pose.farArm = 80;
    pose.expression = Expression::Dazed;
    pose.nearArmShown = withNearArm;
    drawPersonLying(cr, 31, kFeet, 0.78, boy(), pose);
    dazeStars(cr, 6, 28, 0.6);
}

void drawBoy(cairo_t* cr, const Step& step, bool withStickArm) {
    if (step.look == Look::Lying) {
        drawLyingBoy(cr, withStickArm);
        return;
    }
    Pose pose = poseOf(step);
    pose.nearArmShown = withStickArm;
    const Joints joints = drawPerson(cr, kFeetX, kFeet, 1, boy(), pose);
    if (step.look == Look::Collapsing) dazeStars(cr, joints.headCentre.x, joints.headCentre.y - 5, 0);
}

// The plain sheet, frame by frame.
constexpr Step kPlainSheet[] = {
    {Look::Collapsing},  {Look::Lying},           {Look::StandDown},       {Look::StandDownLeft},
    {Look::StandLeft},   {Look::StandUp},         {Look::StandUpLeft},     {Look::WalkDown, 0},
    {Look::WalkDown, 1}, {Look::WalkDownLeft, 0}, {Look::WalkDownLeft, 1}, {Look::WalkLeft, 0},
    {Look::WalkLeft, 1}, {Look::WalkLeft, 3},     {Look::WalkLeft, 2},     {Look::WalkUp, 0},
    {Look::WalkUp, 1},   {Look::WalkUpLeft, 0},   {Look::WalkUpLeft, 1},
};

// The sheet with the stick arm left out: three frames of his fall first, the walk left in order.
constexpr Step kStickSheet[] = {
    {Look::Staggering},    {Look::Collapsing},  {Look::Lying},           {Look::StandDown},
    {Look::StandDownLeft}, {Look::StandLeft},   {Look::StandUp},         {Look::StandUpLeft},
    {Look::WalkDown, 0},   {Look::WalkDown, 1}, {Look::WalkDownLeft, 0}, {Look::WalkDownLeft, 1},
    {Look::WalkLeft, 0},   {Look::WalkLeft, 1}, {Look::WalkLeft, 2},     {Look::WalkLeft, 3},
    {Look::WalkUp, 0},     {Look::WalkUp, 1},   {Look::WalkUpLeft, 0},   {Look::WalkUpLeft, 1},
};

// The stick overlay, 54 x 44: it is drawn 9 px left of the boy's frame and about 3 px lower.
constexpr int kStickFrameWidth = 54;
constexpr double kStickFeetX = kFeetX + 9, kStickFeet = kFeet - 2.6;

struct StickPose {
    Facing facing;
    double armAngle[3];    // at rest, raised for the blow, struck
    double stickAngle[3];  // degrees, 0 pointing up the picture, positive turning clockwise
};

// The five ways the boy can face, in sheet order: down, down-left, left, up, up-left.
constexpr StickPose kStickPoses[] = {
    {Facing::Down, {24, 165, 50}, {25, 35, 150}},     {Facing::DownLeft, {20, -160, 60}, {40, 45, -125}},
    {Facing::Left, {20, -165, 70}, {40, 50, -105}},   {Facing::Up, {24, 165, 100}, {20, 150, 30}},
    {Facing::UpLeft, {20, -160, 90}, {-15, 60, -50}},
};

void drawStick(cairo_t* cr, Point hand, double angle, double length) {
    const double a = angle * M_PI / 180;
    const double tipX = hand.x + std::sin(a) * length, tipY = hand.y - std::cos(a) * length;
    const double tailX = hand.x - std::sin(a) * 2.5, tailY = hand.y + std::cos(a) * 2.5;
    line(cr, {{tailX, tailY}, {tipX, tipY}}, 4.2, pal::outline);
    line(cr, {{tailX, tailY}, {tipX, tipY}}, 2.2, pal::wood);
    line(cr, {{tailX + 0.4, tailY}, {tipX + 0.4, tipY}}, 0.7, pal::lightWood);
    // A knot where a twig was cut off.
    const double kx = hand.x + std::sin(a) * length * 0.6, ky = hand.y - std::cos(a) * length * 0.6;
    fillFlat(cr, ellipse(kx, ky, 0.9, 0.9), pal::darkWood);
}

// The sweep of a blow: a pale arc from the raised stick to where it lands.
void drawSweep(cairo_t* cr, Point hand, double fromAngle, double toAngle, double radius) {
    const double from = (fromAngle - 90) * M_PI / 180, to = (toAngle - 90) * M_PI / 180;
    cairo_save(cr);
    cairo_new_path(cr);
    if (to > from) {
        cairo_arc(cr, hand.x, hand.y, radius, from, to);
    } else {
        cairo_arc_negative(cr, hand.x, hand.y, radius, from, to);
    }
    pal::white.withAlpha(0.75).use(cr);
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawStickFrame(cairo_t* cr, int frame) {
    const StickPose& stick = kStickPoses[frame / 3];
    const int swing = frame % 3;  // 0 at rest, 1 raised, 2 struck
    Pose pose;
    pose.facing = stick.facing;
    pose.nearArm = stick.armAngle[swing];
    const Point hand = drawNearArm(cr, kStickFeetX, kStickFeet, 1, boy(), pose);
    if (swing == 2) {
        drawSweep(cr, hand, stick.stickAngle[1], stick.stickAngle[2], 13);
    }
    drawStick(cr, hand, stick.stickAngle[swing], 15);
    // The fist closes over the stick.
    drawShape(cr, ellipse(hand.x, hand.y, 1.8, 1.8), boy().skin, spriteStyle());
}

// The blow's burst: frames 0-2 the flash, 3 nothing (the effect at rest), 4-10 stars flying off.
void drawHitFrame(cairo_t* cr, int frame) {
    constexpr double cx = 16, cy = 8;
    if (frame == 3) return;
    if (frame <= 2) {
        const double r = 4.5 + frame * 2.2;
        const int points = 8;
        const auto path = [&](cairo_t* c) {
            for (int i = 0; i < points * 2; ++i) {
                const double a = i * M_PI / points + frame * 0.2;
                const double rr = i % 2 ? r * 0.45 : r;
                cairo_line_to(c, cx + std::cos(a) * rr, cy + std::sin(a) * rr * 0.85);
            }
            cairo_close_path(c);
        };
        drawShape(cr, path, frame == 0 ? pal::white : pal::flame, spriteStyle());
        if (frame == 0)
            strokePath(cr, ellipse(cx, cy, r + 2.5, (r + 2.5) * 0.85), 1.2, pal::white.withAlpha(0.9));
        fillFlat(cr, ellipse(cx, cy, r * 0.3, r * 0.26), pal::white);
        return;
    }
    const double t = (frame - 4) / 6.0;  // 0..1 as the stars fly out, fall and fade
    const double fade = t < 0.6 ? 1 : 1 - (t - 0.6) * 1.8;
    Noise noise(7);
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + (i - 2) * 0.62 + noise.between(-0.12, 0.12);
        const double d = 4 + t * 11;
        const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d * 0.45 + t * t * 9;
        const double r = 2.4 * (1 - t * 0.4);
        const Colour colour = (i % 2 ? pal::flame : pal::white).withAlpha(fade);
        drawShape(cr,
                  polygon({{x, y - r},
                           {x + r * 0.35, y - r * 0.35},
                           {x + r, y},
                           {x + r * 0.35, y + r * 0.35},
                           {x, y + r},
                           {x - r * 0.35, y + r * 0.35},
                           {x - r, y},
                           {x - r * 0.35, y - r * 0.35}}),
                  colour, {1, 0, 0, pal::outline.withAlpha(fade)});
    }
}

// The boy fallen into the sea, 54 x 62, a loop of 19 frames: he thrashes at the surface, goes under
// until only his hands show, and comes up again gasping.
constexpr int kSinkFrameWidth = 54, kSinkFrameHeight = 62;
constexpr double kSinkDepth[] = {0, 1, 0, 1, 0, 2, 5, 9, 13, 17, 20, 22, 22, 19, 14, 9, 5, 2, 1};
constexpr int kSinkFrames = 19;

void drawRipples(cairo_t* cr, double cx, double y, double spread, double alpha) {
    strokePath(cr, ellipse(cx, y, 14 + spread, 4 + spread * 0.3), 1.4, pal::foam.withAlpha(alpha));
    strokePath(cr, ellipse(cx, y + 1, 20 + spread, 6 + spread * 0.3), 1, pal::foam.withAlpha(alpha * 0.6));
}

void drawSplash(cairo_t* cr, double cx, double y, int frame) {
    Noise noise(31 + frame);
    for (int i = 0; i < 5; ++i) {
        const double dx = noise.between(-13, 13), dy = noise.between(3, 13);
        fillFlat(cr, ellipse(cx + dx, y - dy, 1.1, 1.5), pal::foam.withAlpha(0.95));
    }
}

void drawBubbles(cairo_t* cr, double cx, double y, int frame) {
    for (int i = 0; i < 3; ++i) {
        const double by = y - 2 - ((frame * 3 + i * 5) % 9);
        strokePath(cr, ellipse(cx - 4 + i * 4, by, 1.2 + i * 0.3, 1.2 + i * 0.3), 0.9, pal::foam);
    }
}

void drawSinkingFrame(cairo_t* cr, int frame) {
    constexpr double cx = 27, waterline = 46;
    const double depth = kSinkDepth[frame];
    // The darker water around him, where his body is under the surface.
    fillFlat(cr, ellipse(cx, waterline + 3, 15, 6), pal::deepSea.withAlpha(0.35));
    Pose pose;
    const bool thrashing = depth < 4 || frame >= 16;
    pose.nearArm = thrashing ? (frame % 2 ? 150 : 115) : 170;
    pose.farArm = thrashing ? (frame % 2 ? 115 : 150) : 165;
    pose.expression = depth > 6 ? Expression::Shut : Expression::Scared;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kSinkFrameWidth, waterline);
    cairo_clip(cr);
    drawPerson(cr, cx, waterline + 14 + depth, 1, boy(), pose);
    cairo_restore(cr);
    drawRipples(cr, cx, waterline, thrashing ? 0 : depth * 0.15, 0.9);
    if (thrashing && frame % 2 == 0) drawSplash(cr, cx, waterline, frame);
    if (depth >= 13) drawBubbles(cr, cx, waterline, frame);
}

}  // namespace

void addBoyPictures(ArtRegistry& registry) {
    registry.add({"img/bruno_full.png", kFrameWidth * 19, kFrameHeight, [](cairo_t* cr, int, int) {
                      Sheet{kFrameWidth, kFrameHeight, 19}.forEachFrame(
                          cr, 19, [](cairo_t* c, int frame) { drawBoy(c, kPlainSheet[frame], true); });
                  }});
    registry.add({"img/bruno_manco.png", kFrameWidth * 10, kFrameHeight * 2, [](cairo_t* cr, int, int) {
                      Sheet{kFrameWidth, kFrameHeight, 10}.forEachFrame(
                          cr, 20, [](cairo_t* c, int frame) { drawBoy(c, kStickSheet[frame], false); });
                  }});
    registry.add({"img/palo_hit.png", kStickFrameWidth * 5, kFrameHeight * 3, [](cairo_t* cr, int, int) {
                      Sheet{kStickFrameWidth, kFrameHeight, 5}.forEachFrame(cr, 15, drawStickFrame);
                  }});
    registry.add(
        {"img/bruno_hunde.png", kSinkFrameWidth * 10, kSinkFrameHeight * 2, [](cairo_t* cr, int, int) {
             Sheet{kSinkFrameWidth, kSinkFrameHeight, 10}.forEachFrame(cr, kSinkFrames, drawSinkingFrame);
         }});
    registry.add({"img/hit.png", kFrameWidth * 11, kFrameHeight, [](cairo_t* cr, int, int) {
                      Sheet{kFrameWidth, kFrameHeight, 11}.forEachFrame(cr, 11, drawHitFrame);
                  }});
}

}  // namespace artgen::characters
