#include "src/Entities/pickups/Jarron_item.h"

#include "src/Entities/Entity.h"
#include "src/items/Jarron.h"
#include "src/items/core/GameObject.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource_lv1.h"

Jarron_item::Jarron_item(unsigned tileX, unsigned tileY)
    : SheetSprite(static_cast<float>(Entity::TILE * tileX), static_cast<float>(Entity::TILE * tileY)),
      find_("Jarron", items::Jarron::FOUND, items::Jarron::MISSING) {
    TreasureFind::lay(*this, resource::Resource_lv1::LEVEL1_JARRON, 0.8f);
    items::Inventory::getInstance().add(items::GameObject::make<items::Jarron>());
}

void Jarron_item::update(double elapsed) {
    find_.check(*this);
    SheetSprite::update(elapsed);
}
