/*
 * Sets the name first, since GameObject::init() finds the flag class by it.
 */
#include "src/items/Movil.h"

namespace items {

GameObject& Movil::init() {
    name = KEY;
    return GameObject::init();
}

}  // namespace items
