#pragma once

#include <cstdint>
#include <string>

namespace platform {
class ShareSheet;
}

// The results screen's share message: the score of the level and the product's web address.
class RecordShare {
  public:
    static constexpr const char* kTitle = "Ralvoria";

    RecordShare() = delete;

    static std::string message(std::uint32_t score);
    static void send(platform::ShareSheet& sheet, std::uint32_t score);
};
