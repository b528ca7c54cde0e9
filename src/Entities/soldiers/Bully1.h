#pragma once

#include <cstdint>
#include <memory>

#include "src/Entities/Entity.h"
#include "src/Entities/grid/GridStepper.h"

namespace platform {
class ClockTimer;
}

class Bruno;

// The boss of the boss stage. It chases the player's tile from its first frame, with no range, and
// strikes him in reach as the soldiers do. It takes four blows of 25, landed in the stick stance or
// by the barrel cart's crash, with 0.8 seconds of grace after each, which run down only while the
// player is in the stance. It laughs every five seconds. Beaten, it stands still, and one and a half
// seconds later it wins the level. Both timers run on real time, also while an overlay covers the
// level.
class Bully1 : public Entity {
  public:
    static constexpr int kFullEnergy = 100;
    static constexpr int kBlowDamage = 25;
    static constexpr std::int64_t kLaughMs = 5000;
    static constexpr std::int64_t kDefeatDelayMs = 1500;
    static constexpr int kBeatenFrame = 5;

    // Placed at pixel (32 * tileX + offsetX, 32 * tileY + offsetY). Made after the boss map was read,
    // so its path finder plans on that map. Sounds "levelup", starts its music and its laugh.
    Bully1(unsigned tileX = 0, unsigned tileY = 0, int offsetX = 0, int offsetY = 0);
    ~Bully1() override;

    int ENERGY = kFullEnergy;
    double hurtTimer = 0;
    bool hurt() const { return hurtTimer > 0; }
    // False from the frame its energy is found at 0.
    bool living = true;
    // Pixels a second, drawn once between 80 and 100.
    unsigned speed;
    // Set while it lands blows on the player: its steps then change its velocity, not its picture.
    bool hitting = false;

    // Chase and contact, the grace, the defeat, the entity step, then the stuck test.
    void update(double elapsed) override;
    // A blow, from the stance or from the cart (no attacker): one strike of an owned stick spent,
    // 0.8 seconds of grace, 25 energy lost; the boss bar shows the energy where it has a picture for it.
    void hit(const platform::SceneObject* attacker = nullptr);
    // Takes it out of play and ends the level; a second call changes nothing.
    void destroy();
    // The finder it plans with, on the boss map's grid.
    const platform::PathFinder& finder() const { return stepper_->finder(); }

  private:
    void addAnimations();
    void registerSounds();
    void startTimers();
    void chase(Bruno& player, double elapsed);
    void touch(Bruno& player);
    void follow(const GridStepper::Step& step);
    void goIdle();
    void checkHealth();
    void onDefeatDelay();

    std::unique_ptr<GridStepper> stepper_;
    std::unique_ptr<platform::ClockTimer> laugh_;
    std::unique_ptr<platform::ClockTimer> defeatDelay_;
    bool walking_ = false;
    bool removed_ = false;
};
