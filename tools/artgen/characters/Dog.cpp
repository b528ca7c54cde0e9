/*
 * Paints a dog from simple shapes on a Cairo context, in one of three views. drawDog moves the
 * origin to the ground point between the paws, scales the context and lays down the shadow, then
 * hands over to the view's method on a DogPainter, which holds the coat and pose for that one
 * call. Each view builds the picture from back to front, so the order of the calls decides what
 * overlaps what. The gait becomes sine waves that move the legs in diagonal pairs, as in a trot.
 */
#include "tools/artgen/characters/Dog.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/style/Shapes.h"

namespace artgen::characters {
namespace {

using namespace style;
namespace pal = style::palette;

// Coordinates are the dog's own: x runs right from the middle of the paws and y runs down, so
// heights above the ground are negative. Coat and pose are held by reference, so a painter must
// not outlive drawDog's arguments.
struct DogPainter {
    cairo_t* cr;
    const DogCoat& coat;
    const DogPose& pose;
    // One unit of the caller's space measured in the dog's scaled units, which keeps rims the same
    // width at any size: at size 0.5 it is 2, and the scale brings that back to 1.
    double px;
    ShapeStyle shape;

    // The wider dark stroke goes down first, so px of it shows as a rim on either side of the
    // coloured one.
    void limb(double x1, double y1, double x2, double y2, double width, const Colour& colour) const {
        line(cr, {{x1, y1}, {x2, y2}}, width + 2 * px, pal::outline);
        line(cr, {{x1, y1}, {x2, y2}}, width, colour);
    }

    void paw(double x, double y, const Colour& colour) const {
        drawShape(cr, ellipse(x, y - 0.9, 1.7, 1.1), colour, shape);
    }

    void tail(double baseX, double baseY, double tipX, double tipY) const {
        // The middle point sits 1.5 to the right of halfway, so the tail bends instead of running
        // straight to its tip.
        const double midX = (baseX + tipX) / 2 + 1.5, midY = (baseY + tipY) / 2;
        line(cr, {{baseX, baseY}, {midX, midY}, {tipX, tipY}}, 2.4 + 2 * px, pal::outline);
        line(cr, {{baseX, baseY}, {midX, midY}, {tipX, tipY}}, 2.4, coat.fur);
        if (coat.scruffy) fillFlat(cr, ellipse(tipX, tipY, 1.2, 1.2), coat.fur.shade());
    }

    void eye(double x, double y) const {
        if (pose.snarl) {
            line(cr, {{x - 1.4, y - 1.6}, {x + 1.2, y - 0.8}}, 0.9, pal::outline);
        }
        fillFlat(cr, ellipse(x, y, 0.85, 1.0), pal::outline);
        fillFlat(cr, ellipse(x - 0.3, y - 0.4, 0.35, 0.35), pal::white);
    }

    void collar(double cx, double cy, double halfWidth) const {
        if (!coat.collar) return;
        line(cr, {{cx - halfWidth, cy - 0.4}, {cx + halfWidth, cy + 0.4}}, 1.6, Colour::hex(0xD32F2F));
        drawShape(cr, ellipse(cx, cy + 1.3, 1.0, 1.0), pal::gold, {px, 0, 0, pal::outline});
    }

    // The sign of facing picks the side the jaw opens toward: -1 puts the wedge and the teeth to
    // the left of x. A closed mouth without a snarl draws nothing.
    void mouth(double x, double y, double facing) const {
        if (pose.mouthOpen || pose.snarl) {
            fillFlat(cr, polygon({{x, y}, {x + facing * 3.2, y - 0.4}, {x + facing * 2.6, y + 1.8}}),
                     pal::wine);
            if (pose.snarl) {
                for (int i = 0; i < 3; ++i) {
                    const double tx = x + facing * (0.8 + i * 0.9);
                    fillFlat(cr, polygon({{tx - 0.4, y - 0.2}, {tx + 0.4, y - 0.2}, {tx, y + 0.8}}),
                             pal::white);
                }
            }
        }
    }

