#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class GlyphText;
class PathFinder;
class Screen;
class SheetSprite;
}  // namespace platform

class CollisionMap;
class sortedGroup;
class Voluntario;

// What the level's entities ask of the running level: its screen (for timers and the engine), its
// depth-sorted group, particles, the coin label, the Hud's pictures, its messages, the boss-stage switch
// and its end.
// The level implements it, so its entities need not know the whole level.
class LevelServices {
  public:
    // The running level, through GlobalData; null when none runs.
    static LevelServices* running();
    // The map reading, kept for the class: its text rows, LevelGrid and walkable list outlive a level.
    static CollisionMap& levelMap();
    // A new path finder over the current LevelGrid: each chaser takes one when it is made.
    static std::unique_ptr<platform::PathFinder> getCurrentStar();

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
    // Shows a message over the level, in a pop-up that waits for a touch; of several shown in a row,
    // the last is read first.
    virtual void showMessage(const std::string& text) = 0;
    // Reads the boss stage's walls and path grid.
    virtual void createMapFinal() = 0;
    // The boss stage's Hud.
    virtual void headBully() = 0;
    // Whether the boss stage has begun, and its mark, set once.
    virtual bool bossStageBegun() const = 0;
    virtual void markBossStage() = 0;
    // The background picture: its size bounds every moving entity.
    virtual platform::SheetSprite* backgroundMap() const = 0;
    // The Hud's head icon, the player's energy bar and, from the boss stage on, the boss's (null before).
    virtual platform::SheetSprite* headIcon() const = 0;
    virtual platform::SheetSprite* playerEnergyBar() const = 0;
    virtual platform::SheetSprite* bossEnergyBar() const = 0;
    // The volunteer of the carpenter quest.
    virtual Voluntario* volunteer() const = 0;
    // Ends the level, once; and whether it has ended.
    virtual void destroy() = 0;
    virtual bool ended() const = 0;

  protected:
    ~LevelServices() = default;
};
