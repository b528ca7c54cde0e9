#pragma once

#include <memory>
#include <string>

#include "src/Entities/Entity.h"
#include "src/Entities/grid/GridStepper.h"

namespace platform {
class SceneObject;
}

// Ralvo, the boy's dog. It waits at one of its five places in the town until the boy comes within
// 600 x SCALE_FACTOR pixels, then follows him along the path grid; its first step of the level barks
// and introduces it with a message. A fight with a soldier hides it for three seconds of its own
// frame time, after which it turns up again at one of its places.
class Ralvo : public Entity {
  public:
    static constexpr const char* kNormal = "NORMAL";
    static constexpr const char* kAttacking = "ATACANDO";
    static constexpr double kFightSeconds = 3;
    static constexpr const char* kGreeting =
        "¡¡ Es Ralvo !! Te defenderá de\nlos enemigos si anda\ncerca tuya";

    // Standing idle at a random one of its places, following the given sprite (the player).
    explicit Ralvo(const platform::SceneObject& target);

    // Pixels a second.
    int speed = 120;
    // "ATACANDO" from creation until the level sets it to "NORMAL", and during a fight.
    std::string current_state = kAttacking;

    // Follows the target while it is within range, then the entity step.
    void update(double elapsed) override;
    // After a fight: "NORMAL", idle facing its last direction, still and without pull, at a random one
    // of its places.
    void relocate();
    // The dog's part of a fight with a soldier: it stops, vanishes and takes part in no other fight;
    // after kFightSeconds of its own updates it relocates and shows again.
    void beginFight();

    double followRange() const { return followRange_; }
    bool greeted() const { return greeted_; }

  private:
    void addAnimations();
    void moveToRandomPlace();
    void follow(const GridStepper::Step& step);
    void greet();

    const platform::SceneObject* target_;
    double followRange_;
    bool greeted_ = false;
    std::unique_ptr<GridStepper> stepper_;
};
