#pragma once

#include <span>
#include <vector>

#include "platform/scene/SheetSprite.h"
#include "src/World.h"

class LevelServices;

// The stick lying on the map. Touched by the player it becomes his ("items.Palo" owned), arms the
// stick button with three strikes and leaves the map; when the stick breaks it comes back, blinking,
// at one of its places.
class Palo_item : public platform::SheetSprite {
  public:
    static constexpr int kStrikes = 3;
    static constexpr double kReviveBlinkSeconds = 2;

    // Placed at the tile's top-left pixel; adds the stick, not owned, to the Inventory. Its pick-up
    // bursts the level's particles when a level is given.
    Palo_item(unsigned tileX, unsigned tileY, std::span<const World::TilePosition> positions,
              LevelServices* level = nullptr);

    // The tiles it can come back at; the boss stage replaces them.
    std::vector<World::TilePosition> positions;

    // Picked up when its box overlaps the player's.
    void update(double elapsed) override;
    // Back on the map at a random place, not owned, blinking for 2 seconds; the button is disabled.
    void revive();

  private:
    void pickUp();

    LevelServices* level_;
};
