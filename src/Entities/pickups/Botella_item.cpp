/*
 * Ties the shared treasure sprite to the bottle's entry, and instantiates layPickup for it here.
 */
#include "src/Entities/pickups/Botella_item.h"

#include "src/items/Treasures.h"

Botella_item::Botella_item(unsigned tileX, unsigned tileY)
    : TreasureSprite(items::Treasures::of(items::Botella::KEY), tileX, tileY) {}

template std::unique_ptr<platform::SheetSprite> items::layPickup<Botella_item>(unsigned, unsigned);
