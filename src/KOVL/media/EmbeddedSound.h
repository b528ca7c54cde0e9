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

    // Whether both stand for the same embedded asset: its bytes are its identity, whatever copy of
    // the description holds them and whatever it is named.
    bool is(const EmbeddedSound& other) const {
        return bytes.data() == other.bytes.data() && bytes.size() == other.bytes.size();
    }
};

}  // namespace kovl
