#pragma once

#include "src/Entities/Entity.h"

class Enemy;

// A soldier's detection square: an invisible 250 x 250 box kept centred on its soldier. The player's
// hitbox overlapping it alerts the soldier, which starts chasing on its next frame. When its soldier
// has left play the square removes itself.
class Enemy_area : public Entity {
  public:
    static constexpr int kSide = 250;

    // The position does not matter: the square centres itself on its soldier every frame. The
    // soldier outlives the square (it stays in its group after leaving play).
    Enemy_area(float x, float y, Enemy& soldier);

    Enemy& target;

    void update(double elapsed) override;
};
