/*
 * Places a sprite by tile and refreshes its paint depth before each base update, so a move made in
 * that update shows in the depth one update later.
 */
#include "src/Entities/Entity.h"

#include <algorithm>

#include "src/Entities/level/LevelTextures.h"

Entity::Entity(unsigned tileX, unsigned tileY, int offsetX, int offsetY, unsigned frameWidth,
               unsigned frameHeight)
    : SheetSprite(static_cast<float>(static_cast<long long>(TILE) * tileX + offsetX),
                  static_cast<float>(static_cast<long long>(TILE) * tileY + offsetY)),
      frameWidth_(frameWidth),
      frameHeight_(frameHeight) {}

void Entity::update(double elapsed) {
    // A box ending above the screen's top gets 0, as a negative float cannot be converted to
    // unsigned; y 10.5 with height 20 gives 30.
    z = static_cast<std::uint32_t>(std::max(0.0f, y + height));
    SheetSprite::update(elapsed);
}

void Entity::loadPicture(const resource::Asset& picture) {
    loadSheet(LevelTextures::get(picture), static_cast<int>(frameWidth_), static_cast<int>(frameHeight_));
}

void Entity::setHitbox(float boxWidth, float boxHeight, float offsetX, float offsetY) {
    width = boxWidth;
    height = boxHeight;
    offset = {offsetX, offsetY};
}
