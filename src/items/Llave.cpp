/*
 * Sets the name first, since GameObject::init() finds the flag class by it.
 */
#include "src/items/Llave.h"

namespace items {

GameObject& Llave::init() {
    name = KEY;
    return GameObject::init();
}

}  // namespace items
