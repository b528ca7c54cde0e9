/*
 * Builds a person from simple outlined shapes with cairo and reports where the hands, the near
 * shoulder and the head ended up. The outfit and pose are first turned into a few body measures; a
 * painter then draws legs, arms, torso and head in local units, with the feet at the origin and y
 * growing downward. Nothing is sorted by depth, so what hides what depends wholly on the order of
 * the draw calls. The entry points set up the move, scale and lean, and carry the joints back into
 * the caller's coordinates.
 */
#include "tools/artgen/characters/Person.h"

#include <cmath>

#include "tools/artgen/style/Shapes.h"

namespace artgen::characters {
namespace {

using namespace style;
namespace pal = style::palette;

// Pose angles are in degrees, while cairo and the maths functions take radians.
double radians(double degrees) {
    return degrees * M_PI / 180;
}

// The measures of a body with the feet at (0, 0), y up the picture negative.
struct Body {
    // The order of these fields matters: measure() fills them by position.
    double headR, headY, shoulderY, hipY, halfWidth, armLength, limb;
};

Body measure(const Outfit& outfit, const Pose& pose) {
    Body b =
        outfit.adult ? Body{6.4, -33.5, -25, -14, 6, 10, 3.4} : Body{7.6, -30.5, -21.5, -11.5, 5.5, 8, 3};
    // Up is negative, so subtracting raises the body. The feet stay at 0 and the legs stretch to
    // fill the gap: a bob of 1 moves a child's hip from -11.5 to -12.5.
    b.headY -= pose.bob;
    b.shoulderY -= pose.bob;
    b.hipY -= pose.bob;
    return b;
}

// Profiles exist only facing left, so "forward" is negative x throughout the painter; a figure
// facing right comes from mirroring the whole drawing.
bool isProfile(Facing f) {
    return f == Facing::Left;
}
bool isThreeQuarter(Facing f) {
    return f == Facing::DownLeft || f == Facing::UpLeft;
}
// UpLeft counts both as a back view and as a three-quarter view, so code that tests for one must
// allow for the other.
bool isBack(Facing f) {
    return f == Facing::Up || f == Facing::UpLeft;
}

// How much of the width the body shows: full from the front or back, narrower as it turns.
double widthFactor(Facing f) {
    return isProfile(f) ? 0.72 : (isThreeQuarter(f) ? 0.88 : 1.0);
}

// A limb: an outlined round-capped stroke.
void limb(cairo_t* cr, Point from, Point to, double width, const Colour& colour, double px) {
    // The wider dark stroke goes first and the coloured one on top, which leaves a rim one px wide
    // on each side. Swapped, the outline would cover the colour.
    line(cr, {{from.x, from.y}, {to.x, to.y}}, width + 2 * px, pal::outline);
    line(cr, {{from.x, from.y}, {to.x, to.y}}, width, colour);
}

// Draws the parts of one person in local units. It expects the context to be moved and scaled
// already, and px and both styles to match that scale. The outfit and pose are held by reference,
// so they must outlive the painter.
struct Painter {
    cairo_t* cr;
    const Outfit& outfit;
    const Pose& pose;
    Body body;
    double px;  // one picture pixel in the person's units
    ShapeStyle shape;
    ShapeStyle small;  // for little parts: the shade rim would swallow them

