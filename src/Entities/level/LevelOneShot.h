#pragma once

#include <memory>

namespace platform {
class OneShotSound;
}
namespace resource {
struct OneShotSoundUse;
}

// A sound of the level played once per play() outside the sound library, made from its embedded
// asset when the owning entity is built. Without an engine, or with the asset missing (reported when
// it is made), it stays silent.
class LevelOneShot {
  public:
    explicit LevelOneShot(const resource::OneShotSoundUse& sound);
    ~LevelOneShot();
    LevelOneShot(const LevelOneShot&) = delete;
    LevelOneShot& operator=(const LevelOneShot&) = delete;

    void play();

  private:
    std::unique_ptr<platform::OneShotSound> sound_;
};
