/*
 * Sets up a still, half-size coin whose destroy() sounds once and takes it out of play.
 */
#include "src/Entities/pickups/Coin.h"

#include "src/resource/Resource.h"
#include "src/resource/SoundNameTable.h"

Coin::Coin(unsigned tileX, unsigned tileY)
    : Entity(tileX, tileY, 0, 0, kFrameWidth, kFrameHeight), sound_(resource::SoundNameTable::COIN_GET) {
    loadPicture(resource::Resource::COIN);
    addAnimation("wiggle", {0}, 15, false);
    play("wiggle");
    // Half of 55 by 42 is (27.5, 21), the frame's centre.
    origin = {kFrameWidth / 2.0f, kFrameHeight / 2.0f};
    scale = {0.5f, 0.5f};
}

void Coin::destroy() {
    if (!exists) {
        return;
    }
    sound_.play();
    exists = false;
}
