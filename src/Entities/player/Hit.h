#pragma once

#include <memory>
#include <string>

#include "src/Entities/Entity.h"

// The hit effect: a small sprite kept over the player that plays once each time he is hurt. It
// listens to the player's "golpeado", which he sends on every frame of his grace, and plays "golpe"
// only when it is not already playing, so one blow plays it once. At rest it shows frame 3.
class Hit : public Entity {
  public:
    // The tile does not matter: it places itself on the player (GlobalData's PLAYER) every frame.
    Hit(unsigned tileX = 0, unsigned tileY = 0);

    bool playing = false;

    void update(double elapsed) override;

  private:
    void onPlayerSignal(const std::string& message);

    // Lets the player's signal outlive this effect: its listener does nothing once the effect is gone.
    std::shared_ptr<Hit*> self_ = std::make_shared<Hit*>(this);
};
