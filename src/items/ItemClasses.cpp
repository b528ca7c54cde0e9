/*
 * Gathers the flag classes of the items into one table at compile time and looks them up by key. A
 * new row of the treasure table joins it without a change here.
 */
#include "src/items/ItemClasses.h"

#include <array>

#include "src/items/Carpintero.h"
#include "src/items/IVoluntario.h"
#include "src/items/Palo.h"
#include "src/items/Treasures.h"
#include "src/resource/joinTables.h"

namespace items {
namespace {

// The classes that no screen shows, then those of the treasure table.
constexpr std::array kOtherClasses{&Palo::FLAG_CLASS, &IVoluntario::FLAG_CLASS, &Carpintero::FLAG_CLASS};
constexpr auto kItemClasses = resource::joinTables(
    kOtherClasses, Treasures::each([](const Treasure& row) { return row.item.flagClass; }));

}  // namespace

// Compares the whole key, package included, so "items.Palo" is found but "Palo" gives null.
const FlagClass* ItemClasses::find(std::string_view key) {
    for (const FlagClass* itemClass : kItemClasses) {
        if (itemClass->name == key) {
            return itemClass;
        }
    }
    return nullptr;
}

std::span<const FlagClass* const> ItemClasses::all() {
    return kItemClasses;
}

}  // namespace items
