#pragma once

#include "src/Entities/level/LevelOneShot.h"

namespace platform {
class SheetSprite;
}
namespace items {
struct Treasure;
}

// What the seven treasures share: the look of a treasure lying on the map and its find, both from
// its row of the treasure table. A treasure is found in the first of its updates in which its box
// (the whole 55 x 42 frame, whatever the drawing scale) overlaps the player's: its sound plays, the
// level's "coin-shatter" bursts at its top-left corner, its item becomes owned, "Tesoros" is sent and
// the treasure leaves the map.
class TreasureFind {
  public:
    static constexpr int kFrameWidth = 55;
    static constexpr int kFrameHeight = 42;

    // The row lives as long as the program (the table is constant).
    explicit TreasureFind(const items::Treasure& treasure);

    // Frame 0 of its picture, drawn at its scale from the top-left corner, not solid, never moving;
    // and its item, not owned, added to the Inventory.
    void lay(platform::SheetSprite& pickup);

    // Runs the find when the player's box overlaps the treasure's; called before its sprite's update.
    void check(platform::SheetSprite& pickup);

  private:
    const items::Treasure& treasure_;
    LevelOneShot sound_;
};
