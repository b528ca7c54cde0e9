#pragma once

#include "src/Entities/Entity.h"

class Bruno;

// The stray dog that patrols a stretch of its street, to and fro between its start and its end
// column. It stands while the boy touches it; the level's reaction to that touch makes it bite().
class Perraco : public Entity {
  public:
    // Heading toward the end (drawn as in the sheet) or back to the start (mirrored).
    static constexpr int kToEnd = 1;
    static constexpr int kBack = 2;

    // It walks only along its row: the end row changes nothing.
    Perraco(unsigned tileX, unsigned tileY, unsigned endTileX, unsigned endTileY);

    // Pixels a second.
    unsigned speed = 25;
    unsigned FromX;
    unsigned ToX;
    int flip = kToEnd;

    // Patrols, or stands while the boy touches it, then the entity step.
    void update(double elapsed) override;
    // The snarl; walking again at its end. Asking for it while it runs lets it run on.
    void rabioso();
    // The bite of the level's reaction: the snarl, the growl, and a blow unless the boy is hurt.
    void bite(Bruno& player);

  private:
    void addAnimations();
    void patrol();
};