    // Legs and shoes. side: +1 the near leg (viewer's right), -1 the far leg.
    void leg(int side) const {
        // Near and far legs differ only in the sign of side and in the pose fields they read.
        const bool near = side > 0;
        const double lift = near ? pose.nearFootLift : pose.farFootLift;
        const double reach = near ? pose.nearFootReach : pose.farFootReach;
        double hipX, footX;
        if (isProfile(pose.facing)) {
            hipX = side * 0.8;
            // Reach is subtracted because forward is to the left: a near leg with reach 4.2 has
            // its hip at 0.8 and its foot at -3.4.
            footX = hipX - reach;
        } else {
            const double spread = isThreeQuarter(pose.facing) ? 2.0 : 2.5;
            hipX = side * spread;
            // In a three-quarter view a step counts for only 0.6 of its length, and seen straight
            // from the front or back it doesn't show, so there only the lift moves a foot.
            footX = hipX - (isThreeQuarter(pose.facing) ? reach * 0.6 : 0);
        }
        const double footY = -lift;
        // The leg starts 1.5 below the hip line, inside the band of trousers that torso() paints
        // later, so its round top is covered.
        const Point hip{hipX, body.hipY + 1.5}, ankle{footX, footY - 2.6};
        limb(cr, hip, ankle, body.limb, outfit.trousers, px);
        // Zero alpha in an outfit colour means the piece isn't worn. The gaiter runs from just
        // below the middle of the leg to the ankle and is 0.4 wider, so it hides the trousers
        // there.
        if (outfit.gaiters.a > 0) {
            const Point knee{(hip.x + ankle.x) / 2, (hip.y + ankle.y) / 2 + 0.5};
            limb(cr, knee, ankle, body.limb + 0.4, outfit.gaiters, px);
        }
        // The shoe, pointing the way the person looks.
        const double toe = isProfile(pose.facing) ? -3.4 : (isThreeQuarter(pose.facing) ? -2.6 : -2.3);
        const double heel = isProfile(pose.facing) ? 2 : 2.3;
        // The sole stops half a pixel above the foot line, which leaves room for the outline.
        const double bottom = footY - 0.5 * px;
        const double height = isBack(pose.facing) ? 2.6 : 3.0;
        drawShape(cr, roundedRect(footX + toe, bottom - height, heel - toe, height, 1.2), outfit.shoes,
                  shape);
        if (outfit.shoeTrim.a > 0) {
            line(cr, {{footX + toe + 0.6, bottom - 0.9}, {footX + heel - 0.6, bottom - 0.9}}, 1.1,
                 outfit.shoeTrim);
        }
    }

    // Gives the point an arm hangs from, in local units. In profile both shoulders sit close to
    // the middle, at -0.5 and 1.2. In a three-quarter view the far one is tucked in by 1.6 instead
    // of 0.6: for a child they lie at 4.24 and -3.24. The reported shoulder joint comes from here
    // too, so a change moves both the arm and whatever is held there.
    Point shoulder(int side) const {
        const double w = body.halfWidth * widthFactor(pose.facing);
        if (isProfile(pose.facing)) return {side > 0 ? -0.5 : 1.2, body.shoulderY + 1.6};
        if (isThreeQuarter(pose.facing)) return {side > 0 ? w - 0.6 : -w + 1.6, body.shoulderY + 1.6};
        return {side * (w - 0.6), body.shoulderY + 1.6};
    }

    // One arm from its shoulder; returns the hand.
    Point arm(int side, double angle) const {
        const Point s = shoulder(side);
        const double a = radians(angle);
        double dx;
        if (isProfile(pose.facing) || isThreeQuarter(pose.facing)) {
            // Forward is left for both arms, so side plays no part here, and a negative angle
            // swings the arm back. The three-quarter view shortens the sideways swing to 0.75.
            dx = -std::sin(a) * (isProfile(pose.facing) ? 1 : 0.75);
        } else {
            // Here each arm lifts out to its own side.
            dx = side * std::sin(a);
        }
        // An angle of 0 hangs straight down, 90 is level and 180 points straight up. A child's
        // near arm at 90 from the front starts at x 4.9 and, with a length of 8, ends at 12.9 at
        // shoulder height.
        const Point hand{s.x + dx * body.armLength, s.y + std::cos(a) * body.armLength};
        const bool coated = outfit.coat.a > 0;
        const Colour sleeve = coated ? outfit.coat : outfit.shirt;
        if (outfit.shortSleeves) {
            const Point elbow{s.x + (hand.x - s.x) * 0.42, s.y + (hand.y - s.y) * 0.42};
            // The whole arm is drawn bare first, then the sleeve over its upper 42 percent,
            // slightly wider so that it hides the skin beneath.
            limb(cr, s, hand, body.limb - 0.6, outfit.skin, px);
            limb(cr, s, elbow, body.limb + 0.3, sleeve, px);
        } else {
            limb(cr, s, hand, body.limb, sleeve, px);
            if (outfit.facings.a > 0) {
                const Point cuff{s.x + (hand.x - s.x) * 0.78, s.y + (hand.y - s.y) * 0.78};
                // The cuff covers the arm from 78 to 90 percent of its length. It is a plain line
                // of the sleeve's own width, so the sleeve's outline still shows along both edges.
                line(cr, {{cuff.x, cuff.y}, {hand.x - (hand.x - s.x) * 0.1, hand.y - (hand.y - s.y) * 0.1}},
                     body.limb, outfit.facings);
            }
        }
        // Drawn last so that the hand covers the round end of the sleeve.
        drawShape(cr, ellipse(hand.x, hand.y, 1.8, 1.8), outfit.skin, shape);
        return hand;
    }

