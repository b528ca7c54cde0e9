/*
 * Builds a piece of decor that neither blocks nor moves, with an optional loop, and gives it a
 * default hitbox that bounds() can replace later.
 */
#include "src/Entities/props/Npc.h"

#include <cmath>
#include <utility>

Npc::Npc(unsigned tileX, unsigned tileY, const resource::Asset& picture, unsigned frameWidth,
         unsigned frameHeight, std::vector<int> frames)
    : Entity(tileX, tileY, 0, 0, frameWidth, frameHeight) {
    loadPicture(picture);
    solid = false;
    moves = false;
    // Read from the entity after loading, since the argument may be 0. Half is cut to whole
    // pixels: a frame 57 high gives 28.
    const auto half = static_cast<float>(std::trunc(static_cast<float>(this->frameHeight()) / 2.0f));
    bounds(static_cast<float>(this->frameWidth()), half, 0, half);
    if (!frames.empty()) {
        addAnimation("anim", std::move(frames), kFrameRate, true);
        play("anim");
    }
}

void Npc::bounds(float boxWidth, float boxHeight, float offsetX, float offsetY) {
    setHitbox(boxWidth, boxHeight, offsetX, offsetY);
}
