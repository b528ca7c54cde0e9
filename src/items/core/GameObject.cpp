/*
 * Backs an inventory entry with a BitFlag that answers its toggles and tests, and that init()
 * replaces with one for the class found by name.
 */
#include "src/items/core/GameObject.h"

#include "src/items/ItemClasses.h"

namespace items {

GameObject::GameObject() : m_bitFlag(std::make_unique<BitFlag>()) {}

GameObject::~GameObject() = default;

GameObject& GameObject::init() {
    // Flags toggled earlier are lost here, so init() belongs before the first toggle.
    m_bitFlag = std::make_unique<BitFlag>(ItemClasses::find(name));
    return *this;
}

void GameObject::toggleState(std::uint32_t flag) {
    m_bitFlag->toggleFlags(flag);
}

bool GameObject::hasFlags(std::uint32_t flag) const {
    return m_bitFlag->hasFlags(flag);
}

}  // namespace items
