/*
 * Sets the name first, since GameObject::init() finds the flag class by it.
 */
#include "src/items/Reloj.h"

namespace items {

GameObject& Reloj::init() {
    name = KEY;
    return GameObject::init();
}

}  // namespace items