    // Layers the clothes from the inside out: trousers, shirt, coat, then belts. It must run after
    // the legs, whose tops it covers.
    void torso() const {
        const double w = body.halfWidth * widthFactor(pose.facing);
        const double top = body.shoulderY, hip = body.hipY;
        // The waist of the trousers under the shirt.
        drawShape(cr, roundedRect(-w * 0.85, hip - 1, w * 1.7, 4, 1.2), outfit.trousers, shape);
        const PathFunction trunk = blob({{-w * 0.9, hip + 1},
                                         {-w, top + 3},
                                         {-w * 0.75, top},
                                         {w * 0.75, top},
                                         {w, top + 3},
                                         {w * 0.9, hip + 1}});
        drawShape(cr, trunk, outfit.shirt, shape);
        if (outfit.coat.a > 0) coat(w);
        if (outfit.crossbelts) crossbelts(w);
        if (!outfit.adult && !isBack(pose.facing)) {
            // The t-shirt's neckline.
            fillFlat(cr, ellipse(isProfile(pose.facing) ? -1.5 : 0, top + 0.6, 1.8, 1.0), outfit.skin);
        }
    }

    // Draws the coat as two mirrored panels, or as a single one in profile. The tails reach 6
    // below the hip and cover the tops of the legs, which are already drawn.
    void coat(double w) const {
        const double top = body.shoulderY, hip = body.hipY;
        const double tails = hip + 6;
        const bool front = !isBack(pose.facing) && !isProfile(pose.facing);
        // From the front the panels stay apart so the shirt shows: for an adult with w = 6 each
        // inner edge is 1.92 from the middle, an opening of 3.84. From the back the gap is 0 and
        // they meet.
        const double gap = front ? w * 0.32 : 0;
        // Turned to the left, the opening moves with the chest.
        const double shift = pose.facing == Facing::DownLeft ? -1.2 : 0;
        // Back and tails behind the legs' tops, then the two fronts.
        for (int side : {-1, 1}) {
            if (isProfile(pose.facing) && side < 0) continue;
            // In profile the one panel spans the body from chest to back; otherwise side puts each
            // panel on its own half.
            const double inner = isProfile(pose.facing) ? -w * 0.95 : side * gap + shift;
            const double outer = isProfile(pose.facing) ? w * 1.05 : side * w * 1.04;
            drawShape(cr,
                      blob({{inner, top + 0.8},
                            {outer * 0.78, top},
                            {outer, top + 3},
                            {outer * 1.04, tails},
                            {inner + (outer - inner) * 0.45, tails - 1},
                            {inner, hip + 1}}),
                      outfit.coat, shape);
            if (front && outfit.facings.a > 0) {
                line(cr, {{inner + side * 0.8, top + 1.5}, {inner + side * 0.8, hip}}, 1.6, outfit.facings);
            }
        }
        if (isProfile(pose.facing) && outfit.facings.a > 0) {
            line(cr, {{-w * 0.7, top + 1.5}, {-w * 0.75, hip}}, 1.5, outfit.facings);
        }
    }

    void crossbelts(double w) const {
        const double top = body.shoulderY + 0.8, hip = body.hipY + 0.5;
        if (isProfile(pose.facing)) {
            // Only one belt is visible from the side, running from the back of the shoulder down
            // to the front of the hip.
            limb(cr, {w * 0.4, top}, {-w * 0.5, hip}, 1.3, pal::whitewash, px);
            return;
        }
        for (int side : {-1, 1})
            limb(cr, {side * w * 0.75, top}, {-side * w * 0.7, hip}, 1.3, pal::whitewash, px);
    }

