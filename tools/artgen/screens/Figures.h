#pragma once

#include <cairo.h>

#include "tools/artgen/screens/Ink.h"
#include "tools/artgen/screens/ScreenPalette.h"

namespace artgen::screens {

enum class BoyPose {
    Standing,  // arms down
    Reaching,  // the right arm stretched toward something in front of him
    Waking,    // sitting on the ground, one hand on his head
    Stick,     // holding a stick raised over his shoulder
};

enum class DogPose { Standing, Sitting, Barking };

// The boy's faces: the story uses the cheerful one, the Hud's head icon all of them.
enum class Mood { Cheerful, Great, Hurt, Worst, Knocked, Normal, Worried };

// The cast of the story and the menus, drawn in the house style. Every figure stands with its feet
// on (x, feetY) and is `height` pixels tall; a mirrored figure faces left.
class Figures {
  public:
    explicit Figures(const Ink& ink) : ink_(ink) {}

    void boy(double x, double feetY, double height, BoyPose pose, bool mirrored = false) const;
    void boyHead(double cx, double cy, double radius, Mood mood = Mood::Cheerful) const;
    void dog(double x, double feetY, double height, DogPose pose, bool mirrored = false) const;
    void redcoat(double x, double feetY, double height, bool mirrored = false, bool aiming = false) const;
    void spanishSoldier(double x, double feetY, double height, bool mirrored = false) const;
    void townsman(double x, double feetY, double height, Colour shirt, bool mirrored = false,
                  bool carriesBarrel = false, Mood mood = Mood::Cheerful) const;
    void townswoman(double x, double feetY, double height, Colour skirt, bool mirrored = false,
                    Mood mood = Mood::Cheerful) const;
    void curator(double x, double feetY, double height, bool mirrored = false) const;
    void bossHead(double cx, double cy, double radius) const;

    void palm(double x, double groundY, double height, double lean) const;
    void house(double x, double groundY, double width, double height, Colour wall, bool arch = false) const;
    void ship(double x, double waterY, double length, bool british, bool mirrored = false) const;
    void rowingBoat(double x, double waterY, double length, int soldiers) const;
    void cannon(double x, double groundY, double length, bool mirrored = false) const;
    void barrel(double x, double groundY, double height) const;
    void cloud(double cx, double cy, double width) const;
    void smoke(double cx, double cy, double radius, Colour colour) const;
    void flame(double cx, double baseY, double height) const;
    void stick(double x1, double y1, double x2, double y2, double thickness) const;

  private:
    // Runs draw with the origin on the feet and one unit a hundredth of the height; the outline keeps
    // the ink's width in picture pixels.
    template <typename Draw>
    void figure(double x, double feetY, double height, bool mirrored, Draw draw) const;

    static void soldier(const Ink& in, Colour coat, Colour facing, Colour trousers, bool aiming);
    static void tricorn(const Ink& in, double cx, double cy, double width, Colour trim);
    static void face(const Ink& in, double cx, double cy, double radius, bool smiling);
    static void drawBoyHead(const Ink& in, double cx, double cy, double radius, Mood mood);
    static void moodFace(const Ink& in, double cx, double cy, double radius, Mood mood);

    const Ink& ink_;
};

}  // namespace artgen::screens
