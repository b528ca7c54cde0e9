/*
 * Loops ten frames at 10 a second, one second a wave, over a hitbox in the picture's lower half.
 */
#include "src/Entities/props/Ola.h"

#include "src/resource/Resource.h"

Ola::Ola(unsigned tileX, unsigned tileY, int offsetX, int offsetY)
    : Entity(tileX, tileY, offsetX, offsetY, 42, 57) {
    loadPicture(resource::Resource::OLAS);
    solid = false;
    moves = false;
    setHitbox(42, 28, 0, 28);
    addAnimation("ola", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, true);
    play("ola");
}
