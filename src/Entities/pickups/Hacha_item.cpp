/*
 * Builds the axe pickup from its treasure-table row and instantiates layPickup for it.
 */
#include "src/Entities/pickups/Hacha_item.h"

#include "src/items/Treasures.h"

Hacha_item::Hacha_item(unsigned tileX, unsigned tileY)
    : TreasureSprite(items::Treasures::of(items::Hacha::KEY), tileX, tileY) {}

template std::unique_ptr<platform::SheetSprite> items::layPickup<Hacha_item>(unsigned, unsigned);
