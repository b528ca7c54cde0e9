#pragma once

#include <string_view>

namespace platform {
class GameBackend;
}

namespace items {

// The analytics event of a find, sent right after the find's two toggles: "Tesoros" with the object's
// class name as "item" and, as "encontrado", whether the Inventory holds it found at that moment.
class TesorosEvent {
  public:
    TesorosEvent() = delete;

    static constexpr std::string_view NAME = "Tesoros";

    // `item` is the class name without the package, as "Llave".
    static void send(platform::GameBackend& backend, std::string_view item);
};

}  // namespace items
