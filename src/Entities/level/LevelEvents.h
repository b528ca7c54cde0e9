#pragma once

#include <string_view>

// The analytics events the level's finds send through the running engine's game backend.
class LevelEvents {
  public:
    LevelEvents() = delete;

    // "Tesoros" for the item class name (as "Llave"), with whether it is owned now; nothing without a
    // running engine.
    static void tesoros(std::string_view item);
};
