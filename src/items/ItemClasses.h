#pragma once

#include <span>
#include <string_view>

#include "src/items/core/FlagClass.h"

namespace items {

// The item classes by key: how an object's name leads to the class whose constants its flags obey.
class ItemClasses {
  public:
    ItemClasses() = delete;

    // The flag class of the item class with that key ("items.Palo"), or null.
    static const FlagClass* find(std::string_view key);
    static std::span<const FlagClass* const> all();
};

}  // namespace items