    // Draws one or two eyes around cx. With a count of 1 the spread is ignored and the eye sits on
    // cx itself.
    void eyes(double cx, double cy, double spread, int count) const {
        for (int i = 0; i < count; ++i) {
            const double ex = count == 1 ? cx : cx + (i == 0 ? -spread : spread);
            switch (pose.expression) {
                case Expression::Shut:
                    line(cr, {{ex - 1.1, cy - 0.5}, {ex + 0.1, cy + 0.3}, {ex + 1.1, cy - 0.5}}, px,
                         pal::outline);
                    break;
                case Expression::Dazed:
                    line(cr, {{ex - 1, cy - 1}, {ex + 1, cy + 1}}, px, pal::outline);
                    line(cr, {{ex + 1, cy - 1}, {ex - 1, cy + 1}}, px, pal::outline);
                    break;
                case Expression::Scared:
                    drawShape(cr, ellipse(ex, cy, 1.4, 1.7), pal::white, {px, 0, 0, pal::outline});
                    fillFlat(cr, ellipse(ex, cy + 0.3, 0.6, 0.7), pal::outline);
                    line(cr, {{ex - 1.2, cy - 2.8}, {ex + 1.2, cy - 3.2}}, px, pal::outline);
                    break;
                // Calm, Open and Angry share the plain dot; Angry gets its brows in the loop
                // below.
                default:
                    fillFlat(cr, ellipse(ex, cy, 0.85, 1.15), pal::outline);
                    break;
            }
        }
        if (pose.expression == Expression::Angry) {
            for (int i = 0; i < count; ++i) {
                const double ex = count == 1 ? cx : cx + (i == 0 ? -spread : spread);
                // The sign turns the low end of each brow toward the nose: to the right for the
                // left eye, to the left for the right one. A single eye belongs to a profile
                // facing left, so its brow drops to the left.
                const double inward = count == 1 ? -1 : (i == 0 ? 1 : -1);
                line(cr, {{ex - inward * 1.3, cy - 2.4}, {ex + inward * 1.1, cy - 1.5}}, 0.9, pal::outline);
            }
        }
    }

    void mouth(double cx, double cy) const {
        switch (pose.expression) {
            case Expression::Open:
            case Expression::Shut:
            case Expression::Scared:
                fillFlat(cr, ellipse(cx, cy, 1.3, 1.1), pal::wine);
                break;
            case Expression::Calm:
                line(cr, {{cx - 1.1, cy - 0.2}, {cx, cy + 0.4}, {cx + 1.1, cy - 0.2}}, 0.8 * px,
                     pal::outline.withAlpha(0.85));
                break;
            // Dazed and Angry end up here with a flat, closed mouth.
            default:
                line(cr, {{cx - 1.1, cy}, {cx + 1.1, cy}}, 0.8 * px, pal::outline.withAlpha(0.85));
                break;
        }
    }

