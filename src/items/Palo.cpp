/*
 * Sets the name first, since GameObject::init() finds the flag class by it.
 */
#include "src/items/Palo.h"

namespace items {

GameObject& Palo::init() {
    name = KEY;
    return GameObject::init();
}

}  // namespace items
