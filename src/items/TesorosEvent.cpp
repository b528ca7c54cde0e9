/*
 * Reports a find to the backend, reading the found state from the Inventory at the moment of the
 * call, so the find's toggles must come first.
 */
#include "src/items/TesorosEvent.h"

#include <string>

#include "platform/backend/GameBackend.h"
#include "src/items/core/Inventory.h"

namespace items {
namespace {

constexpr std::uint32_t kFound = 2;

}  // namespace

void TesorosEvent::send(platform::GameBackend& backend, std::string_view item) {
    std::string key = "items." + std::string(item);
    bool found = Inventory::getInstance().status(key, kFound);
    backend.logEvent(std::string(NAME), {{"item", std::string(item)}, {"encontrado", found}});
}

}  // namespace items
