#pragma once

#include <string>

namespace platform {
class ShareSheet;
}

// The share message of the menus: the game's invitation and the product's web address.
class ProductShare {
  public:
    static constexpr const char* kTitle = "Ralvoria";

    ProductShare() = delete;

    // Two lines: what the game is, then where to get it (the build's product address).
    static std::string message();
    static void send(platform::ShareSheet& sheet);
};
