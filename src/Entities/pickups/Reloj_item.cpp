#include "src/Entities/pickups/Reloj_item.h"

#include "src/Entities/Entity.h"
#include "src/items/Reloj.h"
#include "src/items/core/GameObject.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource_lv1.h"

Reloj_item::Reloj_item(unsigned tileX, unsigned tileY)
    : SheetSprite(static_cast<float>(Entity::TILE * tileX), static_cast<float>(Entity::TILE * tileY)),
      find_("Reloj", items::Reloj::MISSING, items::Reloj::FOUND) {
    TreasureFind::lay(*this, resource::Resource_lv1::LEVEL1_RELOJ, 0.8f);
    items::Inventory::getInstance().add(items::GameObject::make<items::Reloj>());
}

void Reloj_item::update(double elapsed) {
    find_.check(*this);
    SheetSprite::update(elapsed);
}
