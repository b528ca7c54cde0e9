#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kovl {

// A sound embedded in the executable: its asset name (also its text form in reports) and its
// encoded bytes, which live as long as the program.
struct EmbeddedSound {
    std::string name;
    std::span<const std::uint8_t> bytes;
};

}  // namespace kovl
