#pragma once

namespace platform {
class SceneObject;
}
class LevelServices;

// What happens when two of the level's entities meet, for the pairs the level decides itself: the
// player takes a coin, breaks a barrel in the stick stance, gets bitten by the stray dog, an ally
// captures a soldier, the dog fights one. Each pair is
// reported in both orders; only the order a case names reacts, and the first case that matches runs.
class LevelReactions {
  public:
    static constexpr double kCoinLabelSeconds = 2;
    static constexpr const char* kParticles = "coin-shatter";

    explicit LevelReactions(LevelServices& level) : level_(&level) {}

    void overlapCallback(platform::SceneObject& source, platform::SceneObject& target);
    void operator()(platform::SceneObject& source, platform::SceneObject& target) {
        overlapCallback(source, target);
    }

  private:
    bool takeCoin(platform::SceneObject& source, platform::SceneObject& target);
    bool breakBarrel(platform::SceneObject& source, platform::SceneObject& target);
    bool strayDogBite(platform::SceneObject& source, platform::SceneObject& target);
    bool capture(platform::SceneObject& source, platform::SceneObject& target);
    bool fight(platform::SceneObject& source, platform::SceneObject& target);

    LevelServices* level_;
};
