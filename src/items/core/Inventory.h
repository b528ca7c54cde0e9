#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "src/items/core/GameObject.h"

namespace items {

// The objects the player can own during a level, each under its key ("items.Palo"). One instance for
// the run, built on first use. Every operation on an absent key is harmless: status answers false,
// toggleState does nothing, get gives null.
//
// The usual calls: Inventory::getInstance().add(GameObject::make<Palo>()) when a level is built,
// toggleState(Palo::KEY, Palo::FOUND) and toggleState(Palo::KEY, Palo::MISSING) to find (and again to
// lose) an object, status(Palo::KEY, Palo::FOUND) to test that it is owned.
class Inventory {
  public:
    static Inventory& getInstance();

    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    // Keeps the object under its name unless that key already holds an entry: the entry there keeps
    // its flags and the new object is dropped. Returns the entry under the key.
    GameObject& add(std::unique_ptr<GameObject> object);
    // Drops the entry under the object's key.
    void remove(const GameObject& object);
    GameObject* get(std::string_view key) const;
    bool status(std::string_view key, std::uint32_t flag) const;
    void toggleState(std::string_view key, std::uint32_t flag);
    // Drops every entry.
    void clear();
    std::size_t size() const { return slots_.size(); }

  private:
    Inventory() = default;

    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> slots_;
};

}  // namespace items
