#pragma once

#include "src/Entities/Entity.h"

class LevelServices;

namespace platform {
class GlyphText;
}

// A barrel that breaks under the stick. Its hitbox is the lower half of its picture; its value (10 to
// 50 in steps of 10) is drawn once when it is built. The level's reaction breaks it: it plays
// "crash", sets `revisado`, starts the hidden find's "show" when `item` holds one, calls showValue()
// and adds `valor` to the score.
class BarrilRoto : public Entity {
  public:
    static constexpr int kFrameWidth = 69;
    static constexpr int kFrameHeight = 72;
    static constexpr double kLabelSeconds = 2;
    static constexpr float kLabelScale = 1.8f;

    // Also makes its empty value label at the barrel's position, in the running level.
    BarrilRoto(unsigned tileX, unsigned tileY);

    unsigned valor;
    // The find hidden in the barrel (the town plan, the keys or the runaway man), or none.
    platform::SheetSprite* item = nullptr;
    // Set once the barrel is broken: it pays and shows its find once.
    bool revisado = false;
    // The value label, owned by the level; null once removed, or when no level runs.
    platform::GlyphText* msgText = nullptr;

    // The label shows `valor`, enlarged, and leaves the level 2 seconds of play later.
    void showValue();

  private:
    void removeLabel();

    LevelServices* level_ = nullptr;
};
