#pragma once

#include <vector>

#include "src/Entities/Entity.h"

// A still or animated piece of the town's decor. Its hitbox is the lower half of its frame, so the
// player passes behind its upper half.
class Npc : public Entity {
  public:
    static constexpr double kFrameRate = 12;

    // A frame size of 0 takes the whole picture as one frame. With frames, the animation "anim" loops
    // over them from the start; without, frame 0 shows.
    Npc(unsigned tileX, unsigned tileY, const resource::Asset& picture, unsigned frameWidth = 0,
        unsigned frameHeight = 0, std::vector<int> frames = {});

    // Replaces the hitbox; the picture is drawn offsetX left of and offsetY above it.
    void bounds(float boxWidth, float boxHeight, float offsetX = 0, float offsetY = 0);
};
