/*
 * Moves the rat's walk onto the vertical axis by overriding walk(), which RataH::update() calls
 * while the rat is not leaping. Here sube, not flip, holds the direction.
 */
#include "src/Entities/hazards/RataV.h"

#include <cmath>

#include "src/resource/Resource.h"

namespace {

constexpr float kHeadingDown = 180;
constexpr float kHeadingUp = 0;

}  // namespace

RataV::RataV(unsigned tileX, unsigned tileY, unsigned endTileY)
    : RataH(tileX, tileY, endTileY * TILE, resource::Resource::RATA_V), sube(tileY > endTileY) {}

void RataV::walk() {
    velocity.x = 0;
    // Dropping the fraction makes 320.9 count as 320, so with FromY at 320 the climb ends there.
    const float row = std::trunc(y);
    const auto step = static_cast<float>(speedY);
    if (!sube) {
        if (row < static_cast<float>(Target)) {
            angle = kHeadingDown;
            velocity.y = step;
        } else {
            sube = true;
        }
    } else if (row > static_cast<float>(FromY)) {
        angle = kHeadingUp;
        velocity.y = -step;
    } else {
        sube = false;
    }
}
