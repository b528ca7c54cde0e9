#include "src/Entities/pickups/Sable_item.h"

#include "src/Entities/Entity.h"
#include "src/items/Sable.h"
#include "src/items/core/GameObject.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource_lv1.h"

Sable_item::Sable_item(unsigned tileX, unsigned tileY)
    : SheetSprite(static_cast<float>(Entity::TILE * tileX), static_cast<float>(Entity::TILE * tileY)),
      find_("Sable", items::Sable::FOUND, items::Sable::MISSING) {
    TreasureFind::lay(*this, resource::Resource_lv1::LEVEL1_SABLE, 0.8f);
    items::Inventory::getInstance().add(items::GameObject::make<items::Sable>());
}

void Sable_item::update(double elapsed) {
    find_.check(*this);
    SheetSprite::update(elapsed);
}
