#pragma once

#include <memory>

#include "src/Entities/Entity.h"
#include "src/Entities/grid/GridStepper.h"

class Bruno;

// An enemy soldier. It stands idle until its detection square (Enemy_area) sees the player; from
// then on it chases the player's tile for the rest of its life. In reach it strikes him, unless he
// is in the stick stance: then it takes the blow, and one blow kills. It leaves play at the end of
// its death, or at once when an ally captures it or the dog fights it; either way destroy() counts
// it off World::TOTAL_ENEMIES, once.
class Enemy : public Entity {
  public:
    static constexpr int kFullEnergy = 100;
    static constexpr int kBlowDamage = 100;

    // Placed at pixel (32 * tileX + offsetX, 32 * tileY + offsetY), idle, facing down.
    Enemy(unsigned tileX = 0, unsigned tileY = 0, int offsetX = 0, int offsetY = 0);

    // False from its death, or from its capture.
    bool living = true;
    int ENERGY = kFullEnergy;
    double hurtTimer = 0;
    bool hurt() const { return hurtTimer > 0; }
    // Alerted by its square; never cleared.
    bool onTarget = false;
    // Pixels a second, drawn once between 80 and 100.
    unsigned speed;

    // Chase and contact while alerted, the grace, the death, the entity step, then the stuck test.
    void update(double elapsed) override;
    // A blow: one strike of an owned stick spent, 0.8 seconds of grace, 100 energy lost. The death
    // follows at the frame's health step.
    void hit(const platform::SceneObject& attacker);
    // Takes the soldier out of play and counts it off; a second call changes nothing. The soldier
    // stays a member of its group, no longer existing, so its square sees it gone.
    void destroy();
    // The finder it plans with, on the grid that was current when it was made; null once removed.
    const platform::PathFinder* finder() const { return stepper_ ? &stepper_->finder() : nullptr; }

  private:
    void addAnimations();
    void chase(Bruno& player);
    void follow(const GridStepper::Step& step);
    void goIdle();
    void checkHealth();

    std::unique_ptr<GridStepper> stepper_;
    bool walking_ = false;
    bool removed_ = false;
};
