/*
 * Sets the name first, since GameObject::init() finds the flag class by it.
 */
#include "src/items/Hacha.h"

namespace items {

GameObject& Hacha::init() {
    name = KEY;
    return GameObject::init();
}

}  // namespace items
