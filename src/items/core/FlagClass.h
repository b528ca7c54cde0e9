#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace items {

// What a BitFlag learns about a class that declares flags: its printed name and its class constants,
// in the order the class lists them. Each item class keeps one as a constexpr table, so the flags
// are found without run-time reflection.
struct FlagClass {
    struct Constant {
        enum class Type { Int, Uint, Other };

        static constexpr Constant uintConstant(std::string_view name, std::uint32_t value) {
            return {name, Type::Uint, value};
        }
        static constexpr Constant intConstant(std::string_view name, std::int32_t value) {
            return {name, Type::Int, value};
        }
        // A constant of any other type (a text, a real): never a flag.
        static constexpr Constant otherConstant(std::string_view name) { return {name, Type::Other, 0}; }

        std::string_view name;
        Type type;
        std::int64_t value;
    };

    // As the debug lines print the class: the qualified name, as in "items.Palo".
    std::string_view name;
    std::span<const Constant> constants;
};

}  // namespace items
