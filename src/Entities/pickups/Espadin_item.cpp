#include "src/Entities/pickups/Espadin_item.h"

#include "src/items/Espadin.h"
#include "src/items/core/GameObject.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource_lv1.h"

Espadin_item::Espadin_item(unsigned tileX, unsigned tileY)
    : Entity(tileX, tileY, 0, 0, TreasureFind::kFrameWidth, TreasureFind::kFrameHeight),
      find_("Espadin", items::Espadin::FOUND, items::Espadin::MISSING) {
    TreasureFind::lay(*this, resource::Resource_lv1::LEVEL1_ESPADIN, 0.8f);
    items::Inventory::getInstance().add(items::GameObject::make<items::Espadin>());
}

void Espadin_item::update(double elapsed) {
    find_.check(*this);
    Entity::update(elapsed);
}
