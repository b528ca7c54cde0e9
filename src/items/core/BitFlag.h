#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "src/items/core/FlagClass.h"

namespace items {

// A set of flags. While a flag class is set, only the single-bit values that the class declares can
// enter the set: other bits are dropped with a debug line. The accepted values of each class are found
// once for the whole run and cached. Debug lines go to the debug log (std::clog).
class BitFlag {
  public:
    // The largest value accepted from a signed constant, and the top bit, accepted from an unsigned one.
    static constexpr std::uint32_t MAX_INT = 1u << 30;
    static constexpr std::uint32_t MAX_UINT = 1u << 31;

    explicit BitFlag(const FlagClass* flagClass = nullptr);

    const FlagClass* flagClass() const { return m_flagClass; }
    // Empties the set, then takes the class and learns its flags (once per class for the run).
    void setFlagClass(const FlagClass* flagClass);

    // XORs each cleaned flag into the set, one after the other.
    template <std::convertible_to<std::uint32_t>... Flags>
    void toggleFlags(Flags... flags) {
        toggleFlagList({static_cast<std::uint32_t>(flags)...});
    }
    // Whether every given flag (OR-ed, then cleaned) is in the set; true when none is given.
    template <std::convertible_to<std::uint32_t>... Flags>
    bool hasFlags(Flags... flags) const {
        return hasFlagList({static_cast<std::uint32_t>(flags)...});
    }
    void toggleFlagList(std::initializer_list<std::uint32_t> flags);
    bool hasFlagList(std::initializer_list<std::uint32_t> flags) const;

    std::uint32_t flags() const { return m_flags; }
    // "[BitFlag flags:" + the set in base 2 without leading zeros + "]".
    std::string toString() const;

  private:
    void setupFlagClass();
    std::uint32_t cleanFlags(std::uint32_t flags) const;

    std::uint32_t m_flags = 0;
    const FlagClass* m_flagClass = nullptr;
};

}  // namespace items
