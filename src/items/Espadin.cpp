/*
 * Sets the name first, since GameObject::init() finds the flag class by it.
 */
#include "src/items/Espadin.h"

namespace items {

GameObject& Espadin::init() {
    name = KEY;
    return GameObject::init();
}

}  // namespace items
