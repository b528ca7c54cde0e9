#pragma once

#include <memory>

#include "src/Entities/Entity.h"

namespace resource {
class PositionalSound;
}

// The artillery crew by the quay: it fires, recoils, reloads and fires again for the whole level,
// harming nobody. Its shot fades with the player's distance, silent from half the screen's width.
class Canyon : public Entity {
  public:
    Canyon(unsigned tileX, unsigned tileY, int offsetX = 0, int offsetY = 0);
    ~Canyon() override;

    // Its animation, then the shot's distance to the player.
    void update(double elapsed) override;

    const resource::PositionalSound& shot() const { return *shot_; }

  private:
    void addAnimations();
    void followPlayer();

    std::unique_ptr<resource::PositionalSound> shot_;
};
