/*
 * Sets the name first, since GameObject::init() finds the flag class by it.
 */
#include "src/items/Jarron.h"

namespace items {

GameObject& Jarron::init() {
    name = KEY;
    return GameObject::init();
}

}  // namespace items
