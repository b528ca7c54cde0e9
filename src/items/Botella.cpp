/*
 * Sets the name first, since GameObject::init() finds the flag class by it.
 */
#include "src/items/Botella.h"

namespace items {

GameObject& Botella::init() {
    name = KEY;
    return GameObject::init();
}

}  // namespace items
