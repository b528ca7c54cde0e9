/*
 * Holds a set of flags in one 32-bit word and filters the bits that go in or are asked for.
 * Setting a flag class checks its constants and stores the accepted values in a cache shared by
 * all BitFlag objects. Toggles and tests then pass through cleanFlags(), which reads that cache.
 */
#include "src/items/core/BitFlag.h"

#include <iostream>
#include <map>
#include <optional>
#include <vector>

namespace items {
namespace {

using FlagList = std::vector<std::uint32_t>;

// The accepted flag values of every class that has at least one, for the whole run.
std::map<const FlagClass*, FlagList>& flagCache() {
    // The key is the address, not the name, so a FlagClass has to stay in place for the run.
    static std::map<const FlagClass*, FlagList> cache;
    return cache;
}

const FlagList* cachedFlags(const FlagClass* flagClass) {
    const auto& cache = flagCache();
    auto found = cache.find(flagClass);
    return found == cache.end() ? nullptr : &found->second;
}

// Subtracting 1 flips the lowest set bit and those below it: 8 & 7 is 0, but 6 & 5 is 4. For 0 the
// subtraction wraps, and the result is still 0.
bool isSingleBitOrZero(std::uint32_t value) {
    return (value & (value - 1)) == 0;
}

// The constant as a flag value, or none after writing why it is not one.
std::optional<std::uint32_t> acceptedValue(const FlagClass::Constant& constant, std::string_view className) {
    using Type = FlagClass::Constant::Type;
    if (constant.type == Type::Other) {
        std::clog << "0:[BitFlag] Ignoring '" << constant.name << "' from class " << className
                  << " as it's not an int or an uint\n";
        return std::nullopt;
    }
    // The range check is for signed constants; an unsigned 1 << 31 goes on to the single-bit test
    // and passes.
    if (constant.type == Type::Int && (constant.value < 0 || constant.value > BitFlag::MAX_INT)) {
        std::clog << "0:[BitFlag] Ignoring const '" << constant.name << "' from class " << className
                  << " as out of range. The max possible flag for an int is (1 << 30)\n";
        return std::nullopt;
    }
    auto value = static_cast<std::uint32_t>(constant.value);
    if (!isSingleBitOrZero(value)) {
        std::clog << "0:[BitFlag] Ignoring const '" << constant.name << "' from class " << className
                  << " as it's not a flag\n";
        return std::nullopt;
    }
    return value;
}

}  // namespace

BitFlag::BitFlag(const FlagClass* flagClass) {
    setFlagClass(flagClass);
}

void BitFlag::setFlagClass(const FlagClass* flagClass) {
    // Bits gathered under the former class may mean something else in the new one, so the set
    // starts empty.
    m_flags = 0;
    m_flagClass = flagClass;
    if (m_flagClass != nullptr) {
        setupFlagClass();
    }
}

void BitFlag::setupFlagClass() {
    if (cachedFlags(m_flagClass) != nullptr) {
        return;
    }
    for (const auto& constant : m_flagClass->constants) {
        if (auto value = acceptedValue(constant, m_flagClass->name)) {
            // The entry comes into being with the first accepted value, so a class without one
            // stays out of the cache.
            flagCache()[m_flagClass].push_back(*value);
        }
    }
}

std::uint32_t BitFlag::cleanFlags(std::uint32_t flags) const {
    const FlagList* known = m_flagClass == nullptr ? nullptr : cachedFlags(m_flagClass);
    // Without a class, or with one that has no accepted value, the bits pass unchanged.
    if (known == nullptr) {
        return flags;
    }
    std::uint32_t cleaned = 0;
    for (std::uint32_t value : *known) {
        // Taking each known bit out of flags leaves the unknown ones for the log. With the known
        // values 1 and 2, an input of 6 returns 2 and reports 4.
        if ((flags & value) != 0) {
            cleaned |= value;
            flags &= ~value;
        }
    }
    if (flags != 0) {
        std::clog << "3:[BitFlag] While cleaning the flags, we found an unknown flag (" << flags
                  << ") that doesn't exist in our flag class (" << m_flagClass->name << ")\n";
    }
    return cleaned;
}

void BitFlag::toggleFlagList(std::initializer_list<std::uint32_t> flags) {
    for (std::uint32_t flag : flags) {
        // Flags are applied singly, so the same flag given twice cancels itself out.
        m_flags ^= cleanFlags(flag);
    }
}

bool BitFlag::hasFlagList(std::initializer_list<std::uint32_t> flags) const {
    std::uint32_t mask = 0;
    for (std::uint32_t flag : flags) {
        mask |= flag;
    }
    mask = cleanFlags(mask);
    // A mask of 0 counts as held, whether no flag was given or cleaning removed them all.
    return (m_flags & mask) == mask;
}

std::string BitFlag::toString() const {
    std::string bits;
    // The lowest bit is read first and each digit goes in front of the earlier ones: 2 gives "0",
    // then "10".
    for (std::uint32_t rest = m_flags; rest != 0; rest >>= 1) {
        bits.insert(bits.begin(), (rest & 1) != 0 ? '1' : '0');
    }
    return "[BitFlag flags:" + (bits.empty() ? std::string("0") : bits) + "]";
}

}  // namespace items
