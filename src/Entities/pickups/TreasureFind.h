#pragma once

#include <cstdint>
#include <string_view>

#include "src/Entities/level/LevelOneShot.h"

namespace platform {
class SheetSprite;
}
namespace resource {
struct Asset;
}

// What the seven treasures share: the look of a treasure lying on the map and its find. A treasure is
// found in the first of its updates in which its box (the whole 55 x 42 frame, whatever the drawing
// scale) overlaps the player's: its sound plays, the level's "coin-shatter" bursts at its top-left
// corner, its item becomes owned, "Tesoros" is sent and the treasure leaves the map.
class TreasureFind {
  public:
    static constexpr int kFrameWidth = 55;
    static constexpr int kFrameHeight = 42;

    // The item's class name (as "Jarron") and which of its two flags the find toggles first.
    TreasureFind(std::string_view item, std::uint32_t firstFlag, std::uint32_t secondFlag);

    // Frame 0 of the picture, drawn at the scale from the top-left corner; not solid, never moving.
    static void lay(platform::SheetSprite& treasure, const resource::Asset& picture, float drawnScale);

    // Runs the find when the player's box overlaps the treasure's; called before its sprite's update.
    void check(platform::SheetSprite& treasure);

  private:
    std::string_view item_;
    std::uint32_t firstFlag_;
    std::uint32_t secondFlag_;
    LevelOneShot sound_;
};
