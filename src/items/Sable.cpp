/*
 * Sets the name first, since GameObject::init() finds the flag class by it.
 */
#include "src/items/Sable.h"

namespace items {

GameObject& Sable::init() {
    name = KEY;
    return GameObject::init();
}

}  // namespace items
