#pragma once

#include "src/Entities/Entity.h"
#include "src/Entities/level/LevelOneShot.h"

// The town plan hidden in a barrel. When the barrel breaks it rises ("show"); at the end of that the
// plan is owned, the map button becomes usable and, a second of play later, the plan bursts away.
class Mapa_item : public Entity {
  public:
    static constexpr int kFrameWidth = 91;
    static constexpr int kFrameHeight = 72;
    static constexpr double kGoneSeconds = 1;

    // Not solid; the level moves it onto its barrel.
    Mapa_item(unsigned tileX = 0, unsigned tileY = 0);

    // Set by the reveal, which runs once although the finished "show" keeps calling it.
    bool animComplete = false;

    void takeMapa();

  private:
    void destroy();

    LevelOneShot blop_;
};
