/*
 * Finds the flag class for a key by walking a fixed table of pointers and comparing names.
 * GameObject::init() uses it to choose the flags an object accepts.
 */
#include "src/items/ItemClasses.h"

#include <array>

#include "src/items/Botella.h"
#include "src/items/Carpintero.h"
#include "src/items/Espadin.h"
#include "src/items/Hacha.h"
#include "src/items/IVoluntario.h"
#include "src/items/Jarron.h"
#include "src/items/Llave.h"
#include "src/items/Mapa.h"
#include "src/items/Movil.h"
#include "src/items/Palo.h"
#include "src/items/Pistolon.h"
#include "src/items/Reloj.h"
#include "src/items/Sable.h"

namespace items {
namespace {

// An item class that isn't listed here gets null from find(), and its objects then take flags
// unfiltered. A new class needs an entry and a larger array size.
constexpr std::array<const FlagClass*, 13> kItemClasses{
    &Palo::FLAG_CLASS,        &Espadin::FLAG_CLASS,  &Mapa::FLAG_CLASS,       &Llave::FLAG_CLASS,
    &IVoluntario::FLAG_CLASS, &Movil::FLAG_CLASS,    &Sable::FLAG_CLASS,      &Jarron::FLAG_CLASS,
    &Botella::FLAG_CLASS,     &Pistolon::FLAG_CLASS, &Carpintero::FLAG_CLASS, &Reloj::FLAG_CLASS,
    &Hacha::FLAG_CLASS,
};

}  // namespace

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
