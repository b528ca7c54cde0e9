#pragma once

#include <string_view>

namespace platform {
class GlyphText;
class Screen;
}  // namespace platform

class sortedGroup;

// What the level's reactions, its boss stage and its pick-ups ask of the running level: its screen
// (for timers and the engine), its depth-sorted group, particles, the coin label and the boss-stage
// switch. The level implements it, so these pieces need not know the whole level.
class LevelServices {
  public:
    // The level's own screen: its timers run with its updates.
    virtual platform::Screen& screen() = 0;
    virtual sortedGroup& sGroup() const = 0;
    // The particle effect of that name bursts at (x, y); an unknown name does nothing.
    virtual void emitParticles(std::string_view name, float x, float y) = 0;
    // The one label that shows a coin's value where it was taken; null once removed.
    virtual platform::GlyphText* coinText() const = 0;
    // Empties and hides the coin label.
    virtual void hideCoin() = 0;
    // Takes the coin label out of the level.
    virtual void removeCoinLabel() = 0;
    // Reads the boss stage's walls and path grid.
    virtual void createMapFinal() = 0;
    // The boss stage's Hud.
    virtual void headBully() = 0;
    // Whether the boss stage has begun, and its mark, set once.
    virtual bool bossStageBegun() const = 0;
    virtual void markBossStage() = 0;

  protected:
    ~LevelServices() = default;
};
