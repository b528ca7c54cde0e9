#include "src/Entities/pickups/Botella_item.h"

#include "src/Entities/Entity.h"
#include "src/items/Botella.h"
#include "src/items/core/GameObject.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource_lv1.h"

Botella_item::Botella_item(unsigned tileX, unsigned tileY)
    : SheetSprite(static_cast<float>(Entity::TILE * tileX), static_cast<float>(Entity::TILE * tileY)),
      find_("Botella", items::Botella::FOUND, items::Botella::MISSING) {
    TreasureFind::lay(*this, resource::Resource_lv1::LEVEL1_BOTELLA, 0.8f);
    items::Inventory::getInstance().add(items::GameObject::make<items::Botella>());
}

void Botella_item::update(double elapsed) {
    find_.check(*this);
    SheetSprite::update(elapsed);
}
