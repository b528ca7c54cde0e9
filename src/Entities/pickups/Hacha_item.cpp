#include "src/Entities/pickups/Hacha_item.h"

#include "src/Entities/Entity.h"
#include "src/items/Hacha.h"
#include "src/items/core/GameObject.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource_lv1.h"

Hacha_item::Hacha_item(unsigned tileX, unsigned tileY)
    : SheetSprite(static_cast<float>(Entity::TILE * tileX), static_cast<float>(Entity::TILE * tileY)),
      find_("Hacha", items::Hacha::FOUND, items::Hacha::MISSING) {
    TreasureFind::lay(*this, resource::Resource_lv1::LEVEL1_HACHA, 0.8f);
    items::Inventory::getInstance().add(items::GameObject::make<items::Hacha>());
}

void Hacha_item::update(double elapsed) {
    find_.check(*this);
    SheetSprite::update(elapsed);
}
