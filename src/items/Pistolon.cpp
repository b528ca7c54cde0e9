/*
 * Sets the name first, since GameObject::init() finds the flag class by it.
 */
#include "src/items/Pistolon.h"

namespace items {

GameObject& Pistolon::init() {
    name = KEY;
    return GameObject::init();
}

}  // namespace items
