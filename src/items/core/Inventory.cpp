/*
 * Owns the game objects in a map keyed by name; add, remove, get and the flag calls all go through
 * that one map.
 */
#include "src/items/core/Inventory.h"

namespace items {

Inventory& Inventory::getInstance() {
    static Inventory instance;
    return instance;
}

GameObject& Inventory::add(std::unique_ptr<GameObject> object) {
    // The null placeholder leaves object unmoved until the key proves free; otherwise it is
    // destroyed when the call returns.
    auto [slot, added] = slots_.try_emplace(object->name, nullptr);
    if (added) {
        slot->second = std::move(object);
    }
    return *slot->second;
}

void Inventory::remove(const GameObject& object) {
    auto found = slots_.find(object.name);
    if (found != slots_.end()) {
        // Matching is by name, so when object is the stored entry itself, the caller's reference
        // dangles after this.
        slots_.erase(found);
    }
}

GameObject* Inventory::get(std::string_view key) const {
    // The map's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    auto found = slots_.find(key);
    return found == slots_.end() ? nullptr : found->second.get();
}

bool Inventory::status(std::string_view key, std::uint32_t flag) const {
    const GameObject* entry = get(key);
    return entry != nullptr && entry->hasFlags(flag);
}

void Inventory::toggleState(std::string_view key, std::uint32_t flag) {
    if (GameObject* entry = get(key)) {
        entry->toggleState(flag);
    }
}

void Inventory::clear() {
    slots_.clear();
}

}  // namespace items
