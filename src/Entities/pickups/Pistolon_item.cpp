/*
 * Ties the pistol pickup to its treasure-table row, scale included, and instantiates its layPickup
 * here.
 */
#include "src/Entities/pickups/Pistolon_item.h"

#include "src/items/Treasures.h"

Pistolon_item::Pistolon_item(unsigned tileX, unsigned tileY)
    : TreasureSprite(items::Treasures::of(items::Pistolon::KEY), tileX, tileY) {}

template std::unique_ptr<platform::SheetSprite> items::layPickup<Pistolon_item>(unsigned, unsigned);