    // Facing left: the far legs first, the body, the near legs, the head.
    void side() const {
        // The sine swings the feet and the cosine, a quarter stride apart, lifts them, so a paw is
        // highest as it passes under its hip. Standing zeroes both amplitudes, and gait then
        // changes nothing.
        const double s = std::sin(pose.gait * 2 * M_PI);
        const double c = std::cos(pose.gait * 2 * M_PI);
        const double swing = pose.walking ? 2.6 : 0;
        const double lift = pose.walking ? 1.6 : 0;
        // Since y grows downward, the added term sinks the body by up to 0.6 when the legs are
        // spread widest, at gait 0.25 and 0.75.
        const double bodyY = -11 - pose.raise + (pose.walking ? std::fabs(s) * 0.6 : 0);
        const double front = pose.crouch;  // the shoulders dropped
        const Colour far = coat.fur.shade(0.18);
        struct Leg {
            double x, swingSign;
            bool near;
        };
        // Legs with the same swingSign move together: near front with far rear, far front with
        // near rear. Keep the order, as the far two are drawn by index before the body and the
        // near two after it.
        const Leg legs[] = {{-3.8, -1, false}, {5.8, 1, false}, {-5.4, 1, true}, {4.6, -1, true}};
        auto drawLeg = [&](const Leg& leg) {
            const double phase = leg.swingSign * s;
            // Forward is left, hence the minus: at gait 0.25 the near front foot reaches -5.4 -
            // 2.6 = -8 while the near rear one trails at 4.6 + 2.6 = 7.2.
            const double footX = leg.x - phase * swing;
            // The max keeps a paw down while it travels backward. A leap lifts the paws by only
            // 0.6 of raise, so the legs stretch: a raise of 5 takes the body up 5 and the paws 3.
            const double footY = -pose.raise * 0.6 - std::max(0.0, leg.swingSign * c) * lift;
            // Negative x marks a front leg, and only those hips drop with the crouch.
            const double hipY = bodyY + 3 + (leg.x < 0 ? front : 0);
            const Colour colour = leg.near ? coat.fur : far;
            limb(leg.x, hipY, footX, footY - 1.2, 2.6, colour);
            paw(footX - 0.4, footY, colour);
        };
        drawLeg(legs[0]);
        drawLeg(legs[1]);
        const double wag = pose.tail * 2.5;
        // A full wag moves the tip just 1 sideways and 0.75 down, as most of the motion is toward
        // or away from the viewer.
        tail(8.5, bodyY - 2, 12 + wag * 0.4, bodyY - 8 + std::fabs(wag) * 0.3);
        // The body takes 0.3 of the crouch, the chest half and the head all of it, which tips the
        // dog forward.
        drawShape(cr, ellipse(1, bodyY + front * 0.3, 8.6, 5), coat.fur, shape);
        fillFlat(cr, ellipse(-4.6, bodyY + 2.2 + front * 0.5, 3.2, 2.4), coat.chest);
        if (coat.scruffy) {
            for (int i = 0; i < 3; ++i)
                line(cr, {{-0.5 + i * 2.2, bodyY - 0.5}, {0.3 + i * 2.2, bodyY + 2.5}}, 0.7 * px,
                     pal::outline.withAlpha(0.6));
        }
        if (pose.snarl && coat.scruffy) {
            // The hackles up along its back.
            for (int i = 0; i < 4; ++i) {
                const double hx = -3 + i * 2.4, hy = bodyY - 4.4 + front * 0.3 + i * 0.2;
                drawShape(cr, polygon({{hx - 1.2, hy + 1}, {hx + 0.6, hy - 1.8}, {hx + 1.2, hy + 1}}),
                          coat.fur.shade(0.1), shape);
            }
        }
        drawLeg(legs[2]);
        drawLeg(legs[3]);
        // The head, up and forward of the chest.
        const double hx = -8, hy = bodyY - 6 + front;
        collar(-5.8, hy + 4.2, 1.6);
        drawShape(cr, ellipse(hx, hy, 5, 4.8), coat.fur, shape);
        drawShape(cr, ellipse(hx - 4.4, hy + 1.6, 3.2, 2.3), coat.fur.highlight(0.25), shape);
        fillFlat(cr, ellipse(hx - 7.2, hy + 0.9, 1.2, 1.0), pal::outline);
        mouth(hx - 4.2, hy + 3.0, -1);
        if (pose.snarl && pose.mouthOpen) {
            fillFlat(cr, ellipse(hx - 6.4, hy + 5.4, 0.6, 0.9), pal::foam);  // slaver dripping from the jaw
        }
        eye(hx - 2.2, hy - 1.2);
        // The patch goes over the eye but is partly transparent, so the eye still shows through.
        if (coat.scruffy) fillFlat(cr, ellipse(hx - 2, hy - 1.1, 1.9, 1.7), coat.ears.withAlpha(0.6));
        // A floppy ear, a torn stub on the stray.
        const double earLift = pose.snarl ? -2 : 0;
        drawShape(cr,
                  coat.scruffy
                      ? polygon({{hx + 0.5, hy - 3.6}, {hx + 3.6, hy - 4.5 + earLift}, {hx + 3, hy - 0.5}})
                      : blob({{hx + 0.2, hy - 3.8},
                              {hx + 3.4, hy - 3.6 + earLift},
                              {hx + 3.6, hy + 1.8},
                              {hx + 1.6, hy + 1.4}}),
                  coat.ears, shape);
    }

