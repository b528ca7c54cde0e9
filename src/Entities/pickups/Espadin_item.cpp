/*
 * Joins a TreasureFind to a plain Entity: the find lays itself on the sprite once, then checks it
 * before each sprite update.
 */
#include "src/Entities/pickups/Espadin_item.h"

#include "src/items/Treasures.h"

Espadin_item::Espadin_item(unsigned tileX, unsigned tileY)
    : Entity(tileX, tileY, 0, 0, TreasureFind::kFrameWidth, TreasureFind::kFrameHeight),
      find_(items::Treasures::of(items::Espadin::KEY)) {
    find_.lay(*this);
}

void Espadin_item::update(double elapsed) {
    find_.check(*this);
    Entity::update(elapsed);
}

template std::unique_ptr<platform::SheetSprite> items::layPickup<Espadin_item>(unsigned, unsigned);
