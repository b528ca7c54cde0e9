/*
 * Paints one person with cairo from the settings in a Figure, layer over layer from back to front.
 * drawFigure moves the origin to the feet, and measure turns the height into a unit and a few body
 * lines that the drawing helpers share, so the proportions hold at other heights. Later shapes
 * cover earlier ones, so the order of the calls decides what hides what. drawArm hands back the
 * place of the hand, which drawTool needs to set the tool in it.
 */
#include "tools/artgen/level/Figure.h"

#include <cmath>

#include "tools/artgen/style/Shapes.h"

namespace artgen::level {
namespace {

using namespace style;
namespace pal = style::palette;

double radians(double degrees) {
    return degrees * M_PI / 180;
}

// Heights are negative because y grows downwards from the feet, and they already contain the bob,
// so it must not be added again.
struct Body {
    double u;     // one unit of the figure: height / 40
    double hipY;  // all relative to the feet at (0, 0)
    double shoulderY;
    double headY;
    double headR;
    double halfWidth;
};

// At height 40 the unit is 1: hips at -13, shoulders at -25, the head's centre at -31 and its
// crown at -38.5. Bob is taken off unscaled, so 2 lifts a small figure and a tall one by the same
// amount.
Body measure(const Figure& f) {
    const double u = f.height / 40;
    return {u, -13 * u - f.bob, -25 * u - f.bob, -31 * u - f.bob, 7.5 * u, (f.stout ? 8.5 : 6.5) * u};
}

void drawLegs(cairo_t* cr, const Figure& f, const Body& b) {
    const double spread = 3 * b.u;
    for (int side : {-1, 1}) {
        // In profile the feet swing along x: stride 1 puts them at -6.5 and 6.5 units, 0 at -3 and
        // 3, and -1 carries them just past each other to 0.5 and -0.5.
        const double swing = f.stride * side * 3.5 * b.u;
        const double footX = side * spread + (f.facing == Facing::Left ? swing : 0);
        // Seen from the front or the back the step shows as a raised foot: a positive stride lifts
        // the one on the viewer's right, a negative one the other, by 3 units at full stride.
        const double lift = f.facing == Facing::Left ? 0 : std::max(0.0, f.stride * side) * 3 * b.u;
        // A positive bob lifts the feet with the body; a negative one leaves them on the ground
        // while the hips sink, which shortens the legs.
        const double footY = -lift - std::max(0.0, f.bob - 0);
        drawShape(cr,
                  polygon({{side * 2.5 * b.u - 2.2 * b.u, b.hipY},
                           {side * 2.5 * b.u + 2.2 * b.u, b.hipY},
                           {footX + 2 * b.u, footY - 3 * b.u},
                           {footX - 2 * b.u, footY - 3 * b.u}}),
                  f.trousers, spriteStyle());
        drawShape(cr, roundedRect(footX - 2.6 * b.u, footY - 3.5 * b.u, 5.2 * b.u, 3.5 * b.u, 1.2 * b.u),
                  f.boots, spriteStyle());
    }
}

void drawTool(cairo_t* cr, const Figure& f, double handX, double handY, double angle, const Body& b) {
    if (f.tool == Tool::None) return;
    cairo_save(cr);
    cairo_translate(cr, handX, handY);
    cairo_rotate(cr, angle);  // the tool's "up" runs along the arm, away from the shoulder
    const double u = b.u;
    const ShapeStyle s = spriteStyle();
    // Shapes are laid along +y from the hand at (0, 0); a handle that begins at a negative y
    // sticks out behind the fist.
    switch (f.tool) {
        case Tool::Hammer:
            drawShape(cr, rect(-1 * u, -1 * u, 2 * u, 10 * u), pal::lightWood, s);
            drawShape(cr, rect(-3.5 * u, 8 * u, 7 * u, 3.5 * u), pal::iron, s);
            break;
        case Tool::Saw:
            drawShape(cr, polygon({{-1.5 * u, 2 * u}, {1.5 * u, 2 * u}, {5 * u, 22 * u}, {-2 * u, 22 * u}}),
                      pal::steel, s);
            drawShape(cr, roundedRect(-2.5 * u, -2 * u, 5 * u, 5 * u, u), pal::wood, s);
            break;
        case Tool::Shovel:
            drawShape(cr, rect(-1 * u, -4 * u, 2 * u, 18 * u), pal::lightWood, s);
            drawShape(cr, roundedRect(-3.5 * u, 13 * u, 7 * u, 8 * u, 2 * u), pal::iron, s);
            break;
        case Tool::Ramrod:
            drawShape(cr, rect(-0.8 * u, -6 * u, 1.6 * u, 26 * u), pal::darkWood, s);
            drawShape(cr, ellipse(0, 20 * u, 2 * u, 2 * u), pal::linen, s);
            break;
        case Tool::Club:
            drawShape(cr,
                      blob({{-1.5 * u, -1 * u},
                            {1.5 * u, -1 * u},
                            {3.5 * u, 12 * u},
                            {0, 15 * u},
                            {-3.5 * u, 12 * u}}),
                      pal::wood, s);
            break;
        case Tool::Torch:
            drawShape(cr, rect(-1 * u, -1 * u, 2 * u, 9 * u), pal::darkWood, s);
            fillFlat(cr, ellipse(0, 10 * u, 2.5 * u, 3 * u), pal::fire);
            fillFlat(cr, ellipse(0, 10.5 * u, 1.2 * u, 1.8 * u), pal::flame);
            break;
        case Tool::Scythe:
            drawShape(cr, rect(-0.9 * u, -8 * u, 1.8 * u, 24 * u), pal::lightWood, s);
            drawShape(cr,
                      blob({{0, 15 * u}, {8 * u, 14 * u}, {15 * u, 17 * u}, {8 * u, 16.5 * u}, {0, 17 * u}}),
                      pal::steel, s);
            break;
        case Tool::None:
            break;
    }
    cairo_restore(cr);
}

// One arm from the shoulder at its angle; returns where the hand is.
std::pair<double, double> drawArm(cairo_t* cr, const Figure& f, const Body& b, double shoulderX, double angle,
                                  const Colour& sleeve) {
    const double a = radians(angle);
    const double length = 10 * b.u;
    // In profile both arms swing to the left, the way the figure faces; otherwise each swings out
    // to its own side, told by the sign of shoulderX.
    const double direction = f.facing == Facing::Left ? -1 : (shoulderX < 0 ? -1 : 1);
    const double hx = shoulderX + std::sin(a) * length * direction;
    // Angle 0 hangs the hand 10 units below the joint, 90 holds it level and 180 puts it 10 units
    // above, since y grows downwards.
    const double hy = b.shoulderY + 1.5 * b.u + std::cos(a) * length;
    const double sx = shoulderX, sy = b.shoulderY + 1.5 * b.u;
    // The wider dark line first leaves a rim of 1 on each side of the sleeve, whatever the
    // figure's height.
    line(cr, {{sx, sy}, {hx, hy}}, 4.6 * b.u + 2, pal::outline);
    line(cr, {{sx, sy}, {hx, hy}}, 4.6 * b.u, sleeve);
    drawShape(cr, ellipse(hx, hy, 2 * b.u, 2 * b.u), f.skin, spriteStyle());
    return {hx, hy};
}

void drawHead(cairo_t* cr, const Figure& f, const Body& b) {
    const double y = b.headY, r = b.headR, u = b.u;
    drawShape(cr, ellipse(0, y, r, r * 0.95), f.facing == Facing::Up ? f.hair : f.skin, spriteStyle());
    if (f.facing != Facing::Up) {
        // Hair on the crown, then the face.
        fillShaded(
            cr,
            [&](cairo_t* c) {
                cairo_new_sub_path(c);
                // The angles run clockwise over the top from 189 to 351 degrees, and closing the
                // path cuts straight across about 0.16 r above the centre, which leaves the face
                // bare.
                cairo_arc(c, 0, y, r, M_PI * 1.05, M_PI * 1.95);
                cairo_close_path(c);
            },
            f.hair, spriteStyle());
        const double look = f.facing == Facing::Left ? -2.6 * u : 0;
        const int eyes = f.facing == Facing::Left ? 1 : 2;
        for (int eye = 0; eye < eyes; ++eye) {
            const double ex = eyes == 1 ? -1.5 : (eye == 0 ? -2.6 : 2.6);
            if (f.eyesClosed) {
                line(cr, {{look + ex * u - 1.1 * u, y + 0.5 * u}, {look + ex * u + 1.1 * u, y + 0.5 * u}},
                     0.9, pal::outline);
            } else {
                fillFlat(cr, ellipse(look + ex * u, y + 0.5 * u, 0.9 * u + 0.3, 1.2 * u + 0.3), pal::outline);
            }
        }
        if (f.frown && !f.eyesClosed) {
            const int browSides = f.facing == Facing::Left ? 1 : 2;
            for (int side = 0; side < browSides; ++side) {
                const double ex = look + (browSides == 1 ? -1.5 : (side == 0 ? -2.6 : 2.6)) * u;
                // Points from the eye to the nose in the front view, so each brow drops by one
                // unit from its outer to its inner end.
                const double inward = browSides == 1 ? 1 : (side == 0 ? 1 : -1);
                line(cr, {{ex - inward * 1.6 * u, y - 1.8 * u}, {ex + inward * 1.2 * u, y - 0.8 * u}},
                     1.1 * u, pal::outline);
            }
        }
        if (f.mouthOpen) {
            fillFlat(cr, ellipse(look, y + 4 * u, 1.6 * u, 1.3 * u), pal::outline);
        } else {
            line(cr, {{look - 1.2 * u, y + 3.6 * u}, {look + 1.2 * u, y + 3.6 * u}}, 0.8,
                 pal::outline.withAlpha(0.8));
        }
    }
    // Hats come after the face and outside its condition, so they cover the hair from behind as
    // well; their sizes follow the head's radius.
    switch (f.hat) {
        case Hat::None:
            break;
        case Hat::Tricorn:
            drawShape(cr,
                      polygon({{-r * 1.5, y - r * 0.45},
                               {0, y - r * 0.95},
                               {r * 1.5, y - r * 0.45},
                               {r * 0.8, y - r * 1.5},
                               {0, y - r * 1.25},
                               {-r * 0.8, y - r * 1.5}}),
                      f.hatColour, spriteStyle());
            line(cr, {{-r * 1.3, y - r * 0.52}, {0, y - r * 0.98}, {r * 1.3, y - r * 0.52}}, 1,
                 pal::gold.withAlpha(0.8));
            break;
        case Hat::Cap:
            drawShape(cr,
                      blob({{-r * 1.02, y - r * 0.3},
                            {-r * 0.8, y - r * 1.1},
                            {r * 0.8, y - r * 1.1},
                            {r * 1.02, y - r * 0.3}}),
                      f.hatColour, spriteStyle());
            break;
        case Hat::Kerchief:
            drawShape(cr,
                      blob({{-r * 1.05, y - r * 0.1},
                            {-r * 0.7, y - r * 1.05},
                            {r * 0.7, y - r * 1.05},
                            {r * 1.05, y - r * 0.1},
                            {0, y - r * 0.55}}),
                      f.hatColour, spriteStyle());
            break;
        case Hat::Straw:
            drawShape(cr, ellipse(0, y - r * 0.55, r * 1.7, r * 0.6), f.hatColour, spriteStyle());
            drawShape(cr, ellipse(0, y - r * 0.85, r * 0.8, r * 0.55), f.hatColour.shade(0.1), spriteStyle());
            break;
    }
}

}  // namespace

void drawFigure(cairo_t* cr, const Figure& f) {
    const Body b = measure(f);
    cairo_save(cr);
    cairo_translate(cr, f.x, f.feet);
    // Turns about the feet, so it has to follow the move of the origin.
    if (f.lean != 0) cairo_rotate(cr, radians(f.lean));
    // Takes no account of bob, so the shadow stays down when the figure jumps.
    groundShadow(cr, 0, -0.5 * b.u, b.halfWidth * 1.1, 2.2 * b.u, 0.25);

    const bool coated = f.coat.a > 0;
    const Colour sleeve = coated ? f.coat : f.shirt;
    const bool profile = f.facing == Facing::Left;
    const double shoulder = b.halfWidth - 0.5 * b.u;
    // The far arm goes behind the body in profile.
    if (profile) drawArm(cr, f, b, shoulder * 0.3, f.leftArm, sleeve.shade(0.12));
    drawLegs(cr, f, b);

    const double w = b.halfWidth;
    // Reaches one unit below the hips to cover the tops of the legs, which is why the legs are
    // drawn first.
    const PathFunction torso = blob({{-w * 0.85, b.hipY + 1 * b.u},
                                     {-w, b.shoulderY + 3 * b.u},
                                     {-w * 0.8, b.shoulderY},
                                     {w * 0.8, b.shoulderY},
                                     {w, b.shoulderY + 3 * b.u},
                                     {w * 0.85, b.hipY + 1 * b.u}});
    drawShape(cr, torso, f.shirt, spriteStyle());
    if (coated) {
        // A coat open on the shirt in front, closed at the back.
        const double gap = f.facing == Facing::Down ? w * 0.35 : 0;
        // For a half width of 6.5 units the front gap is 2.275 on each side; in the other views it
        // is 0 and the halves meet at the middle.
        drawShape(cr,
                  blob({{-w * 1.02, b.hipY + 3 * b.u},
                        {-w, b.shoulderY + 3 * b.u},
                        {-w * 0.8, b.shoulderY},
                        {-gap, b.shoulderY + b.u},
                        {-gap, b.hipY + 3 * b.u}}),
                  f.coat, spriteStyle());
        if (gap > 0 || profile) {
            drawShape(cr,
                      blob({{w * 1.02, b.hipY + 3 * b.u},
                            {w, b.shoulderY + 3 * b.u},
                            {w * 0.8, b.shoulderY},
                            {gap, b.shoulderY + b.u},
                            {gap, b.hipY + 3 * b.u}}),
                      f.coat, spriteStyle());
        } else {
            drawShape(cr,
                      blob({{w * 1.02, b.hipY + 3 * b.u},
                            {w, b.shoulderY + 3 * b.u},
                            {w * 0.8, b.shoulderY},
                            {0, b.shoulderY + b.u},
                            {0, b.hipY + 3 * b.u}}),
                      f.coat, spriteStyle());
        }
        // Nested under the coat, so facings without a coat draw nothing. Each strip is 1.6 units
        // wide and centred one unit out from the coat's edge, so it covers 0.2 to 1.8 units beyond
        // it.
        if (f.facings.a > 0 && f.facing == Facing::Down) {
            line(cr, {{-gap - b.u, b.shoulderY + 2 * b.u}, {-gap - b.u, b.hipY + 2 * b.u}}, 1.6 * b.u,
                 f.facings);
            line(cr, {{gap + b.u, b.shoulderY + 2 * b.u}, {gap + b.u, b.hipY + 2 * b.u}}, 1.6 * b.u,
                 f.facings);
        }
    }
    line(cr, {{-w * 0.9, b.hipY + 0.5 * b.u}, {w * 0.9, b.hipY + 0.5 * b.u}}, 1.6 * b.u,
         pal::boot.withAlpha(0.85));  // the belt
    if (f.crossbelts && f.facing != Facing::Left) {
        for (int side : {-1, 1}) {
            const std::initializer_list<std::pair<double, double>> strap{
                {side * w * 0.8, b.shoulderY + 0.5 * b.u}, {-side * w * 0.8, b.hipY}};
            line(cr, strap, 1.8 * b.u + 1, pal::outline);
            line(cr, strap, 1.8 * b.u, pal::whitewash);
        }
    }

    if (!profile) drawArm(cr, f, b, -shoulder, f.leftArm, sleeve);
    drawHead(cr, f, b);
    // The right arm goes over the head, and the tool after it lies over the hand.
    const auto [hx, hy] = drawArm(cr, f, b, profile ? -shoulder * 0.2 : shoulder, f.rightArm, sleeve);
    // A positive turn carries +y towards the left, which matches the arm in profile; on the
    // viewer's right the sign flips. With rightArm 90 facing down, -90 degrees points the tool to
    // the right along the arm.
    const double armAngle = radians(f.rightArm) * (profile ? 1 : -1);
    drawTool(cr, f, hx, hy, armAngle + radians(f.toolAngle), b);
    cairo_restore(cr);
}

}  // namespace artgen::level
