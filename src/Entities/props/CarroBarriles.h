#pragma once

#include "src/Entities/Entity.h"

// The barrel cart. Touched without a usable stick it wobbles; pushed with one it crashes, once, and
// while the crash runs it strikes the boss on every frame their boxes overlap. The wreck stays.
class CarroBarriles : public Entity {
  public:
    static constexpr const char* kCrashSound = "CARRO_CRASH";

    CarroBarriles(unsigned tileX, unsigned tileY, int offsetX = 0, int offsetY = 0);

    // From the start of the crash until its animation ends.
    bool crashing = false;
    // Whether the cart has crashed.
    bool roto = false;

    void update(double elapsed) override;

  private:
    void pushedByPlayer();
    void strikeBoss();
};