    // The hair: a cap over the head, its hairline set by the way the person looks.
    void hair(double y) const {
        // The cap shapes deliberately reach past the head, up to 1.3 radii, and the clip trims
        // them to its ellipse. Only the inner edge of each shape, the hairline, needs exact
        // points.
        const double r = body.headR;
        cairo_save(cr);
        // The current path isn't part of what cairo_save keeps, so anything left over from earlier
        // drawing would otherwise join the clip.
        cairo_new_path(cr);
        ellipse(0, y, r, r * 0.95)(cr);
        cairo_clip(cr);
        PathFunction cap;
        // A new Facing needs its own case here, or no cap is set for it.
        switch (pose.facing) {
            case Facing::Down:
                cap = blob({{-r * 1.2, y + r * 0.1},
                            {-r, y - r * 1.2},
                            {r, y - r * 1.2},
                            {r * 1.2, y + r * 0.1},
                            {r * 0.6, y - r * 0.35},
                            {0, y - r * 0.5},
                            {-r * 0.6, y - r * 0.3}});
                break;
            case Facing::DownLeft:
                cap = blob({{-r * 1.2, y - r * 0.1},
                            {-r, y - r * 1.2},
                            {r * 1.2, y - r * 1.2},
                            {r * 1.3, y + r * 0.7},
                            {r * 0.5, y - r * 0.1},
                            {-r * 0.3, y - r * 0.45},
                            {-r * 0.9, y - r * 0.35}});
                break;
            case Facing::Left:
                cap = blob({{-r * 1.2, y - r * 0.25},
                            {-r * 0.9, y - r * 1.3},
                            {r * 1.3, y - r * 1.3},
                            {r * 1.3, y + r * 0.9},
                            {r * 0.45, y + r * 0.55},
                            {r * 0.2, y - r * 0.15},
                            {-r * 0.5, y - r * 0.4}});
                break;
            case Facing::UpLeft:
                cap = blob({{-r * 0.75, y + r * 1.2},
                            {-r * 1.3, y - r * 0.2},
                            {-r, y - r * 1.3},
                            {r * 1.3, y - r * 1.3},
                            {r * 1.3, y + r * 1.3}});
                break;
            case Facing::Up:
                cap = blob({{-r * 1.3, y + r * 0.5},
                            {-r * 1.2, y - r * 1.3},
                            {r * 1.2, y - r * 1.3},
                            {r * 1.3, y + r * 0.5},
                            {0, y + r * 0.95}});
                break;
        }
        fillShaded(cr, cap, outfit.hair, shape);
        // The clip has to end here: the tufts rise to 1.2 radii above the head's centre, while the
        // head itself stops at 0.95.
        cairo_restore(cr);
        if (outfit.spikyHair && outfit.headwear == Headwear::None) {
            // Tousled tufts over the crown.
            const double lean = isProfile(pose.facing) ? 1.5 : 0;
            for (int i = -1; i <= 1; ++i) {
                // Three tufts spaced 0.45 of the radius apart, at -3.42, 0 and 3.42 for a child.
                // In profile they shift 1.5 toward the back of the head.
                const double tx = i * r * 0.45 + lean;
                drawShape(cr,
                          polygon({{tx - 2, y - r * 0.82},
                                   {tx + 0.8 + lean * 0.5, y - r * 1.2},
                                   {tx + 2, y - r * 0.8}}),
                          outfit.hair, {px, 0, 0, pal::outline});
            }
        }
    }

    // Draws the hat over the finished head, with its brim line at 0.55 of the radius above the
    // centre. The brim is wider than the head, 1.45 radii to each side from the front.
    void tricorn(double y) const {
        const double r = body.headR;
        const double top = y - r * 0.55;
        PathFunction hat;
        if (isProfile(pose.facing)) {
            hat = polygon({{-r * 1.35, top + 0.6},
                           {-r * 0.2, top - r * 0.25},
                           {r * 1.15, top - 0.2},
                           {r * 0.9, top - r * 0.85},
                           {-r * 0.1, top - r * 0.65},
                           {-r * 0.9, top - r * 0.8}});
        } else {
            // From the front the middle point of the brim dips 0.35 of the radius over the
            // forehead; from behind it stays almost level.
            const double tip = isBack(pose.facing) ? -r * 0.2 : r * 0.2;
            hat = polygon({{-r * 1.45, top},
                           {tip, top + r * (isBack(pose.facing) ? 0.05 : 0.35)},
                           {r * 1.45, top},
                           {r * 0.85, top - r * 0.85},
                           {0, top - r * 0.6},
                           {-r * 0.85, top - r * 0.85}});
        }
        drawShape(cr, hat, outfit.hat, shape);
        if (!isProfile(pose.facing)) {
            line(cr, {{-r * 1.25, top - 0.3}, {0, top + r * 0.2}, {r * 1.25, top - 0.3}}, 0.9,
                 outfit.hatTrim);
            if (!isBack(pose.facing))
                drawShape(cr, ellipse(r * 0.55, top - r * 0.1, 1.1, 1.1), outfit.hatTrim, shape);
        } else {
            line(cr, {{-r * 1.2, top + 0.2}, {r * 1.0, top - 0.3}}, 0.9, outfit.hatTrim);
        }
    }

