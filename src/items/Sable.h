/*
 * Declares an item whose states are flag bits, with the constant table from which BitFlag learns
 * them.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "src/items/core/FlagClass.h"
#include "src/items/core/GameObject.h"

namespace items {

// The sabre treasure.
class Sable : public GameObject {
  public:
    // Each state needs a single bit of its own: BitFlag would reject a constant such as 3.
    static constexpr std::uint32_t MISSING = 1;
    static constexpr std::uint32_t FOUND = 2;
    static constexpr std::string_view KEY = "items.Sable";
    static constexpr FlagClass::Constant CONSTANTS[] = {
        FlagClass::Constant::uintConstant("MISSING", MISSING),
        FlagClass::Constant::uintConstant("FOUND", FOUND),
    };
    static constexpr FlagClass FLAG_CLASS{KEY, CONSTANTS};

    GameObject& init() override;
};

}  // namespace items
