#pragma once

#include "src/Entities/Entity.h"
#include "src/Entities/level/LevelOneShot.h"

// The frightened man hidden in a barrel. When the barrel breaks he pops up ("show"); at the end of
// that he cries out and runs left at 160 pixels a second, through whatever stands in his way, until
// he is gone 4 seconds of play later.
class Fulano_item : public Entity {
  public:
    static constexpr int kFrameWidth = 69;
    static constexpr int kFrameHeight = 72;
    static constexpr float kRunSpeed = -160;
    static constexpr double kGoneSeconds = 4;

    // Not solid; the level moves him onto his barrel.
    Fulano_item(unsigned tileX = 0, unsigned tileY = 0);

    // Set by the reveal, which runs once although the finished "show" keeps calling it.
    bool animComplete = false;

    void takeFulano();
    // Running left once revealed, then the entity's update.
    void update(double elapsed) override;

  private:
    LevelOneShot cry_;
};
