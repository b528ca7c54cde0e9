#pragma once

#include "src/Entities/Entity.h"

// The volunteer in the square. Touched by the player he asks, once, for a carpenter to be found, and
// from then on he is busy at his work.
class Voluntario : public Entity {
  public:
    static constexpr const char* kRequest = "Niño, ayúdame a \nencontrar un carpintero";

    // The inventory receives the quest flag of his request.
    Voluntario(unsigned tileX, unsigned tileY, int offsetX = 0, int offsetY = 0);

    // The sprite's own update, then the request.
    void update(double elapsed) override;

  private:
    void ask();
};
