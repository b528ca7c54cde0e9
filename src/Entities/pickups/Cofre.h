#pragma once

#include "platform/scene/SheetSprite.h"
#include "src/Entities/level/LevelOneShot.h"

class LevelServices;

namespace platform {
class GlyphText;
}

// A chest on a tile, worth 50 to 100 in steps of 10 (drawn once when it is built). The first time the
// player's box overlaps it, it opens by itself: it glitters for the rest of the level, pays its value
// into the score and shows it for 2 seconds on its label, 42 pixels above it.
class Cofre : public platform::SheetSprite {
  public:
    static constexpr int kFrameWidth = 55;
    static constexpr int kFrameHeight = 42;
    static constexpr double kLabelSeconds = 2;

    // Also makes its empty value label, in the running level.
    Cofre(unsigned tileX, unsigned tileY);

    unsigned valor;
    // 0 while closed, 1 once opened.
    unsigned STATE = 0;
    // The value label, owned by the level; null once removed, or when no level runs.
    platform::GlyphText* msgText = nullptr;

    // Opens on the player's touch, then the sprite's own update.
    void update(double elapsed) override;

  private:
    void open();
    void destroyTxt();

    LevelServices* level_ = nullptr;
    LevelOneShot sound_;
};
