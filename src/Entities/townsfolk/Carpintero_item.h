#pragma once

#include "src/Entities/Entity.h"

// The carpenter. Once the volunteer has asked for him, the player who comes within MAX_DISTANCE of
// him (or touches him) finds him: the boy calls him, he answers, and half a second of play after the
// messages he and the volunteer stand together at the square's works. He is found once.
class Carpintero_item : public Entity {
  public:
    static constexpr int MAX_DISTANCE = 100;
    static constexpr double kWalkDelay = 0.5;
    static constexpr const char* kCall = "¡Señor carpintero!\nle buscan en la plaza.";
    static constexpr const char* kAnswer = "Gracias niño.\nIré para allá.";

    // The inventory receives the carpenter's quest flag, and the find's sound is registered.
    Carpintero_item(unsigned tileX, unsigned tileY, int offsetX = 0, int offsetY = 0);

    // Between the centres of his box and the player's, truncated; measured each update.
    int distancia = 0;

    // The meeting, then the sprite's own update.
    void update(double elapsed) override;
    // He and the level's volunteer go to the square's works.
    void goVoluntario();

  private:
    void found();
};
