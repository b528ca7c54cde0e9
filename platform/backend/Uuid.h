#pragma once

#include <random>
#include <string>
#include <string_view>

namespace platform {

// RFC 9562 identifiers in their text form (lower-case hex, 8-4-4-4-12).
class Uuid {
  public:
    // Version 5: the same name always gives the same identifier, and the name cannot be read back.
    static std::string fromName(std::string_view name);
    // Version 4, from the given generator.
    static std::string random(std::mt19937_64& generator);
};

}  // namespace platform
