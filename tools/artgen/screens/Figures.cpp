/*
 * Draws the people, animals and props of the screen pictures as layered vector shapes. Most public
 * methods go through figure(), which sets up a local space of 100 units with its origin on the
 * ground, y negative upwards, and passes an Ink whose outline keeps its width at any size. Heads,
 * houses, clouds, smoke, flames and sticks draw with ink_ in canvas coordinates instead, scaled by
 * their own size arguments. Shapes go from back to front, and several details are drawn again or
 * late because something covers them. The helpers that take an Ink work in whichever space that
 * Ink belongs to.
 */
#include "tools/artgen/screens/Figures.h"

#include <algorithm>
#include <cmath>

namespace artgen::screens {
namespace {

constexpr Colour kShirt = Colour::hex(0xF08A24);
constexpr Colour kJeans = Colour::hex(0x3B5EA8);
constexpr Colour kDogCoat = Colour::hex(0xC98A4B);
constexpr Colour kCollar = Colour::hex(0xD32F2F);
constexpr Colour kBoots = Colour::hex(0x2B2B2B);
constexpr Colour kLinen = Colour::hex(0xF3EBD9);

}  // namespace

// Runs draw at once in a space where height is 100 units and (0, 0) is the point (x, feetY). The
// restore ends that space, so nothing leaks to the next figure. Ships, boats and cannons pass
// their length as height. It must not be zero, since the outline is divided by the scale.
template <typename Draw>
void Figures::figure(double x, double feetY, double height, bool mirrored, Draw draw) const {
    cairo_t* cr = ink_.cr();
    const double k = height / 100;
    cairo_save(cr);
    cairo_translate(cr, x, feetY);
    // A negative x scale flips the figure about its own x, so it stays in place.
    cairo_scale(cr, mirrored ? -k : k, k);
    // Dividing by k cancels the scaling: at height 50, k is 0.5, an outline of 3 becomes 6 units
    // and comes out 3 wide again.
    const Ink local(cr, ink_.outlineWidth() / k);
    draw(local);
    cairo_restore(cr);
}

// Measures are fractions of r, so the same face fits heads of different sizes. Like the other
// helpers that take an Ink, it is called from lambdas that do not capture this, so it has to
// remain static.
void Figures::face(const Ink& in, double cx, double cy, double r, bool smiling) {
    in.fill(style::ellipse(cx - r * 0.36, cy - r * 0.05, r * 0.12, r * 0.17), palette::black);
    in.fill(style::ellipse(cx + r * 0.36, cy - r * 0.05, r * 0.12, r * 0.17), palette::black);
    // Both glints are shifted to the right by the same 0.04 r, as if lit from one side.
    in.fill(Ink::circle(cx - r * 0.32, cy - r * 0.11, r * 0.05), palette::white);
    in.fill(Ink::circle(cx + r * 0.40, cy - r * 0.11, r * 0.05), palette::white);
    in.fill(style::ellipse(cx - r * 0.6, cy + r * 0.28, r * 0.14, r * 0.08), Colour::hex(0xF29A8A, 0.8));
    in.fill(style::ellipse(cx + r * 0.6, cy + r * 0.28, r * 0.14, r * 0.08), Colour::hex(0xF29A8A, 0.8));
    cairo_t* cr = in.cr();
    // Drops any path left over; otherwise cairo_arc would join the old point to the mouth with a
    // line.
    cairo_new_path(cr);
    if (smiling) {
        // With y pointing down, 0.2 pi to 0.8 pi runs along the bottom of the circle, which gives
        // a smile.
        cairo_arc(cr, cx, cy + r * 0.2, r * 0.3, 0.2 * M_PI, 0.8 * M_PI);
    } else {
        // The right end lies 0.03 r higher, so the unsmiling mouth is slightly skewed rather than
        // level.
        cairo_move_to(cr, cx - r * 0.2, cy + r * 0.45);
        cairo_line_to(cr, cx + r * 0.2, cy + r * 0.42);
    }
    palette::outline.use(cr);
    cairo_set_line_width(cr, in.outlineWidth());
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Cheerful is handed to face(), which paints cheeks itself, and returns early. The other moods
// combine the small eye and mouth helpers below and share the cheeks painted after the switch.
void Figures::moodFace(const Ink& in, double cx, double cy, double r, Mood mood) {
    if (mood == Mood::Cheerful) {
        face(in, cx, cy, r, true);
        return;
    }
    const double ex = r * 0.36, ey = cy - r * 0.05, w = in.outlineWidth();
    auto cross = [&](double x) {
        in.line({{x - r * 0.14, ey - r * 0.14}, {x + r * 0.14, ey + r * 0.14}}, palette::outline, w * 1.4);
        in.line({{x + r * 0.14, ey - r * 0.14}, {x - r * 0.14, ey + r * 0.14}}, palette::outline, w * 1.4);
    };
    // dir bends the stroke: -1 puts the outer ends 0.08 r below the middle, an arch like a
    // laughing closed eye, and +1 would turn it over.
    auto squint = [&](double x, double dir) {
        in.line({{x - r * 0.16, ey - dir * r * 0.08}, {x, ey}, {x + r * 0.16, ey - dir * r * 0.08}},
                palette::outline, w * 1.3);
    };
    auto eye = [&](double x) {
        in.fill(style::ellipse(x, ey, r * 0.12, r * 0.17), palette::black);
        in.fill(Ink::circle(x + r * 0.04, ey - r * 0.06, r * 0.05), palette::white);
    };
    // An open value above zero gives a filled oval of that half-height and ignores bend. Otherwise
    // bend moves the middle of a three-point line: positive is lower, a smile, and negative is
    // higher, a frown. With r 10, a bend of -0.16 lifts the middle by 1.6.
    auto mouth = [&](double bend, double open) {
        const double my = cy + r * 0.42;
        if (open > 0) {
            in.flat(style::ellipse(cx, my, r * 0.2, r * open), Colour::hex(0x8A2A2A));
        } else {
            in.line({{cx - r * 0.26, my}, {cx, my + bend * r}, {cx + r * 0.26, my}}, palette::outline,
                    w * 1.3);
        }
    };
    switch (mood) {
        case Mood::Great:
            squint(cx - ex, -1);
            squint(cx + ex, -1);
            // The two upper points are level and the third lies below them, which makes a wide
            // open laugh.
            in.flat(
                style::blob(
                    {{cx - r * 0.32, cy + r * 0.28}, {cx + r * 0.32, cy + r * 0.28}, {cx, cy + r * 0.64}}),
                Colour::hex(0x8A2A2A));
            break;
        case Mood::Hurt:
            // The eyes are two chevrons whose points aim at the nose, so the right one mirrors the
            // signs of the left.
            in.line({{cx - ex - r * 0.14, ey - r * 0.12},
                     {cx - ex + r * 0.1, ey},
                     {cx - ex - r * 0.14, ey + r * 0.12}},
                    palette::outline, w * 1.3);
            in.line({{cx + ex + r * 0.14, ey - r * 0.12},
                     {cx + ex - r * 0.1, ey},
                     {cx + ex + r * 0.14, ey + r * 0.12}},
                    palette::outline, w * 1.3);
            mouth(0, 0.14);
            break;
        case Mood::Worst:
            eye(cx - ex);
            eye(cx + ex);
            // A blue drop under the left eye, then a translucent purple patch high on the right
            // that lets the skin show through.
            in.fill(style::ellipse(cx - ex - r * 0.05, ey + r * 0.32, r * 0.07, r * 0.12),
                    Colour::hex(0x6EC6F0));
            in.fill(style::ellipse(cx + r * 0.5, cy - r * 0.55, r * 0.16, r * 0.1),
                    Colour::hex(0x8A5AA8, 0.7));
            mouth(-0.16, 0);
            break;
        case Mood::Knocked:
            cross(cx - ex);
            cross(cx + ex);
            mouth(-0.1, 0);
            break;
        case Mood::Worried:
            eye(cx - ex);
            eye(cx + ex);
            // The inner ends of the brows are 0.1 r higher than the outer ones, which gives the
            // anxious slant.
            in.line({{cx - ex - r * 0.16, ey - r * 0.3}, {cx - ex + r * 0.12, ey - r * 0.4}},
                    palette::outline, w);
            in.line({{cx + ex + r * 0.16, ey - r * 0.3}, {cx + ex - r * 0.12, ey - r * 0.4}},
                    palette::outline, w);
            mouth(-0.08, 0);
            break;
        // Moods without a case of their own get open eyes and a mild smile.
        default:
            eye(cx - ex);
            eye(cx + ex);
            mouth(0.12, 0);
            break;
    }
    // Painted last for the moods that reach this point; the Cheerful branch has already returned
    // with cheeks of its own.
    in.fill(style::ellipse(cx - r * 0.6, cy + r * 0.28, r * 0.14, r * 0.08), Colour::hex(0xF29A8A, 0.8));
    in.fill(style::ellipse(cx + r * 0.6, cy + r * 0.28, r * 0.14, r * 0.08), Colour::hex(0xF29A8A, 0.8));
}

void Figures::drawBoyHead(const Ink& in, double cx, double cy, double r, Mood mood) {
    // The ears go first so that the head covers their inner halves.
    in.shape(style::ellipse(cx - r * 0.95, cy + r * 0.05, r * 0.2, r * 0.26), palette::skin, r * 0.1);
    in.shape(style::ellipse(cx + r * 0.95, cy + r * 0.05, r * 0.2, r * 0.26), palette::skin, r * 0.1);
    in.shape(style::ellipse(cx, cy, r, r * 0.98), palette::skin, r * 0.16);
    // The outline runs over the crown from left to right and comes back along the fringe; the
    // uneven return points make the locks.
    in.shape(style::blob({{cx - r * 1.02, cy - r * 0.05},
                          {cx - r * 0.95, cy - r * 0.7},
                          {cx - r * 0.4, cy - r * 1.12},
                          {cx + r * 0.3, cy - r * 1.15},
                          {cx + r * 0.95, cy - r * 0.75},
                          {cx + r * 1.02, cy - r * 0.1},
                          {cx + r * 0.7, cy - r * 0.45},
                          {cx + r * 0.2, cy - r * 0.35},
                          {cx - r * 0.15, cy - r * 0.55},
                          {cx - r * 0.55, cy - r * 0.38}}),
             palette::hair, r * 0.14);
    // The face is 0.85 of the head's size and set 0.12 r lower, which leaves room for the fringe.
    moodFace(in, cx, cy + r * 0.12, r * 0.85, mood);
}

// Takes canvas coordinates and the centre of the head, unlike the full figures, which are placed
// by their feet.
void Figures::boyHead(double cx, double cy, double radius, Mood mood) const {
    drawBoyHead(ink_, cx, cy, radius, mood);
}

// All poses share torso and head, placed from top; the pose chooses legs and arms. The order is
// legs, arms, torso, head, and then whatever must lie over the head.
void Figures::boy(double x, double feetY, double height, BoyPose pose, bool mirrored) const {
    figure(x, feetY, height, mirrored, [pose](const Ink& in) {
        const bool sitting = pose == BoyPose::Waking;
        // Sitting lowers the upper body by 26 units: top goes from -68 to -42, and everything
        // measured from it follows.
        const double lift = sitting ? 26 : 0;
        if (sitting) {
            in.shape(style::roundedRect(-14, -14, 44, 12, 6), kJeans, 3);
            in.shape(style::roundedRect(-10, -26, 42, 12, 6), kJeans, 3);
            in.shape(style::ellipse(34, -8, 7, 6), palette::white, 2);
            in.shape(style::ellipse(34, -20, 7, 6), palette::white, 2);
        } else {
            in.shape(style::roundedRect(-12, -40, 11, 36, 4), kJeans, 3);
            in.shape(style::roundedRect(1, -40, 11, 36, 4), kJeans, 3);
            in.shape(style::ellipse(-8, -3, 9, 5), palette::white, 2);
            in.shape(style::ellipse(8, -3, 9, 5), palette::white, 2);
            in.fill(style::rect(-16, -4, 14, 2), palette::red);
            in.fill(style::rect(2, -4, 14, 2), palette::red);
        }
        const double top = -68 + lift;
        const Path torso = style::roundedRect(-15, top, 30, 32, 8);
        // joints run from shoulder to hand and must not be empty, since the last one places the
        // hand. The dark line is wider by two outlines, leaving one on each side of the sleeve.
        auto arm = [&](std::vector<std::pair<double, double>> joints) {
            in.line(joints, palette::outline, 9 + in.outlineWidth() * 2);
            in.line(joints, kShirt, 9);
            const auto hand = joints.back();
            in.shape(Ink::circle(hand.first, hand.second, 4.6), palette::skin, 1.5);
        };
        switch (pose) {
            case BoyPose::Standing:
                arm({{-13, top + 6}, {-19, top + 20}, {-18, top + 32}});
                arm({{13, top + 6}, {19, top + 20}, {18, top + 32}});
                break;
            case BoyPose::Reaching:
                arm({{-13, top + 6}, {-19, top + 20}, {-18, top + 32}});
                arm({{13, top + 6}, {27, top + 8}, {40, top + 4}});
                break;
            case BoyPose::Waking:
                arm({{-13, top + 6}, {-20, top + 20}, {-22, top + 32}});
                // This hand ends so close to the head that the head, painted later, hides it.
                arm({{13, top + 6}, {20, top - 6}, {12, top - 24}});
                break;
            case BoyPose::Stick:
                arm({{-13, top + 6}, {-24, top + 16}, {-15, top + 28}});
                arm({{13, top + 6}, {26, top - 6}, {32, top - 22}});
                break;
        }
        // Painted after the arms, so the shirt covers the shoulder ends.
        in.shape(torso, kShirt, 4);
        in.fill(style::rect(-14, top + 12, 28, 4), kShirt.highlight());
        drawBoyHead(in, 0, top - 14, 17, Mood::Cheerful);
        if (pose == BoyPose::Stick) {
            // The stick raised high in his right fist, clear of his face.
            in.line({{26, top - 6}, {50, top - 72}}, palette::outline, 7 + in.outlineWidth() * 2);
            in.line({{26, top - 6}, {50, top - 72}}, palette::wood, 7);
            // The fist is painted again over the stick so that it seems to close round it.
            in.shape(Ink::circle(32, top - 22, 4.8), palette::skin, 1.5);
        }
        // Brings the hidden hand back in front of the face, 6 units lower than where the arm
        // ended.
        if (pose == BoyPose::Waking) in.shape(Ink::circle(12, top - 18, 4.6), palette::skin, 1.5);
    });
}

// Faces right unless mirrored. Body and legs depend on whether it sits, while the head is built
// from one anchor and is shared by all poses. The head's top lies about 83 units up, so the dog is
// a little lower than the height given.
void Figures::dog(double x, double feetY, double height, DogPose pose, bool mirrored) const {
    figure(x, feetY, height, mirrored, [pose](const Ink& in) {
        const bool sitting = pose == DogPose::Sitting;
        // The tail first, behind the body.
        in.line(
            {{-36, sitting ? -14.0 : -46.0}, {-50, sitting ? -8.0 : -64.0}, {-56, sitting ? -4.0 : -74.0}},
            palette::outline, 9 + in.outlineWidth() * 2);
        in.line(
            {{-36, sitting ? -14.0 : -46.0}, {-50, sitting ? -8.0 : -64.0}, {-56, sitting ? -4.0 : -74.0}},
            kDogCoat, 9);
        if (sitting) {
            in.shape(style::ellipse(-14, -22, 26, 22), kDogCoat, 5);
            in.shape(style::roundedRect(10, -42, 12, 42, 5), kDogCoat, 3);
            in.shape(style::ellipse(-16, -6, 18, 7), kDogCoat, 3);
            in.shape(style::ellipse(18, -3, 8, 4), kDogCoat.highlight(), 2);
        } else {
            // The far legs are shaded and come before the body; the near pair follows it, which
            // gives the depth.
            in.shape(style::roundedRect(-34, -30, 9, 30, 4), kDogCoat.shade(), 3);
            in.shape(style::roundedRect(14, -30, 9, 30, 4), kDogCoat.shade(), 3);
            in.shape(style::ellipse(-4, -44, 40, 18), kDogCoat, 5);
            in.shape(style::roundedRect(-26, -32, 9, 32, 4), kDogCoat, 3);
            in.shape(style::roundedRect(22, -32, 9, 32, 4), kDogCoat, 3);
        }
        // Everything on the head is an offset from this point, so moving it carries muzzle, ear,
        // eye and collar along.
        const double hx = sitting ? 20 : 32, hy = sitting ? -62 : -66;
        // The pale chest patch comes first and is partly covered by the head and the collar.
        in.shape(style::ellipse(hx - 2, hy + 16, 12, 14), palette::whitewash, 3);
        in.shape(Ink::circle(hx, hy, 17), kDogCoat, 4);
        in.shape(style::ellipse(hx + 17, hy + 6, 12, 8), kDogCoat.highlight(), 2);
        in.fill(style::ellipse(hx + 27, hy + 2, 4.5, 3.6), palette::black);
        in.fill(Ink::circle(hx + 26, hy + 1, 1.2), palette::white);
        in.shape(style::blob({{hx - 12, hy - 10}, {hx - 4, hy - 16}, {hx - 6, hy + 4}, {hx - 16, hy + 12}}),
                 kDogCoat.shade(), 2);
        in.fill(style::ellipse(hx + 7, hy - 4, 3, 3.8), palette::black);
        in.fill(Ink::circle(hx + 8, hy - 5.2, 1.1), palette::white);
        in.flat(style::roundedRect(hx - 14, hy + 11, 22, 6, 3), kCollar);
        in.shape(Ink::circle(hx - 2, hy + 20, 3.4), palette::gold, 1);
        // A barking dog uses the standing body. The mouth goes over the muzzle, and two strokes in
        // front stand for the sound, reaching x 84.
        if (pose == DogPose::Barking) {
            in.flat(
                style::blob({{hx + 18, hy + 10}, {hx + 30, hy + 8}, {hx + 26, hy + 18}, {hx + 18, hy + 16}}),
                Colour::hex(0x7A1F1F));
            in.line({{hx + 40, hy - 8}, {hx + 48, hy - 14}}, palette::outline, 3);
            in.line({{hx + 42, hy + 4}, {hx + 52, hy + 4}}, palette::outline, 3);
        }
    });
}

// w scales the whole hat, but its outline points span 1.1 w across. They reach 0.42 w above cy and
// 0.14 w below it, so cy is close to the brim rather than the middle.
void Figures::tricorn(const Ink& in, double cx, double cy, double w, Colour trim) {
    const Path hat = style::blob({{cx - w * 0.55, cy + w * 0.05},
                                  {cx - w * 0.3, cy - w * 0.32},
                                  {cx, cy - w * 0.42},
                                  {cx + w * 0.3, cy - w * 0.32},
                                  {cx + w * 0.55, cy + w * 0.05},
                                  {cx, cy + w * 0.14}});
    in.shape(hat, Colour::hex(0x2A2A33), w * 0.06);
    // The trim repeats the curve of the lower edge slightly inside it, so a change to the brim has
    // to be made in both places.
    in.line({{cx - w * 0.5, cy + w * 0.04}, {cx, cy + w * 0.12}, {cx + w * 0.5, cy + w * 0.04}}, trim,
            w * 0.06);
}

// One body serves both armies; the callers choose the colours and whether the musket is raised.
// facing colours the strip down the chest and the cuffs. The hat's top comes to about 108 units, a
// little over the nominal height.
void Figures::soldier(const Ink& in, Colour coat, Colour facing, Colour trousers, bool aiming) {
    in.shape(style::roundedRect(-12, -42, 11, 36, 3), trousers, 3);
    in.shape(style::roundedRect(1, -42, 11, 36, 3), trousers, 3);
    // The boots follow the trousers and hide their lower part, so the legs need no separate
    // length.
    in.shape(style::roundedRect(-13, -22, 12, 20, 3), kBoots, 2);
    in.shape(style::roundedRect(1, -22, 12, 20, 3), kBoots, 2);
    in.shape(style::ellipse(-8, -3, 9, 4.5), kBoots, 2);
    in.shape(style::ellipse(8, -3, 9, 4.5), kBoots, 2);
    in.shape(style::polygon({{-16, -72}, {16, -72}, {20, -34}, {-20, -34}}), coat, 4);
    in.flat(style::polygon({{-6, -72}, {6, -72}, {4, -38}, {-4, -38}}), facing);
    in.line({{-14, -70}, {14, -40}}, palette::whitewash, 3.5);
    in.line({{14, -70}, {-14, -40}}, palette::whitewash, 3.5);
    auto arm = [&](std::vector<std::pair<double, double>> joints) {
        in.line(joints, palette::outline, 9 + in.outlineWidth() * 2);
        in.line(joints, coat, 9);
        // The cuff sits on the last joint and the hand slightly beyond it, so cuff colour still
        // shows beside the skin.
        in.flat(Ink::circle(joints.back().first, joints.back().second, 4.2), facing);
        in.shape(Ink::circle(joints.back().first + 2, joints.back().second + 3, 4), palette::skin, 1.2);
    };
    if (aiming) {
        // In both poses the musket is painted before the arms so that the hands lie over it.
        // Raised, it reaches x 56 in front of him; shouldered, its tip is at -108.
        in.line({{-10, -62}, {44, -64}}, palette::outline, 5 + in.outlineWidth() * 2);
        in.line({{-10, -62}, {44, -64}}, palette::darkWood, 5);
        in.line({{30, -64}, {56, -65}}, Colour::hex(0x8C8C8C), 2.5);
        arm({{-14, -68}, {-6, -60}, {6, -60}});
        arm({{14, -68}, {24, -62}, {30, -64}});
    } else {
        in.line({{22, -10}, {24, -96}}, palette::outline, 5 + in.outlineWidth() * 2);
        in.line({{22, -10}, {24, -96}}, palette::darkWood, 5);
        in.line({{24, -80}, {24.6, -108}}, Colour::hex(0x9A9A9A), 2);
        arm({{-15, -68}, {-20, -52}, {-18, -40}});
        arm({{15, -68}, {22, -56}, {22, -50}});
    }
    // The head follows the arms and musket, so the aiming weapon passes behind the chin if they
    // touch.
    in.shape(style::ellipse(0, -84, 12, 13), palette::skin, 3);
    face(in, 0, -82, 11, false);
    in.fill(style::roundedRect(-9, -96, 18, 6, 3), palette::whitewash);
    // The hat comes last and covers the upper edge of the white band just below it.
    tricorn(in, 0, -96, 30, palette::gold);
}

// Passes only the uniform and the pose; soldier() does the drawing inside the local space.
void Figures::redcoat(double x, double feetY, double height, bool mirrored, bool aiming) const {
    figure(x, feetY, height, mirrored, [aiming](const Ink& in) {
        soldier(in, palette::redCoat, palette::navy, palette::whitewash, aiming);
    });
}

void Figures::spanishSoldier(double x, double feetY, double height, bool mirrored) const {
    figure(x, feetY, height, mirrored, [](const Ink& in) {
        soldier(in, palette::whitewash, Colour::hex(0x2F5DB5), Colour::hex(0x2F5DB5), false);
    });
}

// With a barrel the arms go up and the figure grows to 132 units instead of about 106, so callers
// need to leave that much room above his feet.
void Figures::townsman(double x, double feetY, double height, Colour shirt, bool mirrored, bool carriesBarrel,
                       Mood mood) const {
    figure(x, feetY, height, mirrored, [shirt, carriesBarrel, mood](const Ink& in) {
        const Colour trousers = Colour::hex(0x7A5230);
        in.shape(style::roundedRect(-12, -40, 11, 36, 4), trousers, 3);
        in.shape(style::roundedRect(1, -40, 11, 36, 4), trousers, 3);
        in.shape(style::ellipse(-8, -3, 8, 4), palette::darkWood, 2);
        in.shape(style::ellipse(8, -3, 8, 4), palette::darkWood, 2);
        in.shape(style::roundedRect(-15, -70, 30, 34, 7), shirt, 4);
        in.flat(style::rect(-15, -42, 30, 5), palette::red);
        auto arm = [&](std::vector<std::pair<double, double>> joints) {
            in.line(joints, palette::outline, 9 + in.outlineWidth() * 2);
            in.line(joints, shirt, 9);
            in.shape(Ink::circle(joints.back().first, joints.back().second, 4.4), palette::tannedSkin, 1.4);
        };
        if (carriesBarrel) {
            // The hands end at -100, just under the barrel, whose lower edge is at -102.
            arm({{-13, -64}, {-20, -82}, {-12, -100}});
            arm({{13, -64}, {20, -82}, {12, -100}});
        } else {
            arm({{-13, -64}, {-19, -50}, {-18, -38}});
            arm({{13, -64}, {19, -50}, {18, -38}});
        }
        in.shape(style::ellipse(0, -84, 12, 13), palette::tannedSkin, 3);
        moodFace(in, 0, -82, 11, mood);
        in.shape(style::ellipse(0, -94, 22, 5), Colour::hex(0xE3C16F), 2);
        in.shape(style::roundedRect(-10, -106, 20, 13, 5), Colour::hex(0xE3C16F), 2);
        if (carriesBarrel) {
            // Drawn after the hat, so the barrel rests in front of its crown.
            in.shape(style::roundedRect(-20, -132, 40, 30, 8), palette::wood, 4);
            in.line({{-20, -124}, {20, -124}}, palette::darkWood, 2.5);
            in.line({{-20, -110}, {20, -110}}, palette::darkWood, 2.5);
        }
    });
}

// The skirt is drawn down to the ground, so there are no legs or shoes to paint. The blouse then
// overlaps its waist.
void Figures::townswoman(double x, double feetY, double height, Colour skirt, bool mirrored,
                         Mood mood) const {
    figure(x, feetY, height, mirrored, [skirt, mood](const Ink& in) {
        in.shape(style::polygon({{-14, -50}, {14, -50}, {24, -2}, {-24, -2}}), skirt, 5);
        in.line({{-20, -12}, {20, -12}}, skirt.highlight(), 3);
        in.shape(style::roundedRect(-13, -72, 26, 26, 7), kLinen, 3);
        auto arm = [&](std::vector<std::pair<double, double>> joints) {
            in.line(joints, palette::outline, 8 + in.outlineWidth() * 2);
            in.line(joints, kLinen, 8);
            in.shape(Ink::circle(joints.back().first, joints.back().second, 4), palette::tannedSkin, 1.4);
        };
        // Both arms bend outwards at the elbow and return to the waist, so the hands rest on the
        // hips.
        arm({{-11, -66}, {-20, -58}, {-12, -48}});
        arm({{11, -66}, {20, -58}, {12, -48}});
        in.shape(style::ellipse(0, -84, 11.5, 12.5), palette::tannedSkin, 3);
        moodFace(in, 0, -82, 10.5, mood);
        // The kerchief follows the face, and its lower edge rises to -92 in the middle, which
        // keeps the eyes free.
        in.shape(style::blob({{-13, -84}, {-11, -96}, {0, -100}, {11, -96}, {13, -84}, {0, -92}}),
                 Colour::hex(0x2F7F9A), 2);
    });
}

void Figures::curator(double x, double feetY, double height, bool mirrored) const {
    figure(x, feetY, height, mirrored, [](const Ink& in) {
        const Colour jacket = Colour::hex(0x5D6B3A);
        in.shape(style::roundedRect(-12, -42, 11, 38, 4), Colour::hex(0x4A4A55), 3);
        in.shape(style::roundedRect(1, -42, 11, 38, 4), Colour::hex(0x4A4A55), 3);
        in.shape(style::ellipse(-8, -3, 9, 4.5), palette::darkWood, 2);
        in.shape(style::ellipse(8, -3, 9, 4.5), palette::darkWood, 2);
        in.shape(style::roundedRect(-17, -74, 34, 40, 8), jacket, 4);
        // Shirt front first, then the bow tie on top of it, both flat so that they read as part of
        // the jacket.
        in.flat(style::polygon({{-5, -74}, {5, -74}, {0, -56}}), palette::white);
        in.flat(style::polygon({{-5, -72}, {0, -69}, {5, -72}, {5, -66}, {0, -69}, {-5, -66}}), palette::red);
        auto arm = [&](std::vector<std::pair<double, double>> joints) {
            in.line(joints, palette::outline, 9 + in.outlineWidth() * 2);
            in.line(joints, jacket, 9);
            in.shape(Ink::circle(joints.back().first, joints.back().second, 4.4), palette::skin, 1.4);
        };
        arm({{-15, -68}, {-21, -54}, {-18, -42}});
        // The right arm goes out level and then up to -80, a pointing gesture, while the left one
        // hangs.
        arm({{15, -68}, {26, -68}, {30, -80}});
        in.shape(style::ellipse(0, -87, 13, 14), palette::skin, 3);
        face(in, 0, -85, 12, true);
        // The lenses are centred on the eyes that face() puts at about 4.3 either side and y
        // -85.6. They must move whenever the face's centre or size changes, and they are stroked
        // so the eyes show through.
        in.stroke(Ink::circle(-4.5, -86, 4.2), palette::outline, 1.4);
        in.stroke(Ink::circle(4.5, -86, 4.2), palette::outline, 1.4);
        in.shape(style::blob({{-14, -84}, {-13, -96}, {-8, -92}, {-6, -100}}), Colour::hex(0xD8D8D8), 1.5);
        in.shape(style::blob({{14, -84}, {13, -96}, {8, -92}, {6, -100}}), Colour::hex(0xD8D8D8), 1.5);
        in.shape(style::ellipse(0, -77, 6, 2.4), Colour::hex(0xD8D8D8), 1);
    });
}

// Works in canvas coordinates around the head's centre. The hat spreads about 1.4 r to each side
// and rises nearly 1.8 r above cy, so the drawing is much larger than the circle r suggests.
void Figures::bossHead(double cx, double cy, double r) const {
    const Ink& in = ink_;
    in.shape(style::ellipse(cx, cy + r * 0.1, r * 1.05, r), palette::skin.mix(palette::red, 0.15), r * 0.18);
    // The translucent jaw shadow goes on before nose and mouth, which would otherwise be dulled by
    // it.
    in.fill(style::ellipse(cx, cy + r * 0.55, r * 0.75, r * 0.38), Colour::hex(0x6B4A3A, 0.35));
    // Heavy brows, a scowl and a broken nose.
    in.line({{cx - r * 0.62, cy - r * 0.28}, {cx - r * 0.12, cy - r * 0.08}}, palette::outline, r * 0.16);
    in.line({{cx + r * 0.62, cy - r * 0.28}, {cx + r * 0.12, cy - r * 0.08}}, palette::outline, r * 0.16);
    in.fill(Ink::circle(cx - r * 0.35, cy + r * 0.05, r * 0.1), palette::black);
    in.fill(Ink::circle(cx + r * 0.35, cy + r * 0.05, r * 0.1), palette::black);
    in.shape(style::ellipse(cx + r * 0.05, cy + r * 0.3, r * 0.2, r * 0.16),
             palette::skin.mix(palette::red, 0.3), r * 0.05);
    // The middle point lies 0.1 r above the ends, so the mouth turns down.
    in.line({{cx - r * 0.35, cy + r * 0.68}, {cx, cy + r * 0.58}, {cx + r * 0.35, cy + r * 0.68}},
            palette::outline, r * 0.09);
    tricorn(in, cx, cy - r * 0.72, r * 2.5, palette::gold);
}

void Figures::palm(double x, double groundY, double height, double lean) const {
    figure(x, groundY, height, false, [lean](const Ink& in) {
        // lean moves the crown sideways by 40 units for each 1: a lean of 0.5 puts it at x 20, and
        // 0 gives a straight tree. Leaves and nuts hang from this point.
        const double tx = lean * 40, ty = -100;
        auto trunk = [&](cairo_t* c) {
            cairo_move_to(c, -5, 0);
            // The first curve climbs the left side and the second descends the right one. The
            // trunk narrows from about 11 units at the foot to 6 at the top.
            cairo_curve_to(c, -4, -40, tx * 0.4 - 4, -80, tx - 3, ty);
            cairo_line_to(c, tx + 3, ty);
            cairo_curve_to(c, tx * 0.4 + 4, -80, 4, -40, 6, 0);
            cairo_close_path(c);
        };
        in.shape(trunk, Colour::hex(0x9C6B3C), 3);
        for (int i = 1; i < 8; ++i) {
            const double t = i / 8.0;
            // The square of t follows the trunk's bend closely enough for the rings. With lean 1,
            // halfway up gives x 9 at y -50. The loop leaves out foot and crown, where a ring
            // would stick out.
            const double px = tx * t * t * 0.9, py = ty * t;
            in.line({{px - 4.5, py}, {px + 4.5, py - 2}}, Colour::hex(0x6E4826), 1.5);
        }
        // Degrees, with y pointing down, so -90 is straight up and -20 is low on the right. Later
        // leaves lie over earlier ones.
        const double angles[] = {-160, -125, -90, -55, -20, 15, 165};
        for (double a : angles) {
            const double rad = a * M_PI / 180;
            // The tip uses a flatter ellipse than its reach and is lowered by 16, while the
            // control point is raised by 6, so the leaf arches up and droops. For -90 the tip is
            // at -110 and the control point at -126.
            const double ex = tx + std::cos(rad) * 44, ey = ty + std::sin(rad) * 26 + 16;
            const double mx = tx + std::cos(rad) * 24, my = ty + std::sin(rad) * 20 - 6;
            auto leaf = [=](cairo_t* c) {
                cairo_move_to(c, tx, ty);
                cairo_curve_to(c, mx - 6, my - 6, ex, ey - 4, ex, ey);
                cairo_curve_to(c, ex - 2, ey + 4, mx + 6, my + 8, tx, ty);
                cairo_close_path(c);
            };
            in.shape(leaf, palette::palm, 3);
        }
        // The nuts come last and cover the point where all the leaves meet.
        in.shape(Ink::circle(tx - 3, ty + 4, 4), Colour::hex(0x6E4826), 1);
        in.shape(Ink::circle(tx + 4, ty + 5, 4), Colour::hex(0x6E4826), 1);
    });
}

// x is the left edge of the wall and h its height alone; the roof adds 0.32 h above and overhangs
// 0.06 w at each side. The shading widths have minimums so that small houses keep visible edges.
void Figures::house(double x, double groundY, double w, double h, Colour wall, bool arch) const {
    const Ink& in = ink_;
    const double roofH = h * 0.32;
    in.shape(style::rect(x, groundY - h, w, h), wall, std::max(2.0, w * 0.04));
    in.shape(style::polygon({{x - w * 0.06, groundY - h},
                             {x + w * 0.18, groundY - h - roofH},
                             {x + w * 0.82, groundY - h - roofH},
                             {x + w * 1.06, groundY - h}}),
             palette::terracotta, std::max(2.0, roofH * 0.2));
    const double tile = w / 8;
    for (int i = 1; i < 8; ++i) {
        const double tx = x + i * tile;
        // The lower ends are spaced by w / 8 but the upper ones by 0.64 of that, so the lines
        // converge with the roof. With w 80, the first runs from 10 to 20.8 and the fourth stands
        // upright at 40.
        in.line({{tx, groundY - h - 1}, {x + w * 0.18 + (w * 0.64) * i / 8, groundY - h - roofH + 1}},
                palette::terracotta.shade(), std::max(1.0, w * 0.012));
    }
    const double doorW = w * 0.22, doorH = h * 0.5;
    const double doorX = x + w * 0.5 - doorW / 2;
    if (arch) {
        in.shape(
            [=](cairo_t* cr) {
                cairo_move_to(cr, doorX, groundY);
                cairo_line_to(cr, doorX, groundY - doorH + doorW / 2);
                // Half a circle over the door, from the left side round to the right. It starts
                // half a door width below the top, so the arch ends at doorH; the sides stay
                // straight only while h exceeds 0.22 w.
                cairo_arc(cr, doorX + doorW / 2, groundY - doorH + doorW / 2, doorW / 2, M_PI, 2 * M_PI);
                cairo_line_to(cr, doorX + doorW, groundY);
                cairo_close_path(cr);
            },
            palette::darkWood, std::max(1.5, doorW * 0.1));
    } else {
        in.shape(style::rect(doorX, groundY - doorH, doorW, doorH), Colour::hex(0x2F7F6F),
                 std::max(1.5, doorW * 0.1));
    }
    const double winW = w * 0.16, winH = h * 0.24;
    // Each window ends up a tenth of the wall's width from its side.
    for (double wx : {x + w * 0.1, x + w * 0.74}) {
        in.shape(style::rect(wx, groundY - h * 0.72, winW, winH), Colour::hex(0x2F7F6F),
                 std::max(1.5, winW * 0.12));
        // The bar is a tenth of the window wide and starts at 0.45, which centres it.
        in.fill(style::rect(wx + winW * 0.45, groundY - h * 0.72, winW * 0.1, winH),
                palette::outline.withAlpha(0.6));
    }
}

void Figures::ship(double x, double waterY, double length, bool british, bool mirrored) const {
    figure(x, waterY, length, mirrored, [british](const Ink& in) {
        // One unit is a hundredth of the hull's length; the hull's waterline sits on the origin.
        const Colour hull = Colour::hex(0x5A3A22);
        // The masts run down to -6, below the deck, and the hull painted later hides their feet.
        for (double mx : {-24.0, 2.0, 26.0}) in.flat(style::rect(mx - 1.3, -86, 2.6, 80), palette::darkWood);
        auto sail = [&](double cx, double top, double w, double h) {
            in.shape(
                [=](cairo_t* cr) {
                    cairo_move_to(cr, cx - w / 2, top);
                    cairo_line_to(cr, cx + w / 2, top);
                    cairo_curve_to(cr, cx + w / 2 + 3, top + h * 0.5, cx + w / 2 + 3, top + h * 0.5,
                                   cx + w / 2, top + h);
                    cairo_line_to(cr, cx - w / 2, top + h);
                    // Both side edges bulge by 3 to the right, towards the bow, so the sail looks
                    // filled rather than swollen on both sides.
                    cairo_curve_to(cr, cx - w / 2 + 3, top + h * 0.5, cx - w / 2 + 3, top + h * 0.5,
                                   cx - w / 2, top);
                    cairo_close_path(cr);
                },
                palette::whitewash, 3);
        };
        for (double mx : {-24.0, 2.0, 26.0}) {
            sail(mx, -80, 20, 16);
            sail(mx, -60, 24, 20);
            // Reaches down to -16, below the deck line at -20, so the hull has to be painted after
            // the sails.
            sail(mx, -36, 26, 20);
        }
        in.shape(style::polygon({{-50, -18}, {-44, -20}, {44, -20}, {54, -26}, {48, -2}, {-42, 0}}), hull, 4);
        in.fill(style::rect(-40, -12, 84, 4), palette::ochre);
        // Seven gun ports from x -34 to 32, placed within the ochre band and therefore painted
        // after it.
        for (int i = 0; i < 7; ++i) in.fill(style::rect(-34 + i * 11, -11, 4, 3), palette::black);
        const Colour flagBack = british ? palette::redCoat : palette::whitewash;
        // The flag flies from the top of the first mast, and the nation changes nothing else on
        // the ship. Mirroring turns the flag along with the hull.
        in.flat(style::polygon({{-24, -86}, {-10, -84}, {-24, -78}}), flagBack);
        if (british)
            in.flat(style::rect(-24, -86, 5, 4), palette::navy);
        else
            in.fill(style::polygon({{-23, -84}, {-15, -83}, {-23, -80}}), palette::red);
    });
}

// Soldiers go first, so the hull covers their legs. They are drawn outside the boat's figure()
// call because redcoat() opens its own space; inside, they would be scaled twice.
void Figures::rowingBoat(double x, double waterY, double length, int soldiers) const {
    const double k = length / 100;
    for (int i = 0; i < soldiers; ++i) {
        // Spreads the men evenly from -0.3 to 0.3 of the length: three in a boat of 100 stand at
        // -30, 0 and 30. The maximum avoids dividing by zero for one man, who then takes the left
        // place.
        redcoat(x - length * 0.3 + i * length * 0.6 / std::max(1, soldiers - 1), waterY - 10 * k, 46 * k);
    }
    figure(x, waterY, length, false, [](const Ink& in) {
        in.shape(style::polygon({{-50, -20}, {50, -20}, {40, 0}, {-42, 0}}), Colour::hex(0x7A4E2A), 4);
        in.line({{-36, -14}, {36, -14}}, Colour::hex(0x5A3A22), 2);
        // The oar crosses the side of the boat and dips 8 units below the waterline.
        in.line({{20, -18}, {44, 8}}, palette::outline, 4 + in.outlineWidth() * 2);
        in.line({{20, -18}, {44, 8}}, palette::ochre, 4);
    });
}

void Figures::cannon(double x, double groundY, double length, bool mirrored) const {
    figure(x, groundY, length, mirrored, [](const Ink& in) {
        // The barrel rises to the right, so the gun points right unless mirrored.
        in.shape(style::polygon({{-40, -40}, {46, -50}, {48, -34}, {-40, -22}}), Colour::hex(0x3C3C44), 4);
        in.shape(Ink::circle(-40, -31, 11), Colour::hex(0x3C3C44), 3);
        in.flat(style::rect(-26, -30, 50, 14), palette::wood);
        // Wheels with radius 14 and centres at -14 just touch the ground. They follow the barrel
        // and the wooden carriage, which they partly hide.
        in.shape(Ink::circle(-16, -14, 14), palette::darkWood, 3);
        in.shape(Ink::circle(18, -14, 14), palette::darkWood, 3);
        in.fill(Ink::circle(-16, -14, 4), palette::brass);
        in.fill(Ink::circle(18, -14, 4), palette::brass);
    });
}

void Figures::barrel(double x, double groundY, double height) const {
    figure(x, groundY, height, false, [](const Ink& in) {
        // The sides swell from 34 to 42 units at half height, so the barrel is about 0.84 of its
        // height wide.
        in.shape(style::blob({{-34, -100}, {34, -100}, {42, -50}, {34, 0}, {-34, 0}, {-42, -50}}),
                 palette::wood, 8);
        // Two hoops 10 high, the same distance from either end; they are drawn before the two
        // stave lines, which cross them.
        for (double y : {-84.0, -16.0}) in.flat(style::rect(-38, y - 5, 76, 10), Colour::hex(0x6A6A72));
        in.line({{-10, -96}, {-12, -4}}, palette::darkWood, 3);
        in.line({{14, -96}, {16, -4}}, palette::darkWood, 3);
    });
}

// cx is the middle and w the full span; the points reach 0.22 w above cy and 0.1 w below it, so cy
// lies nearer the flat underside.
void Figures::cloud(double cx, double cy, double w) const {
    const Ink& in = ink_;
    in.shape(style::blob({{cx - w * 0.5, cy + w * 0.1},
                          {cx - w * 0.35, cy - w * 0.12},
                          {cx - w * 0.1, cy - w * 0.22},
                          {cx + w * 0.18, cy - w * 0.2},
                          {cx + w * 0.4, cy - w * 0.06},
                          {cx + w * 0.5, cy + w * 0.1}}),
             palette::white, w * 0.05);
}

void Figures::smoke(double cx, double cy, double r, Colour colour) const {
    // Puffs from the bottom up, each one over the last, as smoke rolls upward.
    const double puffs[][3] = {{-0.55, 0.35, 0.5}, {0.5, 0.4, 0.45},   {0, 0.2, 0.6},
                               {-0.4, -0.3, 0.5},  {0.4, -0.25, 0.48}, {0, -0.6, 0.45}};
    // Each row holds an x offset, a y offset and a radius, all in fractions of r. The puffs
    // together reach 1.05 r to the left and upwards but 0.85 r downwards, so the cloud is not
    // quite centred on cy.
    for (const auto& puff : puffs) {
        ink_.shape(Ink::circle(cx + puff[0] * r, cy + puff[1] * r, puff[2] * r), colour, puff[2] * r * 0.3);
    }
}

// Three tongues of one shape stand on the same base, each smaller than the last. They have to go
// from largest to smallest, or the outer one would hide the others.
void Figures::flame(double cx, double baseY, double h) const {
    const Ink& in = ink_;
    auto tongue = [&](double scale, Colour colour) {
        // w is half the width at the base, so at h 100 the tongues are 90, 59.4 and 32.4 wide and
        // 100, 66 and 36 high.
        const double w = h * 0.45 * scale, t = h * scale;
        in.shape(style::blob({{cx - w, baseY},
                              {cx - w * 0.8, baseY - t * 0.45},
                              {cx - w * 0.2, baseY - t * 0.7},
                              {cx + w * 0.05, baseY - t},
                              {cx + w * 0.5, baseY - t * 0.55},
                              {cx + w, baseY - t * 0.2},
                              {cx + w * 0.7, baseY}}),
                 colour, h * 0.06 * scale);
    };
    tongue(1, Colour::hex(0xE8501E));
    tongue(0.66, Colour::hex(0xF59B1E));
    tongue(0.36, Colour::hex(0xFFE066));
}

// Works in canvas coordinates; the dark line is two outlines thicker than the wood, which leaves
// one outline along each side.
void Figures::stick(double x1, double y1, double x2, double y2, double thickness) const {
    ink_.line({{x1, y1}, {x2, y2}}, palette::outline, thickness + ink_.outlineWidth() * 2);
    ink_.line({{x1, y1}, {x2, y2}}, palette::wood, thickness);
}

}  // namespace artgen::screens
