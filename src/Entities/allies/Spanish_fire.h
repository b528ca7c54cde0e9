#pragma once

#include <memory>

#include "src/Entities/Entity.h"

namespace platform {
class SceneGroup;
class SceneObject;
}  // namespace platform
namespace resource {
class PositionalSound;
}
class Enemy;

// A musketeer standing in the town. When a living soldier of its targets comes within 400 pixels it
// starts firing at him, with one shot whose loudness follows the player's distance, and keeps firing
// until that soldier leaves play. The firing harms nobody. It never moves; it is solid only for the
// wall test.
class Spanish_fire : public Entity {
  public:
    static constexpr int kFrameWidth = 80;
    static constexpr int kFrameHeight = 60;
    static constexpr int kRange = 400;

    // Placed at the tile's top-left pixel, standing "idle"; registers its own shot.
    Spanish_fire(unsigned tileX, unsigned tileY);
    ~Spanish_fire() override;

    // The group whose soldiers it watches; the level gives it its sorted group.
    platform::SceneGroup* targets = nullptr;

    bool firing() const { return firing_; }
    // The shot's registered name ("tiro_" and a random number); empty when it could not be registered.
    const std::string& shotName() const;

    // The shot's distance to the player, the entity step, then the watch over the soldiers.
    void update(double elapsed) override;

  private:
    void addAnimations();
    void registerShot();
    void followPlayer() const;
    // The soldier fired at, while he is still a member of the targets that exists and lives.
    Enemy* livingTarget() const;
    void lookForSoldiers();
    bool withinRange(const Enemy& soldier) const;
    void stopFiring();

    std::unique_ptr<resource::PositionalSound> shot_;
    bool firing_ = false;
    // Only compared with the targets' members, never followed: the soldier may be gone.
    const platform::SceneObject* firedAt_ = nullptr;
};
