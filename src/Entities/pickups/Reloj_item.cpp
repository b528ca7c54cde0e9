/*
 * Creates the pocket watch pickup from its treasure-table row and instantiates layPickup for it.
 */
#include "src/Entities/pickups/Reloj_item.h"

#include "src/items/Treasures.h"

Reloj_item::Reloj_item(unsigned tileX, unsigned tileY)
    : TreasureSprite(items::Treasures::of(items::Reloj::KEY), tileX, tileY) {}

template std::unique_ptr<platform::SheetSprite> items::layPickup<Reloj_item>(unsigned, unsigned);
