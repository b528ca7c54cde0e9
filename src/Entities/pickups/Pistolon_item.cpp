#include "src/Entities/pickups/Pistolon_item.h"

#include "src/Entities/Entity.h"
#include "src/items/Pistolon.h"
#include "src/items/core/GameObject.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource_lv1.h"

Pistolon_item::Pistolon_item(unsigned tileX, unsigned tileY)
    : SheetSprite(static_cast<float>(Entity::TILE * tileX), static_cast<float>(Entity::TILE * tileY)),
      find_("Pistolon", items::Pistolon::FOUND, items::Pistolon::MISSING) {
    TreasureFind::lay(*this, resource::Resource_lv1::LEVEL1_PISTOLON, 0.6f);
    items::Inventory::getInstance().add(items::GameObject::make<items::Pistolon>());
}

void Pistolon_item::update(double elapsed) {
    find_.check(*this);
    SheetSprite::update(elapsed);
}
