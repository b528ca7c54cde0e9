/*
 * Sets the name first, since GameObject::init() finds the flag class by it.
 */
#include "src/items/IVoluntario.h"

namespace items {

GameObject& IVoluntario::init() {
    name = KEY;
    return GameObject::init();
}

}  // namespace items
