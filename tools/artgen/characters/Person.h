#pragma once

#include <cairo.h>

#include "tools/artgen/style/Colour.h"
#include "tools/artgen/style/Palette.h"

namespace artgen::characters {

// Where a person looks; the right-hand directions are the left ones mirrored by the game.
enum class Facing { Down, DownLeft, Left, UpLeft, Up };

enum class Headwear { None, Tricorn };

enum class Expression { Calm, Open, Shut, Dazed, Scared, Angry };

// Clothes and colours of one person. A transparent coat means shirt sleeves only.
struct Outfit {
    style::Colour skin = style::palette::skin;
    style::Colour hair = style::palette::hair;
    style::Colour shirt = style::palette::linen;
    style::Colour coat = style::palette::linen.withAlpha(0);
    style::Colour facings = style::palette::linen.withAlpha(0);  // lapels and cuffs of the coat
    style::Colour trousers = style::palette::breeches;
    style::Colour shoes = style::palette::boot;
    style::Colour shoeTrim = style::palette::boot.withAlpha(0);  // a trainer's sole and stripe
    style::Colour gaiters = style::palette::boot.withAlpha(0);   // a soldier's gaiters to the knee
    Headwear headwear = Headwear::None;
    style::Colour hat = style::palette::tricorn;
    style::Colour hatTrim = style::palette::gold;
    bool crossbelts = false;
    bool shortSleeves = false;
    bool spikyHair = false;  // a boy's short tousled hair
    bool adult = false;      // longer legs, a smaller head
};

// One pose. Arm angles are degrees from hanging down: in the front and back views positive lifts the arm
// out to its side, in profile positive swings it forward (the way the person looks). A foot's `lift`
// raises it off the ground; its `reach` moves it forward in profile (back when negative).
struct Pose {
    Facing facing = Facing::Down;
    double nearArm = 0;  // the viewer's right arm in front and back views, the near arm in profile
    double farArm = 0;
    bool nearArmShown = true;  // false: the arm is drawn by an overlay
    double nearFootLift = 0, farFootLift = 0;
    double nearFootReach = 0, farFootReach = 0;
    double bob = 0;   // the body raised above the feet
    double lean = 0;  // degrees, positive toward the viewer's right
    Expression expression = Expression::Calm;
    bool shadow = true;  // a shadow on the ground under the feet
};

struct Point {
    double x = 0, y = 0;
};

// The joints an accessory is held at, in the picture's coordinates.
struct Joints {
    Point nearHand, farHand, nearShoulder, headCentre;
};

// Draws a person seen from above at three-quarter view with the middle of the feet on (x, feet).
// `size` scales the person (1: a boy 38 px tall); outlines stay 1 px in the picture.
Joints drawPerson(cairo_t* cr, double x, double feet, double size, const Outfit& outfit, const Pose& pose);

// Draws that person knocked out flat on the ground across the picture, head to the left, the feet at
// feetX and the body resting on the ground line.
void drawPersonLying(cairo_t* cr, double feetX, double ground, double size, const Outfit& outfit, Pose pose);

// Draws only the near arm of that person, at pose.nearArm: the arm an overlay puts over a person drawn
// without it. Returns the hand.
Point drawNearArm(cairo_t* cr, double x, double feet, double size, const Outfit& outfit, const Pose& pose);

}  // namespace artgen::characters
