#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "src/items/core/FlagClass.h"
#include "src/items/core/GameObject.h"

namespace platform {
class SheetSprite;
}
namespace resource {
struct Asset;
struct SizeFamily;
}  // namespace resource

namespace items {

// Makes a pick-up of the level at a tile. The treasure table points at it for each pick-up class, and
// each pick-up's own source instantiates it for its class.
template <class Pickup>
std::unique_ptr<platform::SheetSprite> layPickup(unsigned column, unsigned row) {
    return std::make_unique<Pickup>(column, row);
}

// One row of the treasure table: an object that the bag or the museum shows, with its item class,
// its pick-up on the level, its button pictures and the words said about it.
struct Treasure {
    static constexpr int kNoPlace = -1;

    struct ItemClass {
        const FlagClass* flagClass;  // its name is the Inventory key: "items." and the class name
        std::uint32_t found;
        std::uint32_t missing;
        std::unique_ptr<GameObject> (*make)();  // a new object of the class, initialised, not owned

        template <std::derived_from<GameObject> Item>
        static constexpr ItemClass of() {
            return {&Item::FLAG_CLASS, Item::FOUND, Item::MISSING, &GameObject::make<Item>};
        }
    };

    // Its pick-up lying on a tile of the level.
    struct Pickup {
        std::unique_ptr<platform::SheetSprite> (*lay)(unsigned column, unsigned row);
        const resource::Asset* picture;
        float drawnScale;
        bool missingFirst;  // its find toggles MISSING before FOUND, to the same result
    };

    // Where a screen shows it (kNoPlace: not shown there) and what that screen says about it.
    struct Place {
        int index;
        std::string_view words;
    };

    ItemClass item;
    std::optional<Pickup> pickup;  // none for an object found some other way
    bool ownedFromStart;
    const resource::SizeFamily* button;  // the small picture at SCALE_FACTOR 1, the large one above
    Place bag;                           // its slot in the bag and the boy's remark
    Place museum;                        // its place in the museum's list and the curator's text

    constexpr std::string_view key() const { return item.flagClass->name; }
    // The item class's name without its package, also the "item" of its "Tesoros" event.
    constexpr std::string_view name() const { return key().substr(key().find('.') + 1); }
};

}  // namespace items
