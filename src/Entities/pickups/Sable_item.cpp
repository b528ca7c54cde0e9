/*
 * Supplies the sabre pickup with its treasure-table row and instantiates its layPickup here.
 */
#include "src/Entities/pickups/Sable_item.h"

#include "src/items/Treasures.h"

Sable_item::Sable_item(unsigned tileX, unsigned tileY)
    : TreasureSprite(items::Treasures::of(items::Sable::KEY), tileX, tileY) {}

template std::unique_ptr<platform::SheetSprite> items::layPickup<Sable_item>(unsigned, unsigned);
