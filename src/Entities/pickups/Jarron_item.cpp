/*
 * Binds the vase pickup to its treasure-table row and instantiates its layPickup here.
 */
#include "src/Entities/pickups/Jarron_item.h"

#include "src/items/Treasures.h"

Jarron_item::Jarron_item(unsigned tileX, unsigned tileY)
    : TreasureSprite(items::Treasures::of(items::Jarron::KEY), tileX, tileY) {}

template std::unique_ptr<platform::SheetSprite> items::layPickup<Jarron_item>(unsigned, unsigned);
