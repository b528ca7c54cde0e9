#pragma once

#include <string>

namespace platform {
class ShareSheet;
}

// The museum view's share message: the museum's text about the treasure shown and the product's web
// address.
class TreasureShare {
  public:
    static constexpr const char* kTitle = "Ralvoria";

    TreasureShare() = delete;

    static std::string message(const std::string& museumText);
    static void send(platform::ShareSheet& sheet, const std::string& museumText);
};
