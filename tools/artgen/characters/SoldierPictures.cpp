#include <cmath>

#include "tools/artgen/characters/CharacterPictures.h"
#include "tools/artgen/characters/Dog.h"
#include "tools/artgen/characters/Mirror.h"
#include "tools/artgen/characters/Person.h"
#include "tools/artgen/characters/Soldiers.h"
#include "tools/artgen/style/Palette.h"
#include "tools/artgen/style/Shapes.h"
#include "tools/artgen/style/Sheet.h"

namespace artgen::characters {
namespace {

using namespace style;
namespace pal = style::palette;

// A tricorn on its own: knocked off a head or lying in the street.
void drawLooseTricorn(cairo_t* cr, double cx, double cy, double size, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle * M_PI / 180);
    cairo_scale(cr, size, size);
    drawShape(cr, polygon({{-6, 1}, {0, -1.5}, {6, 1}, {3.5, -3.5}, {0, -2.6}, {-3.5, -3.5}}), pal::tricorn,
              spriteStyle(1 / size));
    line(cr, {{-5, 0.6}, {0, -1.2}, {5, 0.6}}, 0.8, pal::whitewash);
    cairo_restore(cr);
}

// The enemy soldier, 32 x 44, its feet on the bottom row. Side views face right: the game shows them as
// drawn when he walks right and mirrored when he walks left.
//   0 standing, 1 standing seen from behind, 2-5 struck down (hit, knees giving, falling, flat out),
//   6-7 walking toward the viewer, 8 standing in profile, 9-10 walking in profile, 11-12 walking away.
void drawRedcoat(cairo_t* cr, int frame) {
    constexpr double cx = 16, feet = 44;
    const Outfit outfit = redcoat();
    Pose pose;
    pose.expression = Expression::Angry;
    pose.nearArm = 6;
    pose.farArm = 6;
    bool profile = false;
    switch (frame) {
        case 1:
            pose.facing = Facing::Up;
            break;
        case 2: {
            Outfit bare = outfit;
            bare.headwear = Headwear::None;
            pose.lean = -9;
            pose.nearArm = 70;
            pose.farArm = 60;
            pose.expression = Expression::Shut;
            drawPerson(cr, cx, feet, 1, bare, pose);
            drawLooseTricorn(cr, 24, 5, 1, 25);
            return;
        }
        case 3: {
            Outfit bare = outfit;
            bare.headwear = Headwear::None;
            pose.bob = -5;
            pose.lean = 6;
            pose.nearArm = 30;
            pose.farArm = 25;
            pose.expression = Expression::Dazed;
            drawPerson(cr, cx, feet, 1, bare, pose);
            drawLooseTricorn(cr, 27, 38, 1, 10);
            return;
        }
        case 4: {
            Outfit bare = outfit;
            bare.headwear = Headwear::None;
            pose.lean = -42;
            pose.nearArm = 120;
            pose.farArm = 110;
            pose.expression = Expression::Dazed;
            drawPerson(cr, 25, feet, 0.9, bare, pose);
            drawLooseTricorn(cr, 27, 40, 1, 0);
            return;
        }
        case 5: {
            Outfit bare = outfit;
            bare.headwear = Headwear::None;
            pose.nearArm = 80;
            pose.farArm = 70;
            pose.expression = Expression::Dazed;
            drawPersonLying(cr, 31, feet, 0.72, bare, pose);
            drawLooseTricorn(cr, 6, 31, 0.9, -20);
            return;
        }
        case 6:
        case 7: {
            const int s = frame == 6 ? 1 : -1;
            pose.nearFootLift = s > 0 ? 2.5 : 0;
            pose.farFootLift = s > 0 ? 0 : 2.5;
            pose.nearArm = s > 0 ? 4 : 16;
            pose.farArm = s > 0 ? 16 : 4;
            break;
        }
        case 8:
        case 9:
        case 10: {
            const double reach[] = {0.5, 4.2, -4.2};
            const double arm[] = {4, -30, 30};
            profile = true;
            pose.facing = Facing::Left;
            pose.nearFootReach = reach[frame - 8];
            pose.farFootReach = -reach[frame - 8];
            pose.nearFootLift = frame == 8 ? 0.8 : 0;
            pose.bob = frame == 8 ? 1 : 0;
            pose.nearArm = arm[frame - 8];
            pose.farArm = -arm[frame - 8];
            break;
        }
        case 11:
        case 12: {
            const int s = frame == 11 ? 1 : -1;
            pose.facing = Facing::Up;
            pose.nearFootLift = s > 0 ? 2.5 : 0;
            pose.farFootLift = s > 0 ? 0 : 2.5;
            pose.nearArm = s > 0 ? 4 : 16;
            pose.farArm = s > 0 ? 16 : 4;
            break;
        }
        default:
            break;
    }
    if (profile) {
        mirrored(cr, cx, [&] { drawPerson(cr, cx, feet, 1, outfit, pose); });
    } else {
        drawPerson(cr, cx, feet, 1, outfit, pose);
    }
}

// The dog's fight with a soldier, 55 x 72 (the lower half stands on the street):
//   0-2 the dog springs at the soldier and bites his coat-tails, 3 a burst of dust, 4-5 the brawl in the
//   cloud, 6-15 the cloud thins away and leaves nothing but a few wisps.
void drawDogFight(cairo_t* cr, int frame) {
    constexpr double feet = 70;
    const Colour dust = pal::sand.highlight(0.25);
    if (frame <= 2) {
        Pose pose;
        pose.expression = frame == 0 ? Expression::Scared : Expression::Shut;
        pose.nearArm = frame == 0 ? 120 : 150;
        pose.farArm = frame == 0 ? 110 : 160;
        pose.lean = frame == 0 ? -6 : 6;
        pose.nearFootLift = frame == 1 ? 2 : 0;
        drawPerson(cr, 20, feet, 1.05, redcoat(), pose);
        DogPose dog;
        dog.view = DogView::Side;
        dog.walking = true;
        dog.gait = frame == 1 ? 0.75 : 0.25;
        dog.raise = frame == 0 ? 9 : 5;
        dog.mouthOpen = true;
        dog.snarl = frame > 0;
        dog.tail = frame == 1 ? 1 : -1;
        drawDog(cr, frame == 0 ? 40 : 34, feet - 1, 1, DogCoat{}, dog);
        if (frame == 2) drawPuff(cr, 28, feet - 10, 12, dust, 3);
        return;
    }
    if (frame <= 5) {
        const double radius = frame == 3 ? 20 : 22;
        drawPuff(cr, 27.5, feet - 18, radius, dust, frame);
        // Limbs of the brawl thrown out of the cloud: a red sleeve and a boot, the dog's tail and paw.
        const bool first = frame != 5;
        line(cr, {{first ? 12.0 : 42.0, feet - 28.0}, {first ? 4.0 : 50.0, feet - 36.0}}, 4.4, pal::outline);
        line(cr, {{first ? 12.0 : 42.0, feet - 28.0}, {first ? 4.0 : 50.0, feet - 36.0}}, 2.6, pal::redCoat);
        drawShape(cr, ellipse(first ? 4 : 50, feet - 36, 1.8, 1.8), pal::skin, spriteStyle());
        line(cr, {{first ? 40.0 : 12.0, feet - 8.0}, {first ? 48.0 : 5.0, feet - 4.0}}, 3.8, pal::outline);
        line(cr, {{first ? 40.0 : 12.0, feet - 8.0}, {first ? 48.0 : 5.0, feet - 4.0}}, 2.2, pal::tricorn);
        const Colour fur = DogCoat{}.fur;
        line(cr, {{first ? 22.0 : 32.0, feet - 36.0}, {first ? 26.0 : 28.0, feet - 44.0}}, 4.2, pal::outline);
        line(cr, {{first ? 22.0 : 32.0, feet - 36.0}, {first ? 26.0 : 28.0, feet - 44.0}}, 2.4, fur);
        for (int i = 0; i < 3; ++i) {
            const double a = i * 2.1 + frame;
            const double x = 27.5 + std::cos(a) * 14, y = feet - 22 + std::sin(a) * 8;
            fillFlat(cr,
                     polygon({{x, y - 2.4},
                              {x + 0.8, y - 0.8},
                              {x + 2.4, y},
                              {x + 0.8, y + 0.8},
                              {x, y + 2.4},
                              {x - 0.8, y + 0.8},
                              {x - 2.4, y},
                              {x - 0.8, y - 0.8}}),
                     pal::flame);
        }
        if (frame == 3) drawLooseTricorn(cr, 45, 12, 1, 35);
        return;
    }
    // The cloud thins and rises away.
    const double t = (frame - 6) / 9.0;
    const double alpha = 1 - t * 0.85;
    cairo_push_group(cr);
    drawPuff(cr, 27.5, feet - 18 - t * 14, 21 * (1 - t * 0.55), dust, 6 + frame % 2);
    if (t < 0.5) drawPuff(cr, 14 - t * 8, feet - 8, 8 * (1 - t), dust, 11);
    if (t < 0.7) drawPuff(cr, 42 + t * 6, feet - 10, 7 * (1 - t), dust, 12);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// The allies at their post, 132 x 91: two Spanish soldiers on guard with their muskets, one each side
// of the spot where a redcoat is brought to them.
//   0-1 and 29-33 on guard; 2-28 a capture: the redcoat stumbles in, they seize him, a scuffle in a cloud
//   of dust, he comes out tied up and is marched off to the left, and they take their posts again.
constexpr double kPostFeet = 88, kLeftGuard = 40, kRightGuard = 92, kGuardSize = 1.18;

struct GuardPose {
    Facing facing = Facing::Down;
    double nearArm = 6, farArm = 6;
    double musketAngle = 0;
    double bob = 0;
    Expression expression = Expression::Calm;
};

// A musket held in the hand a quarter of the way along it.
void holdMusket(cairo_t* cr, Point hand, double angle, double length, const Colour& skin) {
    const double a = angle * M_PI / 180;
    const double grip = length * 0.26;
    drawMusket(cr, {hand.x - std::sin(a) * grip, hand.y + std::cos(a) * grip}, angle, length);
    drawShape(cr, ellipse(hand.x, hand.y, 1.9, 1.9), skin, spriteStyle());
}

// Draws the person facing right when asked (the sheets draw people facing left); returns the joints in
// the picture as it is seen.
Joints drawFacing(cairo_t* cr, double x, double feet, double size, const Outfit& outfit, const Pose& pose,
                  bool faceRight) {
    if (!faceRight) return drawPerson(cr, x, feet, size, outfit, pose);
    Joints joints;
    mirrored(cr, x, [&] { joints = drawPerson(cr, x, feet, size, outfit, pose); });
    for (Point* point : {&joints.nearHand, &joints.farHand, &joints.nearShoulder, &joints.headCentre}) {
        point->x = 2 * x - point->x;
    }
    return joints;
}

void drawGuard(cairo_t* cr, double x, const GuardPose& guard, bool faceRight) {
    Pose pose;
    pose.facing = guard.facing;
    pose.nearArm = guard.nearArm;
    pose.farArm = guard.farArm;
    pose.bob = guard.bob;
    pose.expression = guard.expression;
    const Outfit outfit = spanishSoldier();
    const Joints joints = drawFacing(cr, x, kPostFeet, kGuardSize, outfit, pose, faceRight);
    holdMusket(cr, joints.nearHand, faceRight ? -guard.musketAngle : guard.musketAngle, 36, outfit.skin);
}

// The redcoat's part in the capture: where he stands and how.
struct Prisoner {
    double x;
    bool shown;
    bool tied;
    Pose pose;
};

Prisoner prisonerAt(int frame) {
    Prisoner p{66, frame >= 2 && frame <= 24, frame >= 15, {}};
    p.pose.expression = Expression::Scared;
    if (frame <= 4) {
        // Stumbling in from the right, looking back over his shoulder.
        p.x = 118 - (frame - 2) * 24;
        p.pose.facing = Facing::Left;
        p.pose.nearFootReach = frame % 2 ? 4 : -4;
        p.pose.farFootReach = -p.pose.nearFootReach;
        p.pose.nearArm = 120;
        p.pose.farArm = 100;
    } else if (frame <= 8) {
        // Seized: he struggles, arms up.
        p.pose.nearArm = frame % 2 ? 150 : 120;
        p.pose.farArm = frame % 2 ? 120 : 150;
        p.pose.nearFootLift = frame % 2 ? 2 : 0;
        p.pose.farFootLift = frame % 2 ? 0 : 2;
    } else if (frame >= 15) {
        // Tied up and marched off to the left.
        p.pose.expression = Expression::Dazed;
        p.pose.facing = frame >= 18 ? Facing::Left : Facing::Down;
        p.pose.lean = frame >= 18 ? 0 : (frame - 16) * 4.0;
        p.x = frame >= 18 ? 66 - (frame - 18) * 11 : 66;
        p.pose.nearFootReach = frame >= 18 ? (frame % 2 ? 3.5 : -3.5) : 0;
        p.pose.farFootReach = -p.pose.nearFootReach;
        p.pose.nearArm = 4;
        p.pose.farArm = 4;
    }
    return p;
}

void drawPrisoner(cairo_t* cr, const Prisoner& p) {
    if (!p.shown) return;
    Outfit outfit = redcoat();
    outfit.headwear = p.tied ? Headwear::None : Headwear::Tricorn;
    drawPerson(cr, p.x, kPostFeet, kGuardSize, outfit, p.pose);
    if (p.tied) {
        // Turns of rope round his arms and body.
        for (int i = 0; i < 3; ++i) {
            const double y = kPostFeet - 18 * kGuardSize - i * 3.4 * kGuardSize;
            line(cr, {{p.x - 7.5, y + 0.8}, {p.x + 7.5, y - 0.8}}, 2.8, pal::outline);
            line(cr, {{p.x - 7.5, y + 0.8}, {p.x + 7.5, y - 0.8}}, 1.4, pal::rope);
        }
    }
}

void drawPost(cairo_t* cr, int frame) {
    const bool capture = frame >= 2 && frame <= 28;
    const bool onGuard = !capture || frame >= 26;
    // On guard they breathe and shift their weight in turn.
    const int idle = (frame + 5) % 5;
    GuardPose left, right;
    if (onGuard) {
        left.bob = idle == 1 || idle == 2 ? 0.5 : 0;
        right.bob = idle == 3 || idle == 4 ? 0.5 : 0;
        left.musketAngle = idle == 2 ? 4 : 2;
        right.musketAngle = idle == 4 ? 4 : 2;
        if (frame == 28 || frame == 27) {
            right.farArm = 150;  // a salute: the job is done
            right.expression = Expression::Open;
        }
    } else if (frame <= 4) {
        left.facing = right.facing = Facing::DownLeft;
        left.musketAngle = right.musketAngle = 35;
        left.nearArm = right.nearArm = 30;
    } else if (frame <= 14) {
        // Seizing him and the scuffle: the two lean in from each side, arms out.
        left.facing = right.facing = Facing::Left;
        left.nearArm = right.nearArm = frame % 2 ? 80 : 95;
        left.farArm = right.farArm = frame % 2 ? 95 : 75;
        left.musketAngle = right.musketAngle = 10;
        left.expression = right.expression = Expression::Angry;
    } else if (frame == 25) {
        // Back to their posts.
        left.facing = right.facing = Facing::DownLeft;
        left.musketAngle = right.musketAngle = 15;
    } else {
        // Marching him off: the left one leads, the right one follows with his musket levelled.
        left.facing = Facing::Left;
        right.facing = Facing::Left;
        right.nearArm = 70;
        right.musketAngle = -80;
        right.expression = Expression::Angry;
    }
    const bool leftFacesRight = !onGuard && frame <= 14;
    const Prisoner prisoner = prisonerAt(frame);
    // The farther up the picture, the earlier drawn: all stand on one line, so draw left to right.
    drawGuard(cr, kLeftGuard, left, leftFacesRight);
    if (frame >= 9 && frame <= 14) {
        drawPuff(cr, 66, kPostFeet - 24, 22 + (frame % 2) * 2, pal::sand.highlight(0.25), frame);
        for (int i = 0; i < 3; ++i) {
            const double a = i * 2.1 + frame;
            const double x = 66 + std::cos(a) * 16, y = kPostFeet - 34 + std::sin(a) * 6;
            fillFlat(cr, ellipse(x, y, 1.8, 1.8), pal::flame);
        }
        if (frame == 9) drawLooseTricorn(cr, 80, 30, 1.2, 40);
    } else {
        drawPrisoner(cr, prisoner);
    }
    drawGuard(cr, kRightGuard, right, false);
}

// A Spanish musketeer, 80 x 60, facing right (shown mirrored on the far side of the town):
//   0-2 presenting and aiming, the shot at 2, 3-6 the smoke clearing, 7 lowering, 8-9 at ease,
//   10-12 ramming the next charge, 13 shouldering the musket again.
void drawMusketeer(cairo_t* cr, int frame) {
    constexpr double x = 22, feet = 59, size = 1.2, length = 34;
    constexpr Point kSmoke{60, 27};  // where the shot's smoke hangs in the air
    Pose pose;
    pose.facing = Facing::Left;
    double musketAngle = 0;  // as the picture shows it: positive leaning forward, 90 levelled
    bool aimed = false;
    switch (frame) {
        case 0:
            pose.nearArm = 60;
            pose.farArm = 70;
            musketAngle = 40;
            break;
        case 1:
        case 2:
        case 3:
            pose.nearArm = 85;
            pose.farArm = 95;
            pose.lean = frame == 3 ? 5 : 0;
            musketAngle = frame == 3 ? 80 : 90;
            aimed = true;
            pose.expression = frame == 1 ? Expression::Angry : Expression::Shut;
            break;
        case 4:
        case 5:
        case 6:
            pose.nearArm = 70 - (frame - 4) * 10;
            pose.farArm = 80 - (frame - 4) * 10;
            musketAngle = 70 - (frame - 4) * 15;
            break;
        case 7:
            pose.nearArm = 40;
            musketAngle = 20;
            break;
        case 10:
        case 11:
        case 12:
            pose.nearArm = 30;
            pose.farArm = frame == 11 ? 150 : 115;
            musketAngle = -4;
            break;
        case 13:
            pose.nearArm = 50;
            musketAngle = 30;
            break;
        default:
            pose.bob = frame == 9 ? 0.5 : 0;
            pose.nearArm = 28;
            musketAngle = frame == 9 ? 2 : 0;
            break;
    }
    const Outfit outfit = spanishSoldier();
    const Joints joints = drawFacing(cr, x, feet, size, outfit, pose, true);
    const double a = musketAngle * M_PI / 180;
    const Point dir{std::sin(a), -std::cos(a)};
    if (aimed) {
        // Levelled, the butt is at his shoulder and the near hand under the barrel.
        const Point butt{joints.nearShoulder.x - 2, joints.nearShoulder.y + 1};
        drawMusket(cr, butt, musketAngle, length);
        drawShape(cr, ellipse(joints.nearHand.x, joints.nearHand.y, 1.9, 1.9), outfit.skin, spriteStyle());
        const Point muzzle{butt.x + dir.x * length * 0.9, butt.y + dir.y * length * 0.9};
        if (frame == 2) {
            fillFlat(cr,
                     polygon({{muzzle.x, muzzle.y - 5},
                              {muzzle.x + 10, muzzle.y},
                              {muzzle.x, muzzle.y + 5},
                              {muzzle.x + 3, muzzle.y}}),
                     pal::fire);
            fillFlat(cr, ellipse(muzzle.x + 2.5, muzzle.y, 3.5, 2.2), pal::flame);
        }
    } else {
        holdMusket(cr, joints.nearHand, musketAngle, length, outfit.skin);
    }
    if (frame >= 10 && frame <= 12) {
        // The ramrod going down the barrel.
        const Point far = joints.farHand;
        line(cr, {{far.x, far.y}, {far.x + 0.5, far.y + 14}}, 2.2, pal::outline);
        line(cr, {{far.x, far.y}, {far.x + 0.5, far.y + 14}}, 1, pal::darkWood);
        drawShape(cr, ellipse(far.x, far.y, 2, 2), outfit.skin, spriteStyle());
    }
    if (frame >= 2 && frame <= 6) {
        // The powder smoke, growing and drifting up as it thins.
        const double t = (frame - 2) / 4.0;
        cairo_push_group(cr);
        drawPuff(cr, kSmoke.x + t * 5, kSmoke.y - t * 9, 5 + t * 8, pal::whitewash.shade(0.05), 20 + frame);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 1 - t * 0.65);
    }
}

// The square in which a soldier sees the boy: a faint red field with a dashed border and corner marks.
void drawDetectionSquare(cairo_t* cr, int width, int height) {
    fillFlat(cr, roundedRect(2, 2, width - 4, height - 4, 10), pal::energy.withAlpha(0.16));
    cairo_save(cr);
    const double dashes[] = {10, 6};
    cairo_set_dash(cr, dashes, 2, 0);
    strokePath(cr, roundedRect(3, 3, width - 6, height - 6, 10), 2, pal::energy.withAlpha(0.7));
    cairo_restore(cr);
    for (int corner = 0; corner < 4; ++corner) {
        const double x = corner % 2 ? width - 6 : 6, y = corner / 2 ? height - 6 : 6;
        const double dx = corner % 2 ? -18 : 18, dy = corner / 2 ? -18 : 18;
        line(cr, {{x + dx, y}, {x, y}, {x, y + dy}}, 3, pal::energy.withAlpha(0.85));
    }
    strokePath(cr, ellipse(width / 2.0, height / 2.0, 8, 8), 2, pal::energy.withAlpha(0.6));
}

}  // namespace

void addSoldierPictures(ArtRegistry& registry) {
    registry.add({"img/british.png", 32 * 7, 44 * 2, [](cairo_t* cr, int, int) {
                      Sheet{32, 44, 7}.forEachFrame(cr, 13, drawRedcoat);
                  }});
    registry.add({"img/british_ralvo.png", 55 * 8, 72 * 2, [](cairo_t* cr, int, int) {
                      Sheet{55, 72, 8}.forEachFrame(cr, 16, drawDogFight);
                  }});
    registry.add({"img/blancos.png", 132 * 6, 91 * 6, [](cairo_t* cr, int, int) {
                      Sheet{132, 91, 6}.forEachFrame(cr, 34, drawPost);
                  }});
    registry.add({"img/disparo_es.png", 80 * 7, 60 * 2, [](cairo_t* cr, int, int) {
                      Sheet{80, 60, 7}.forEachFrame(cr, 14, drawMusketeer);
                  }});
    registry.add({"img/enemy_area.png", 250, 250, drawDetectionSquare});
}

}  // namespace artgen::characters
