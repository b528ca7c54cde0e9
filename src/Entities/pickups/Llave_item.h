#pragma once

#include "src/Entities/Entity.h"
#include "src/Entities/level/LevelOneShot.h"

// The bunch of keys hidden in a barrel. When the barrel breaks they rise ("show"); at the end of that
// the keys are owned (the storehouse opens), they grow for half a second, vanish, and burst away 2
// seconds of play after the find.
class Llave_item : public Entity {
  public:
    static constexpr int kFrameWidth = 91;
    static constexpr int kFrameHeight = 72;
    static constexpr double kHideSeconds = 0.5;
    static constexpr double kHideInterval = 1.5;
    static constexpr int kHideFlips = 5;
    static constexpr double kGrowSeconds = 0.5;
    static constexpr float kGrowth = 0.25f;
    static constexpr double kGoneSeconds = 2;

    // Not solid; the level moves it onto its barrel.
    Llave_item(unsigned tileX = 0, unsigned tileY = 0);

    // Set by the reveal, which runs once although the finished "show" keeps calling it.
    bool animComplete = false;

    void takeLLave();

  private:
    void destroy();

    LevelOneShot blop_;
};
