#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

// The SHA-1 digest (FIPS 180-4), for name-based identifiers only: they need its exact bytes, not
// its strength. Kept here so that the game needs no cryptography library at start-up.
class Sha1 {
  public:
    using Digest = std::array<std::uint8_t, 20>;

    static Digest of(std::string_view bytes);
};

}  // namespace platform
