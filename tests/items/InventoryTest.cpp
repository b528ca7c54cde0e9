/*
 * Exercises the process-wide Inventory, which keeps one GameObject per key and passes toggles and
 * queries on to that object's BitFlag. Ownership is held in bits 1 and 2: a fresh entry has 0,
 * toggling both gives 3, and toggling both again returns it to 0. The later tests tie the item
 * classes to their flag tables and check that TesorosEvent reads its answer from the same
 * Inventory.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/RecordingGameBackend.h"
#include "src/items/Botella.h"
#include "src/items/Carpintero.h"
#include "src/items/Espadin.h"
#include "src/items/Hacha.h"
#include "src/items/IVoluntario.h"
#include "src/items/ItemClasses.h"
#include "src/items/Jarron.h"
#include "src/items/Llave.h"
#include "src/items/Mapa.h"
#include "src/items/Movil.h"
#include "src/items/Palo.h"
#include "src/items/Pistolon.h"
#include "src/items/Reloj.h"
#include "src/items/Sable.h"
#include "src/items/TesorosEvent.h"
#include "src/items/core/Inventory.h"
#include "tests/items/DebugLog.h"

namespace items {
namespace {

// The Inventory outlives a single test, so it is cleared on both sides: entries left by other
// tests cannot leak in, and none of these leak out.
class InventoryTest : public ::testing::Test {
  protected:
    void SetUp() override { inventory.clear(); }
    void TearDown() override { inventory.clear(); }

    // Flips both bits, so the same call finds an unowned item (0, 2, 3) and loses an owned one (3,
    // 1, 0). Calling it twice undoes it, and for an absent key it changes nothing.
    void find(std::string_view key) {
        inventory.toggleState(key, 2);
        inventory.toggleState(key, 1);
    }

    Inventory& inventory = Inventory::getInstance();
};

TEST_F(InventoryTest, IsOneInstance) {
    EXPECT_EQ(&Inventory::getInstance(), &inventory);
}

TEST_F(InventoryTest, FindingAndLosingMovesTheFlagsBetweenZeroAndThree) {
    // add() returns the stored entry, so the flags can be watched through this reference while the
    // toggles go by key.
    GameObject& palo = inventory.add(GameObject::make<Palo>());
    EXPECT_EQ(palo.bitFlag().flags(), 0u);
    EXPECT_FALSE(inventory.status(Palo::KEY, Palo::FOUND));

    find(Palo::KEY);
    EXPECT_EQ(palo.bitFlag().flags(), 3u);
    EXPECT_TRUE(inventory.status(Palo::KEY, Palo::FOUND));
    EXPECT_EQ(palo.bitFlag().toString(), "[BitFlag flags:11]");

    // The keys toggle MISSING first: the same end.
    inventory.add(GameObject::make<Llave>());
    inventory.toggleState(Llave::KEY, Llave::MISSING);
    inventory.toggleState(Llave::KEY, Llave::FOUND);
    EXPECT_TRUE(inventory.status(Llave::KEY, Llave::FOUND));

    // The second call flips 3 back to 0, which is how an item is lost.
    find(Palo::KEY);
    EXPECT_EQ(palo.bitFlag().flags(), 0u);
    EXPECT_FALSE(inventory.status(Palo::KEY, Palo::FOUND));
}

TEST_F(InventoryTest, ASecondAddKeepsTheFirstEntryAndItsFlags) {
    GameObject& first = inventory.add(GameObject::make<Mapa>());
    find(Mapa::KEY);
    // The new Mapa is dropped in favour of the stored one. If it replaced the entry, the flags
    // would fall back to 0 and the item would count as lost.
    GameObject& kept = inventory.add(GameObject::make<Mapa>());
    EXPECT_EQ(&kept, &first);
    EXPECT_EQ(inventory.get(Mapa::KEY), &first);
    EXPECT_TRUE(inventory.status(Mapa::KEY, Mapa::FOUND));
    EXPECT_EQ(inventory.size(), 1u);
}

TEST_F(InventoryTest, AbsentKeysAreHarmless) {
    inventory.add(GameObject::make<Sable>());
    find(Sable::KEY);
    // Neither the toggle nor the query creates an entry for an unknown key; get() still returns
    // null afterwards.
    inventory.toggleState("items.Nada", 2);
    EXPECT_FALSE(inventory.status("items.Nada", 2));
    EXPECT_EQ(inventory.get("items.Nada"), nullptr);

    inventory.clear();
    find(Sable::KEY);
    EXPECT_FALSE(inventory.status(Sable::KEY, Sable::FOUND));
    EXPECT_EQ(inventory.get(Sable::KEY), nullptr);
}

TEST_F(InventoryTest, RemoveEmptiesTheSlotOfTheObjectsKey) {
    inventory.add(GameObject::make<Jarron>());
    find(Jarron::KEY);
    // This Jarron was never added. remove() goes by the object's key and not by its address, so it
    // still empties the slot of the stored one.
    Jarron other;
    other.init();
    inventory.remove(other);
    EXPECT_EQ(inventory.get(Jarron::KEY), nullptr);
    EXPECT_FALSE(inventory.status(Jarron::KEY, Jarron::FOUND));
    // A fresh entry under the key starts unowned.
    inventory.add(GameObject::make<Jarron>());
    EXPECT_FALSE(inventory.status(Jarron::KEY, Jarron::FOUND));
}

TEST_F(InventoryTest, AnUnknownBitOnAnItemIsDroppedWithTheCleaningLine) {
    inventory.add(GameObject::make<Palo>());
    find(Palo::KEY);
    testing::DebugLog log;
    // 4 lies outside the legal mask 3, so the owned item keeps both its bits.
    inventory.toggleState(Palo::KEY, 4);
    EXPECT_EQ(inventory.get(Palo::KEY)->bitFlag().flags(), 3u);
    EXPECT_EQ(
        log.text(),
        "3:[BitFlag] While cleaning the flags, we found an unknown flag (4) that doesn't exist in our flag "
        "class (items.Palo)\n");
    // The query for 4 cleans to an empty mask, which counts as present, so true here does not mean
    // that the bit is set.
    EXPECT_TRUE(inventory.status(Palo::KEY, 4));
}

// Follows one item from its name to its flag table: the key is "items." plus the class name, and
// the object and the ItemClasses lookup must lead to the same FlagClass by address. Adding or
// renaming an item therefore has to keep the key and the registry in step.
template <class Item>
void expectItemClass(std::string_view className) {
    auto item = GameObject::make<Item>();
    EXPECT_EQ(item->name, "items." + std::string(className));
    EXPECT_EQ(item->bitFlag().flagClass(), &Item::FLAG_CLASS);
    EXPECT_EQ(ItemClasses::find(item->name), &Item::FLAG_CLASS);
    EXPECT_EQ(Item::MISSING, 1u);
    EXPECT_EQ(Item::FOUND, 2u);
}

TEST_F(InventoryTest, EveryItemClassInitialisesUnderItsKeyWithItsFlags) {
    expectItemClass<Palo>("Palo");
    expectItemClass<Espadin>("Espadin");
    expectItemClass<Mapa>("Mapa");
    expectItemClass<Llave>("Llave");
    expectItemClass<IVoluntario>("IVoluntario");
    expectItemClass<Movil>("Movil");
    expectItemClass<Sable>("Sable");
    expectItemClass<Jarron>("Jarron");
    expectItemClass<Botella>("Botella");
    expectItemClass<Pistolon>("Pistolon");
    expectItemClass<Carpintero>("Carpintero");
    expectItemClass<Reloj>("Reloj");
    expectItemClass<Hacha>("Hacha");
    // Matches the thirteen calls above; a new item class needs a call there and a new number here.
    EXPECT_EQ(ItemClasses::all().size(), 13u);

    // Every item class declares exactly the two flags, so discovery writes nothing for any of them.
    testing::DebugLog log;
    for (const FlagClass* itemClass : ItemClasses::all()) {
        BitFlag flags(itemClass);
        // Both bits must survive cleaning for the set to reach 3, which shows that the class
        // declares 1 and 2 as flags.
        flags.toggleFlags(1, 2);
        EXPECT_EQ(flags.flags(), 3u) << itemClass->name;
    }
    EXPECT_EQ(log.text(), "");
}

TEST_F(InventoryTest, AnObjectWithoutAnItemClassUsesFlagsAsTheyAre) {
    GameObject plain;
    // No item class is registered under this name, so init() leaves the flag class null and 4 is
    // taken unfiltered.
    plain.name = "items.Desconocido";
    plain.init();
    EXPECT_EQ(plain.bitFlag().flagClass(), nullptr);
    plain.toggleState(4);
    EXPECT_TRUE(plain.hasFlags(4));
    // Never initialised: an empty set, still safe to use.
    GameObject bare;
    EXPECT_FALSE(bare.hasFlags(2));
    bare.toggleState(2);
    EXPECT_TRUE(bare.hasFlags(2));
}

TEST_F(InventoryTest, TesorosEventReportsTheFindAsTheInventoryHoldsIt) {
    platform::testing::RecordingGameBackend backend;
    inventory.add(GameObject::make<Reloj>());
    // Two toggles from 0 give 3, the owned state, before the event is sent.
    inventory.toggleState(Reloj::KEY, Reloj::MISSING);
    inventory.toggleState(Reloj::KEY, Reloj::FOUND);
    // The event takes the short name without the "items." prefix and reports that same short name
    // as its item.
    TesorosEvent::send(backend, "Reloj");
    // An object that is not in the Inventory reports itself as not found.
    TesorosEvent::send(backend, "Hacha");

    // Stops on a wrong count, because the checks below index into the list.
    ASSERT_EQ(backend.events.size(), 2u);
    using Properties = platform::GameBackend::Properties;
    EXPECT_EQ(backend.events[0].name, "Tesoros");
    EXPECT_EQ(backend.events[0].properties,
              (Properties{{"item", std::string("Reloj")}, {"encontrado", true}}));
    EXPECT_EQ(backend.events[1].properties,
              (Properties{{"item", std::string("Hacha")}, {"encontrado", false}}));
}

}  // namespace
}  // namespace items
