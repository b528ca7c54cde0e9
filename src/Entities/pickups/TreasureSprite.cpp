/*
 * Places a sprite at its tile's pixel position and hands its look and its find to the TreasureFind
 * it owns.
 */
#include "src/Entities/pickups/TreasureSprite.h"

#include "src/Entities/Entity.h"

TreasureSprite::TreasureSprite(const items::Treasure& treasure, unsigned tileX, unsigned tileY)
    : SheetSprite(static_cast<float>(Entity::TILE * tileX), static_cast<float>(Entity::TILE * tileY)),
      find_(treasure) {
    find_.lay(*this);
}

void TreasureSprite::update(double elapsed) {
    find_.check(*this);
    SheetSprite::update(elapsed);
}
