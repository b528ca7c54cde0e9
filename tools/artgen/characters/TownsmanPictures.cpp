#include "tools/artgen/characters/CharacterPictures.h"
#include "tools/artgen/characters/Person.h"
#include "tools/artgen/style/Palette.h"
#include "tools/artgen/style/Shapes.h"
#include "tools/artgen/style/Sheet.h"

namespace artgen::characters {
namespace {

using namespace style;
namespace pal = style::palette;

// The frightened townsman (the same man who hides in a barrel), 32 x 44, running to the left with his
// hands in the air and screaming: frame 0 a long stride, frame 1 the other foot forward.
void drawRunaway(cairo_t* cr, int frame) {
    Outfit outfit;
    outfit.adult = true;
    outfit.shirt = pal::whitewash;
    outfit.trousers = pal::spanishBlue.shade(0.1);
    outfit.shoes = pal::boot;
    Pose pose;
    pose.facing = Facing::Left;
    pose.expression = Expression::Scared;
    pose.lean = -6;
    const double s = frame == 0 ? 1 : -1;
    pose.nearFootReach = 5 * s;
    pose.farFootReach = -5 * s;
    pose.nearFootLift = s > 0 ? 0 : 1.5;
    pose.farFootLift = s > 0 ? 1.5 : 0;
    pose.bob = frame == 0 ? 0 : 1;
    pose.nearArm = frame == 0 ? 160 : 145;
    pose.farArm = frame == 0 ? 145 : 165;
    const Joints joints = drawPerson(cr, 17, 44, 0.92, outfit, pose);
    // Drops of fright flying off behind his head.
    const double hx = joints.headCentre.x, hy = joints.headCentre.y;
    for (int i = 0; i < 2; ++i) {
        const double dx = 8 + i * 3 + frame, dy = -3 + i * 4 - frame;
        drawShape(cr, ellipse(hx + dx, hy + dy, 1.1, 1.5), pal::foam, {1, 0, 0, pal::sea.shade()});
    }
}

}  // namespace

void addTownsmanPictures(ArtRegistry& registry) {
    registry.add({"img/asustado.png", 32 * 2, 44, [](cairo_t* cr, int, int) {
                      Sheet{32, 44, 2}.forEachFrame(cr, 2, drawRunaway);
                  }});
}

}  // namespace artgen::characters
