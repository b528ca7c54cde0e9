/*
 * Sets the name first, since GameObject::init() finds the flag class by it.
 */
#include "src/items/Carpintero.h"

namespace items {

GameObject& Carpintero::init() {
    name = KEY;
    return GameObject::init();
}

}  // namespace items