    void front() const {
        const double s = std::sin(pose.gait * 2 * M_PI);
        const double bodyY = -10 - pose.raise;
        const double lift = pose.walking ? 1.8 : 0;
        const double wag = pose.tail * 2.5;
        // The tail comes first because it is farthest from the viewer here.
        tail(3, bodyY - 3, 6.5 + wag, bodyY - 9);
        // The haunches behind, then the chest and the front legs.
        for (int side : {-1, 1}) {
            // The sign is opposite to the front legs' below, which keeps the trot diagonal: at
            // gait 0.25 the left back paw rises 1.08 and the right front paw 1.8.
            const double backLift = std::max(0.0, -side * s) * lift * 0.6;
            limb(side * 4.4, bodyY + 3, side * 4.6, -1.2 - backLift, 2.2, coat.fur.shade(0.18));
            paw(side * 4.6, -backLift, coat.fur.shade(0.18));
        }
        drawShape(cr, ellipse(0, bodyY, 6, 5.6), coat.fur, shape);
        fillFlat(cr, ellipse(0, bodyY + 1.8, 3.2, 3.4), coat.chest);
        for (int side : {-1, 1}) {
            const double frontLift = std::max(0.0, side * s) * lift;
            limb(side * 2, bodyY + 4, side * 2.1, -1.2 - frontLift, 2.2, coat.fur);
            paw(side * 2.1, -frontLift, coat.fur);
        }
        const double hy = bodyY - 7;
        collar(0, hy + 5.4, 3);
        // The ears go down before the head, which then covers their inner edges.
        for (int side : {-1, 1}) {
            drawShape(cr,
                      blob({{side * 3.6, hy - 3.6},
                            {side * 5.8, hy - 2.6},
                            {side * 6.2, hy + 2},
                            {side * 4.6, hy + 1.6}}),
                      coat.ears, shape);
        }
        drawShape(cr, ellipse(0, hy, 5.4, 5), coat.fur, shape);
        fillFlat(cr, ellipse(0, hy + 2.4, 2.8, 2), coat.fur.highlight(0.45));
        fillFlat(cr, ellipse(0, hy + 1.3, 1.2, 0.85), pal::outline);
        if (pose.mouthOpen || pose.snarl) fillFlat(cr, ellipse(0, hy + 3.4, 1.3, 0.9), pal::wine);
        eye(-2.3, hy - 1.1);
        eye(2.3, hy - 1.1);
    }

    // Depth is reversed from the front view: head and front legs first, then the body over them,
    // and the hind legs and tail last.
    void back() const {
        const double s = std::sin(pose.gait * 2 * M_PI);
        const double bodyY = -10 - pose.raise;
        const double lift = pose.walking ? 1.8 : 0;
        const double hy = bodyY - 6.5;
        // The head beyond the body, seen from behind.
        for (int side : {-1, 1}) {
            drawShape(cr,
                      blob({{side * 2.8, hy - 3.2},
                            {side * 5.2, hy - 2},
                            {side * 5.3, hy + 2},
                            {side * 3.8, hy + 1.4}}),
                      coat.ears, shape);
        }
        drawShape(cr, ellipse(0, hy, 4.8, 4.4), coat.fur, shape);
        for (int side : {-1, 1}) {
            const double frontLift = std::max(0.0, side * s) * lift * 0.6;
            // The front legs get no paws, being mostly hidden behind the body and hind legs.
            limb(side * 2.4, bodyY, side * 2.4, -1.6 - frontLift, 2.4, coat.fur.shade(0.18));
        }
        collar(0, hy + 4.2, 3);
        drawShape(cr, ellipse(0, bodyY + 1.5, 6.2, 5.4), coat.fur, shape);
        for (int side : {-1, 1}) {
            const double backLift = std::max(0.0, -side * s) * lift;
            limb(side * 3.8, bodyY + 3, side * 4, -1.2 - backLift, 2.8, coat.fur);
            paw(side * 4, -backLift, coat.fur);
        }
        const double wag = pose.tail * 2.5;
        tail(0, bodyY - 1, wag, bodyY - 8);
    }
};

}  // namespace

void drawDog(cairo_t* cr, double x, double feet, double size, const DogCoat& coat, const DogPose& pose) {
    // Size must be above zero, since it is a divisor here and Cairo cannot work with a zero scale.
    const double px = 1 / size;
    // Thin shade rims: the dog's parts are small, and a wide rim would swallow them.
    const DogPainter painter{cr, coat, pose, px, {px, 1.2 * px, 0.8 * px, pal::outline}};
    cairo_save(cr);
    cairo_translate(cr, x, feet);
    cairo_scale(cr, size, size);
    const double shadowWidth = pose.view == DogView::Side ? 11 : 7;
    // The shadow stays on the ground whatever the raise, and only turns fainter once the dog is
    // more than 2 units up.
    groundShadow(cr, 0, -1, shadowWidth, 2.2, pose.raise > 2 ? 0.15 : 0.25);
    switch (pose.view) {
        case DogView::Side:
            painter.side();
            break;
        case DogView::Front:
            painter.front();
            break;
        case DogView::Back:
            painter.back();
            break;
    }
    cairo_restore(cr);
}

}  // namespace artgen::characters
