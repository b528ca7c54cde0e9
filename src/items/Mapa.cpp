/*
 * Sets the name first, since GameObject::init() finds the flag class by it.
 */
#include "src/items/Mapa.h"

namespace items {

GameObject& Mapa::init() {
    name = KEY;
    return GameObject::init();
}

}  // namespace items