    // Paints the head from back to front: ears, skull, hair, outline, near ear, face and hat.
    // Returns the head's centre in local units.
    Point head() const {
        const double r = body.headR, y = body.headY;
        // Ears first, under the head's outline.
        if (pose.facing == Facing::Down || pose.facing == Facing::Up) {
            for (int side : {-1, 1})
                drawShape(cr, ellipse(side * r * 0.95, y + 0.8, 1.5, 2), outfit.skin, small);
        }
        drawShape(cr, ellipse(0, y, r, r * 0.95), outfit.skin, shape);
        if (pose.facing == Facing::Left) {
            // The nose and the ear in profile.
            drawShape(cr, ellipse(-r * 0.98, y + 1.4, 1.3, 1.1), outfit.skin, small);
            // This flat patch wipes out the part of the nose's outline that falls inside the face,
            // so the nose grows out of it.
            fillFlat(cr, ellipse(-r * 0.7, y + 1.4, 1.2, 1.1), outfit.skin);
        }
        hair(y);
        // The hair has been painted up to the rim and over the inner half of the outline, so the
        // outline is drawn again.
        strokePath(cr, ellipse(0, y, r, r * 0.95), px);
        if (pose.facing == Facing::Left) {
            // In the turned views the ear comes after the hair, or the cap would hide it.
            drawShape(cr, ellipse(r * 0.3, y + 1.4, 1.2, 1.6), outfit.skin, small);
        } else if (pose.facing == Facing::DownLeft) {
            drawShape(cr, ellipse(r * 0.72, y + 1.2, 1.2, 1.7), outfit.skin, small);
        } else if (pose.facing == Facing::UpLeft) {
            // A sliver of cheek and the ear as he turns away.
            cairo_save(cr);
            cairo_new_path(cr);
            // The clip is half a pixel smaller than the head, which keeps the cheek's colour off
            // the outline.
            ellipse(0, y, r - 0.5 * px, r * 0.95 - 0.5 * px)(cr);
            cairo_clip(cr);
            fillFlat(cr, ellipse(-r * 1.05, y + r * 0.35, r * 0.32, r * 0.5), outfit.skin);
            cairo_restore(cr);
            drawShape(cr, ellipse(-r * 0.62, y + 1.2, 1.2, 1.7), outfit.skin, small);
        }
        // Face features shift left as the head turns, and the back views get none.
        switch (pose.facing) {
            case Facing::Down:
                eyes(0, y + 1.2, r * 0.36, 2);
                mouth(0, y + r * 0.62);
                break;
            case Facing::DownLeft:
                eyes(-r * 0.3, y + 1.2, r * 0.33, 2);
                mouth(-r * 0.35, y + r * 0.62);
                break;
            case Facing::Left:
                eyes(-r * 0.55, y + 0.8, 0, 1);
                mouth(-r * 0.72, y + r * 0.6);
                break;
            default:
                break;
        }
        if (outfit.headwear == Headwear::Tricorn) tricorn(y);
        return {0, y};
    }
};

}  // namespace

// Reuses the upright drawing, turned a quarter turn. The pose is taken by value, so the resets
// below don't reach the caller.
void drawPersonLying(cairo_t* cr, double feetX, double ground, double size, const Outfit& outfit, Pose pose) {
    const Body body = measure(outfit, pose);
    const double length = -body.headY + body.headR;
    const double thickness = body.halfWidth + 1.5;
    // The shadow is drawn before the turn and spans the whole body. The one drawPerson makes lies
    // under the feet and would be turned on its side, so it is switched off below.
    groundShadow(cr, feetX - length * size / 2, ground - 2.5, length * size / 2 + 1, 3.5, 0.28);
    pose.facing = Facing::Down;
    pose.lean = 0;
    pose.bob = 0;
    pose.shadow = false;
    cairo_save(cr);
    // The turn makes the body's width its height, so the axis is lifted by half the width plus a
    // margin: an adult at size 0.72 lies 7.5 * 0.72 = 5.4 above the ground line.
    cairo_translate(cr, feetX, ground - thickness * size);
    // A quarter turn anticlockwise sends local "up" to the left, which puts the head there.
    cairo_rotate(cr, -M_PI / 2);
    drawPerson(cr, 0, 0, size, outfit, pose);
    cairo_restore(cr);
}

// Repeats the move, scale and lean of drawPerson, and the two must stay in step or the arm won't
// meet the shoulder. It draws the arm whatever nearArmShown says.
Point drawNearArm(cairo_t* cr, double x, double feet, double size, const Outfit& outfit, const Pose& pose) {
    const double px = 1 / size;
    const Painter p{
        cr, outfit, pose, measure(outfit, pose), px, spriteStyle(px), {px, 0.6 * px, 0.5 * px, pal::outline}};
    cairo_save(cr);
    cairo_translate(cr, x, feet);
    cairo_scale(cr, size, size);
    if (pose.lean != 0) cairo_rotate(cr, radians(pose.lean));
    const Point hand = p.arm(1, pose.nearArm);
    double hx = hand.x, hy = hand.y;
    // The hand is taken to device space while the local transform is active, then back after the
    // restore. Without a lean, at size 2, x 10 and feet 50, a local (3, -20) comes out as (16,
    // 10).
    cairo_user_to_device(cr, &hx, &hy);
    cairo_restore(cr);
    cairo_device_to_user(cr, &hx, &hy);
    return {hx, hy};
}

Joints drawPerson(cairo_t* cr, double x, double feet, double size, const Outfit& outfit, const Pose& pose) {
    const Body body = measure(outfit, pose);
    // Dividing by the size cancels the scaling below, so lines keep their width in the picture.
    // The size must not be zero.
    const double px = 1 / size;
    const Painter p{cr, outfit, pose, body, px, spriteStyle(px), {px, 0.6 * px, 0.5 * px, pal::outline}};
    cairo_save(cr);
    cairo_translate(cr, x, feet);
    cairo_scale(cr, size, size);
    // Drawn before the lean is applied, so the shadow stays level while the body tilts about the
    // feet.
    if (pose.shadow) groundShadow(cr, 0, -1, body.halfWidth * 1.25, 2.2, 0.25);
    if (pose.lean != 0) cairo_rotate(cr, radians(pose.lean));

    const bool side = isProfile(pose.facing) || isThreeQuarter(pose.facing);
    Point farHand{}, nearHand{};
    // In profile and three-quarter views the far arm hangs behind the body.
    if (side) farHand = p.arm(-1, pose.farArm);
    p.leg(-1);
    p.leg(1);
    p.torso();
    if (!side) farHand = p.arm(-1, pose.farArm);
    // Seen from behind, an arm raised past 120 degrees passes in front of the face, so it is drawn
    // before the head and the head hides part of it. At exactly 120 it still goes on top.
    const bool armOverHead = isBack(pose.facing) && pose.nearArm > 120;
    if (armOverHead && pose.nearArmShown) nearHand = p.arm(1, pose.nearArm);
    const Point headCentre = p.head();
    if (!armOverHead && pose.nearArmShown) nearHand = p.arm(1, pose.nearArm);

    // Report the joints in the picture's coordinates.
    auto toPicture = [&](Point local) {
        double ux = local.x, uy = local.y;
        cairo_user_to_device(cr, &ux, &uy);
        return Point{ux, uy};
    };
    // This must happen before the restore, while the local transform still applies. If the near
    // arm isn't shown, its hand is still the local origin and is reported as the point between the
    // feet.
    Joints joints{toPicture(nearHand), toPicture(farHand), toPicture(p.shoulder(1)), toPicture(headCentre)};
    cairo_restore(cr);
    // Back into the caller's own coordinates, whatever they are.
    for (Point* point : {&joints.nearHand, &joints.farHand, &joints.nearShoulder, &joints.headCentre}) {
        // When the caller has mirrored the context, these points are in its mirrored coordinates,
        // and it must reflect them itself to get the positions seen in the picture.
        cairo_device_to_user(cr, &point->x, &point->y);
    }
    return joints;
}

}  // namespace artgen::characters
