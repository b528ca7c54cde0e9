#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>

#include "src/items/core/BitFlag.h"

namespace items {

// One entry of the Inventory: its key ("items." + the item class name) and its flags. An item class
// sets `name` to its key in its init(), then runs this init(), which gives the object a BitFlag over
// the flag class of that key.
class GameObject {
  public:
    GameObject();
    virtual ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Builds a fresh BitFlag whose flag class is the item class named by `name` (none for a name that
    // is no item class). Returns the object itself.
    virtual GameObject& init();

    void toggleState(std::uint32_t flag);
    bool hasFlags(std::uint32_t flag) const;
    const BitFlag& bitFlag() const { return *m_bitFlag; }

    // Makes an item of the given class and runs its init(), ready for Inventory::add.
    template <std::derived_from<GameObject> Item>
    static std::unique_ptr<GameObject> make() {
        auto item = std::make_unique<Item>();
        item->init();
        return item;
    }

    std::string name;

  protected:
    // Never null: an object that was never initialised holds an empty set without a flag class.
    std::unique_ptr<BitFlag> m_bitFlag;
};

}  // namespace items
