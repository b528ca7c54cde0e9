#pragma once

#include "src/Entities/Entity.h"
#include "src/Entities/level/LevelOneShot.h"

// The cloud of the dog's fight with a soldier, standing where the soldier stood. It growls as it
// starts, the soldier cries out when the scuffle gives way to the dust, and once the dust has settled
// (about five seconds) the cloud is gone: neither updated nor drawn again.
class ralvoBritishFight : public Entity {
  public:
    static constexpr float kFightScale = 1.3f;

    // The hitbox's top-left corner at pixel (x, y): the soldier's position.
    ralvoBritishFight(float x, float y);

  private:
    void addAnimations();
    void endScuffle();

    LevelOneShot growl_;
    LevelOneShot cry_;
};
